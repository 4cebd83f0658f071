/*
 * Turns the text of an animation file into a controller, or into logged faults and null. States
 * with their tracks and keys are read first, and only then are the names in next, from, to and
 * start checked, so a state may lead to one further down the file. A faulty key, track or state is
 * reported and left out while reading goes on, so one attempt can show several faults. The fault
 * count decides at the end whether the controller is handed out.
 */
#include <algorithm>
#include <pugixml.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/data/ValueText.h"
#include "platform/log/Log.h"

namespace Engine {

namespace AnimatorReaderDetail {

// The size must match the rows: a spare row would hold an empty name, which an empty attribute
// would then match.
constexpr std::array<std::pair<std::string_view, AnimatedProperty>, 7> PROPERTY_NAMES{{
    {"Position", AnimatedProperty::Position},
    {"Scale", AnimatedProperty::Scale},
    {"Rotation", AnimatedProperty::Rotation},
    {"GroupAlpha", AnimatedProperty::GroupAlpha},
    {"Color", AnimatedProperty::Color},
    {"Alpha", AnimatedProperty::Alpha},
    {"Active", AnimatedProperty::Active},
}};

constexpr std::array<std::pair<std::string_view, Ease>, 28> EASE_NAMES{{
    {"Linear", Ease::Linear},
    {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},
    {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart},
    {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},
    {"InExpo", Ease::InExpo},
    {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},
    {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},
    {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack},
    {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},
    {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},
    {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce},
    {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
}};

// Names match exactly, including case. The table's size is deduced, so one function serves both
// tables, and an empty result leaves the caller to report the fault with its own node.
template <class T, std::size_t N>
std::optional<T> Lookup(const std::array<std::pair<std::string_view, T>, N>& names, std::string_view name) {
    for (const auto& [text, value] : names) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

/// Reads one file, counting its faults.
class Reader {
public:
    // Only views are kept, so the text and the file name must outlive the reader.
    Reader(std::string_view text, std::string_view fileName) : m_Text(text), m_File(fileName) {}

    std::shared_ptr<const AnimatorController> Read();

private:
    void Fault(const pugi::xml_node& node, std::string_view message) {
        const std::ptrdiff_t offset = node.offset_debug();
        const auto end = m_Text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(m_Text));
        const auto line = 1 + std::count(m_Text.begin(), end, '\n');
        Log::Error("{}:{}: {}", m_File, line, message);
        ++m_Faults;
    }
    void ReadState(const pugi::xml_node& node, AnimatorController& controller);
    void ReadTrack(const pugi::xml_node& node, AnimationClip& clip);
    bool ReadValue(const pugi::xml_node& node, AnimatedProperty property, std::array<float, 4>& value);
    void Check(const pugi::xml_node& node, const AnimatorController& controller, const std::string& state,
               std::string_view what);

    std::string_view m_Text;
    std::string_view m_File;
    int m_Faults = 0;
};

// Fills the four numbers in the layout that ApplyTrack expects for the property, with unused
// places at 0. On failure the value is left untouched and the caller reports the fault.
bool Reader::ReadValue(const pugi::xml_node& node, AnimatedProperty property, std::array<float, 4>& value) {
    const std::string_view text = node.attribute("value").as_string();
    switch (property) {
    case AnimatedProperty::Color:
        if (const auto color = ValueText::ParseColor(text)) {
            value = {color->r, color->g, color->b, color->a};
            return true;
        }
        return false;
    case AnimatedProperty::Position:
    case AnimatedProperty::Scale:
        if (const auto pair = ValueText::ParseVec2(text)) {
            value = {pair->x, pair->y, 0, 0};
            return true;
        }
        // Scale may be one number for both axes, so "0.6" becomes 0.6, 0.6, 0, 0. Position has no
        // such short form and fails here.
        if (const auto one = ValueText::ParseDouble(text); one && property == AnimatedProperty::Scale) {
            value = {static_cast<float>(*one), static_cast<float>(*one), 0, 0};
            return true;
        }
        return false;
    case AnimatedProperty::Active:
        if (const auto flag = ValueText::ParseBool(text)) {
            value = {*flag ? 1.0f : 0.0f, 0, 0, 0};
            return true;
        }
        // Active may also be written as a plain number, which is read like the single-number
        // properties below.
        [[fallthrough]];
    default:
        if (const auto one = ValueText::ParseDouble(text)) {
            value = {static_cast<float>(*one), 0, 0, 0};
            return true;
        }
        return false;
    }
}

// The track reaches the clip only at the very end, so one with an unknown property or without a
// usable key never gets in. The property comes before the keys because it decides how their values
// are read.
void Reader::ReadTrack(const pugi::xml_node& node, AnimationClip& clip) {
    AnimationTrack track;
    track.target = node.attribute("target").as_string();
    const auto property = Lookup(PROPERTY_NAMES, node.attribute("property").as_string());
    if (!property) {
        Fault(node, fmt::format("unknown property '{}'", node.attribute("property").as_string()));
        return;
    }
    track.property = *property;
    for (const pugi::xml_node& keyNode : node.children("Key")) {
        AnimationKey key;
        // The default of -1 sends a missing time into the same fault as a negative one.
        key.time = keyNode.attribute("time").as_float(-1);
        // Evaluate searches the keys by halving, which needs them in time order. Equal times are
        // allowed and make the value jump. The comparison is with the last key accepted, not with
        // one that was rejected.
        if (key.time < 0 || (!track.keys.empty() && key.time < track.keys.back().time)) {
            Fault(keyNode, "a key needs a time, no earlier than the key before");
            continue;
        }
        if (!ReadValue(keyNode, track.property, key.value)) {
            Fault(keyNode, fmt::format("cannot read value '{}'", keyNode.attribute("value").as_string()));
            continue;
        }
        // Without the attribute the key keeps the default ease; an unknown name is a fault and
        // does not fall back to it.
        if (const auto easeName = keyNode.attribute("ease"); easeName) {
            const auto ease = Lookup(EASE_NAMES, easeName.as_string());
            if (!ease) {
                Fault(keyNode, fmt::format("unknown ease '{}'", easeName.as_string()));
                continue;
            }
            key.ease = *ease;
        }
        track.keys.push_back(key);
    }
    if (track.keys.empty()) {
        Fault(node, "a track needs keys");
        return;
    }
    // The clip lasts as long as its longest track: tracks ending at 0.3 and 0.5 give 0.5.
    clip.length = std::max(clip.length, track.keys.back().time);
    clip.tracks.push_back(std::move(track));
}

void Reader::ReadState(const pugi::xml_node& node, AnimatorController& controller) {
    AnimatorState state;
    state.name = node.attribute("name").as_string();
    // StateIndex returns the first match, so a second state of the same name could never be
    // reached. An empty name is refused because empty stands for "none" in next and for "any
    // state" in from.
    if (state.name.empty() || controller.StateIndex(state.name) >= 0) {
        Fault(node, fmt::format("a state needs a name of its own (found '{}')", state.name));
        return;
    }
    state.next = node.attribute("next").as_string();
    state.clip.loop = node.attribute("loop").as_bool(false);
    for (const pugi::xml_node& track : node.children("Track")) {
        ReadTrack(track, state.clip);
    }
    // Read after the tracks, because it replaces the length they gave, in either direction. With
    // keys up to 0.3, a length of 0.2 ends the clip at 0.2 and a length of 1 holds the last values
    // until 1. Negative lengths become 0.
    if (const auto length = node.attribute("length"); length) {
        state.clip.length = std::max(0.0f, length.as_float());
    }
    controller.states.push_back(std::move(state));
}

void Reader::Check(const pugi::xml_node& node, const AnimatorController& controller, const std::string& state,
                   std::string_view what) {
    if (controller.StateIndex(state) < 0) {
        Fault(node, fmt::format("{} names no state: '{}'", what, state));
    }
}

std::shared_ptr<const AnimatorController> Reader::Read() {
    pugi::xml_document document;
    // load_buffer parses a copy, so m_Text stays unchanged for counting lines in later faults.
    const pugi::xml_parse_result parsed = document.load_buffer(m_Text.data(), m_Text.size());
    if (!parsed) {
        const auto end = m_Text.begin() + std::clamp<std::ptrdiff_t>(parsed.offset, 0, std::ssize(m_Text));
        Log::Error("{}:{}: {}", m_File, 1 + std::count(m_Text.begin(), end, '\n'), parsed.description());
        return nullptr;
    }
    const pugi::xml_node root = document.child("Animator");
    if (!root) {
        Log::Error("{}:1: the file needs an <Animator> element", m_File);
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    for (const pugi::xml_node& state : root.children("State")) {
        ReadState(state, *controller);
    }
    // Stops here because the default start below takes the first state, which must exist.
    if (controller->states.empty()) {
        Fault(root, "an animator needs a state");
        return nullptr;
    }
    // A second walk over the same elements, now that the states are known, lets next point
    // forwards as well as back.
    for (const pugi::xml_node& node : root.children("State")) {
        if (const std::string next = node.attribute("next").as_string(); !next.empty()) {
            Check(node, *controller, next, "next");
        }
    }
    for (const pugi::xml_node& node : root.children("Transition")) {
        AnimatorTransition transition{node.attribute("from").as_string(), node.attribute("trigger").as_string(),
                                      node.attribute("to").as_string()};
        if (transition.trigger.empty()) {
            Fault(node, "a transition needs a trigger");
        }
        if (!transition.from.empty()) {
            Check(node, *controller, transition.from, "from");
        }
        // An empty target is a fault, unlike an empty from, since a transition has to lead
        // somewhere.
        Check(node, *controller, transition.to, "to");
        controller->transitions.push_back(std::move(transition));
    }
    // Without the attribute the first state accepted from the file is the start. An attribute that
    // is present but empty fails the check, as no state has an empty name.
    controller->start = root.attribute("start").as_string(controller->states.front().name.c_str());
    Check(root, *controller, controller->start, "start");
    return m_Faults == 0 ? controller : nullptr;
}

} // namespace AnimatorReaderDetail

// The reader lives only for this expression, so its views last long enough; the controller holds
// strings of its own.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view xml, std::string_view fileName) {
    return AnimatorReaderDetail::Reader(xml, fileName).Read();
}

} // namespace Engine
