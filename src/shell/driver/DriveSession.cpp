/*
 * Drives a running game from text commands: Execute splits a line into words, picks the command by
 * the first one and answers with JSON, "{}" when there is nothing to tell and an "error" entry on
 * failure. Input commands inject platform events into the session's host and then run frames of a
 * fixed length, so that the game takes the events in. Look describes the screen, and the button
 * positions it gives are points where a tap reaches the control. The helpers in DriverCommands
 * parse the words and work out where controls lie and what covers them. Once Quit has run, m_Quit
 * makes further commands answer with an error.
 */
#include "shell/driver/DriveSession.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/data/DataLoader.h"
#include "engine/data/FieldNames.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiScreen.h"
#include "platform/clock/VirtualClock.h"
#include "platform/image/Png.h"
#include "platform/log/Log.h"
#include "platform/store/PreferenceStore.h"
#include "puzzle/levels/EGameMode.h"
#include "screens/hub/idle/UIMainHubProfileSectionPanel.h"
#include "screens/settings/idle/UICreditsPanel.h"
#include "shell/driver/DriverReport.h"
#include "shell/driver/GameEntry.h"
#include "shell/driver/PanelSamples.h"
#include "ui/panels/UIManager.h"

namespace Orvel {
namespace DriverCommands {

// The words are views into the line, so they are valid only as long as its text is. Runs of blanks
// give no empty words, and a blank line gives an empty list.
std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            ++i;
        }
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

/// What follows the first `count` words of a line, as typed.
std::string_view Rest(std::string_view line, int count) {
    std::size_t i = 0;
    for (int word = 0; word < count; ++word) {
        while (i < line.size() && line[i] == ' ') {
            ++i;
        }
        while (i < line.size() && line[i] != ' ') {
            ++i;
        }
    }
    // Just one separating space is dropped, so further spaces belong to the text: for "type  hi"
    // with two spaces and a count of 1, the result is " hi". A line with no more words gives an
    // empty view.
    if (i < line.size() && line[i] == ' ') {
        ++i;
    }
    return line.substr(i);
}

std::optional<double> Number(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be a number, so "12px" is refused because parsing stops before its end.
    // from_chars also accepts "inf" and "nan", which the last test turns away; callers can rely on
    // a finite value.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string Error(const std::string& message) {
    return nlohmann::json{{"error", message}}.dump();
}

/// Where an interface object lies on the screen: its rectangle's corners through the camera of its canvas.
struct ScreenBox {
    Engine::Rect rect;
    bool valid = false;
};

// Gives the upright bounding box of the four corners, which for a turned rectangle is larger than
// the rectangle itself. An object without a RectTransform, or outside any canvas, gives a box with
// valid left false, so callers must test that before using the rectangle.
ScreenBox BoxOf(Engine::Runtime& runtime, const Engine::Object& object) {
    const auto* rect = object.GetComponent<Engine::RectTransform>();
    auto* canvas = object.GetComponentInParent<Engine::Canvas>();
    if (rect == nullptr || canvas == nullptr) {
        return {};
    }
    const Engine::Canvas& drawing = canvas->DrawingCanvas();
    Engine::Vec2 corners[4];
    rect->WorldCorners(corners);
    // The limits start far outside any screen and the wrong way round, so that the first corner
    // replaces all four.
    float x0 = 1e9f;
    float y0 = 1e9f;
    float x1 = -1e9f;
    float y1 = -1e9f;
    for (const Engine::Vec2& corner : corners) {
        const Engine::Vec2 screen = Engine::UiScreen::CanvasToScreen(runtime, corner, &drawing);
        x0 = std::min(x0, screen.x);
        y0 = std::min(y0, screen.y);
        x1 = std::max(x1, screen.x);
        y1 = std::max(y1, screen.y);
    }
    return {{x0, y0, x1 - x0, y1 - y0}, true};
}

bool OnScreen(const Engine::Runtime& runtime, Engine::Vec2 point) {
    const Engine::Screen& screen = runtime.GetScreen();
    return point.x >= 0 && point.y >= 0 && point.x <= static_cast<float>(screen.width) &&
           point.y <= static_cast<float>(screen.height);
}

/// Whether touches anywhere in `box` meet `cover` (or what lies above it): its rectangle stands square on the
/// screen, holds the box, and no clip region above it cuts touches off.
bool TakesEveryTouchIn(Engine::Runtime& runtime, const Engine::Object& cover, const Engine::Rect& box) {
    // A clip region on the cover or on any of its parents may let touches through beside it, so
    // the answer is no. A disabled region does not count. Answering no is the cautious side:
    // TapPointOf then merely goes on to try its grid.
    for (const Engine::Object* at = &cover; at != nullptr; at = at->Parent()) {
        if (const auto* clip = at->GetComponent<Engine::ClipRegion>(); clip != nullptr && clip->IsEnabled()) {
            return false;
        }
    }
    const auto* rect = cover.GetComponent<Engine::RectTransform>();
    auto* canvas = cover.GetComponentInParent<Engine::Canvas>();
    if (rect == nullptr || canvas == nullptr) {
        return false;
    }
    const ScreenBox covering = BoxOf(runtime, cover);
    Engine::Vec2 corners[4];
    rect->WorldCorners(corners);
    constexpr float SLACK = 0.5f;
    for (const Engine::Vec2& corner : corners) {
        // A turned rectangle has corners inside its bounding box, where its touches do not reach.
        const Engine::Vec2 screen = Engine::UiScreen::CanvasToScreen(runtime, corner, &canvas->DrawingCanvas());
        // Each corner must lie on a vertical side and on a horizontal edge of the bounding box,
        // within half a pixel for rounding. A square turned by 45 degrees in a box from 0 to 100
        // has a corner at (50, 0): it is on an edge but on no side, so the cover is refused.
        const bool onSide = std::abs(screen.x - covering.rect.x) < SLACK ||
                            std::abs(screen.x - (covering.rect.x + covering.rect.width)) < SLACK;
        const bool onEdge = std::abs(screen.y - covering.rect.y) < SLACK ||
                            std::abs(screen.y - (covering.rect.y + covering.rect.height)) < SLACK;
        if (!onSide || !onEdge) {
            return false;
        }
    }
    return covering.rect.x <= box.x + SLACK && covering.rect.y <= box.y + SLACK &&
           covering.rect.x + covering.rect.width >= box.x + box.width - SLACK &&
           covering.rect.y + covering.rect.height >= box.y + box.height - SLACK;
}

/// Where a tap operates a control now: its centre when nothing covers that, else the point nearest to it, of a grid
/// over its box, that reaches it (a screen-wide "tap anywhere" control behind a scroll is tapped beside the scroll).
/// None when every point is covered or off the screen.
std::optional<Engine::Vec2> TapPointOf(Engine::Runtime& runtime, Engine::EventSystem& events,
                                       const Engine::Object& object, const Engine::Rect& box) {
    const Engine::Object* coverAtCenter = nullptr;
    // Tests one point, and as a side effect remembers the first object found in the way. The
    // centre is tested first, so when the early exit below reads coverAtCenter it can only be what
    // covers the centre. It stays null when the centre is off the screen or hits nothing, and the
    // grid is then searched.
    const auto reaches = [&](Engine::Vec2 point) {
        if (!OnScreen(runtime, point)) {
            return false;
        }
        const auto hits = events.RaycastAll(point);
        const Engine::Object* top = hits.empty() ? nullptr : hits.front().object.Get();
        // A hit on a child counts as well, such as a label drawn on top of its button.
        if (top != nullptr && (top == &object || top->IsDescendantOf(object))) {
            return true;
        }
        coverAtCenter = coverAtCenter == nullptr ? top : coverAtCenter;
        return false;
    };
    const Engine::Vec2 center = box.Center();
    if (reaches(center)) {
        return center;
    }
    // Most covered controls lie under a panel's screen-wide blocker: no point of the grid can reach them.
    if (coverAtCenter != nullptr && TakesEveryTouchIn(runtime, *coverAtCenter, box)) {
        return std::nullopt;
    }
    // Four steps give five points each way, 25 in all, at 5, 27.5, 50, 72.5 and 95 percent of the
    // box. For a box 200 wide they lie 10, 55, 100, 145 and 190 from its left side.
    constexpr int STEPS = 4;
    std::optional<Engine::Vec2> best;
    float bestDistance = 0;
    for (int row = 0; row <= STEPS; ++row) {
        for (int column = 0; column <= STEPS; ++column) {
            // Points a little inside the box, so that a tap near an edge is not a hair's breadth outside it.
            const Engine::Vec2 point{box.x + box.width * (0.05f + 0.9f * static_cast<float>(column) / STEPS),
                                     box.y + box.height * (0.05f + 0.9f * static_cast<float>(row) / STEPS)};
            const float dx = point.x - center.x;
            const float dy = point.y - center.y;
            const float distance = dx * dx + dy * dy;
            // The distance, kept squared since it is only compared, is tested before the raycast,
            // so a raycast is spent only on points that would improve the result. On a tie the
            // point found first stays.
            if ((!best || distance < bestDistance) && reaches(point)) {
                best = point;
                bestDistance = distance;
            }
        }
    }
    return best;
}

/// The panel that holds an object, and the name by which the panel's code holds it. A panel may hold parts that are
/// panels of their own without an identifier; the name is the first field that holds the control on the way up,
/// and the panel the first one with an identifier.
std::pair<std::string, std::string> PanelAndName(Engine::Object& object, Engine::Component& control) {
    std::string field;
    for (Engine::Object* at = &object; at != nullptr; at = at->Parent()) {
        Orvel::UIPanel* panel = at->GetComponent<Orvel::UIPanel>();
        if (panel == nullptr) {
            continue;
        }
        if (field.empty()) {
            // The field is searched by the control first and then by its object, since a panel may
            // hold either. Once found, the name is kept while the walk goes on to a panel with an
            // identifier: a field "closeButton" of an inner panel without one is reported as
            // "m_closeButton" under the outer panel's name.
            field = Engine::FindReferenceFieldName(*panel, control);
        }
        if (field.empty()) {
            field = Engine::FindReferenceFieldName(*panel, object);
        }
        if (panel->GetPanelID() != PanelID::Invalid) {
            return {PanelIdName(panel->GetPanelID()), field.empty() ? object.Name() : "m_" + field};
        }
    }
    // No panel with an identifier lies above the object, so the panel name is empty.
    return {"", field.empty() ? object.Name() : "m_" + field};
}

} // namespace DriverCommands

DriveSession::DriveSession(std::unique_ptr<GameSession> session) : m_Session(std::move(session)) {
}

// Quits the session if no command has done so; after an explicit quit this does nothing.
DriveSession::~DriveSession() {
    Quit();
}

void DriveSession::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        m_Session->Frame(FRAME_SECONDS);
    }
}

void DriveSession::Wait(double seconds) {
    // Rounds to whole frames: less than half a frame runs none, and a negative time is raised to
    // zero.
    Frames(std::max(0, static_cast<int>(std::lround(seconds / FRAME_SECONDS))));
}

// Press and release are injected with a frame between them, so that the game handles them in
// separate frames. The second frame lets it act on the release before the next command.
void DriveSession::Tap(float x, float y) {
    using Type = Platform::InputEventType;
    m_Session->GetHost().Inject({.type = Type::PointerDown, .x = x, .y = y, .pressed = true});
    Frames(1);
    m_Session->GetHost().Inject({.type = Type::PointerUp, .x = x, .y = y});
    Frames(1);
}

void DriveSession::Drag(float x1, float y1, float x2, float y2, double seconds) {
    using Type = Platform::InputEventType;
    auto& host = m_Session->GetHost();
    host.Inject({.type = Type::PointerDown, .x = x1, .y = y1, .pressed = true});
    Frames(1);
    // Even a drag of zero seconds makes one move, so the pointer gets to its end point before the
    // release and the division below is never by zero.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / FRAME_SECONDS)));
    for (int i = 1; i <= steps; ++i) {
        // t runs from 1/steps to 1. A drag from x 0 to x 100 in 4 steps moves to 25, 50, 75 and
        // 100, one frame each; with the press and the release it takes 6 frames.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        host.Inject({.type = Type::PointerMove, .x = x1 + (x2 - x1) * t, .y = y1 + (y2 - y1) * t, .pressed = true});
        Frames(1);
    }
    host.Inject({.type = Type::PointerUp, .x = x2, .y = y2});
    Frames(1);
}

void DriveSession::Key(std::string_view name) {
    using Type = Platform::InputEventType;
    // Any name but "p" means Back here; Execute lets only "back" and "p" through.
    const Platform::Key key = name == "p" ? Platform::Key::P : Platform::Key::Back;
    m_Session->GetHost().Inject({.type = Type::KeyDown, .key = key});
    Frames(1);
    m_Session->GetHost().Inject({.type = Type::KeyUp, .key = key});
    Frames(1);
}

// The whole text goes in as a single event, not as one key press for each character.
void DriveSession::Type(std::string_view text) {
    Platform::InputEvent event;
    event.type = Platform::InputEventType::Text;
    event.text = std::string(text);
    m_Session->GetHost().Inject(event);
    Frames(1);
}

// Fills the picture from the DriverReporter service when there is one, then adds the buttons and
// labels found in the scene itself. It runs no frames, so it shows the state that the last command
// left.
std::string DriveSession::Look() {
    DriverReport report;
    if (const auto* reporter = m_Session->GetRuntime().GetService<DriverReporter>()) {
        reporter->Fill(report);
    }
    nlohmann::json look;
    look["state"] = report.state;
    look["panels"] = report.panels;
    look["advert"] = report.advert.empty() ? nlohmann::json(nullptr) : nlohmann::json(report.advert);
    look["gold"] = report.gold;
    Engine::Runtime& runtime = m_Session->GetRuntime();
    // When the report names no panels, the visible ones are taken from the UI manager instead, and
    // the "panels" entry set above is written again.
    if (report.panels.empty()) {
        if (UIManager* manager = UIManager::Existing()) {
            std::vector<std::pair<int, std::string>> visible;
            for (UIPanel* panel : manager->OpenPanels()) {
                if (panel->IsVisible()) {
                    const auto* canvas = panel->GetObject().GetComponent<Engine::Canvas>();
                    visible.emplace_back(canvas != nullptr ? canvas->SortingOrder() : 0,
                                         PanelIdName(panel->GetPanelID()));
                }
            }
            // Lowest sorting order first, so the panel drawn on top comes last. The stable sort
            // keeps the manager's order among equals, and a panel without a canvas of its own
            // counts as order 0.
            std::stable_sort(visible.begin(), visible.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (auto& [order, name] : visible) {
                report.panels.push_back(std::move(name));
            }
        }
        look["panels"] = report.panels;
    }
    nlohmann::json buttons = nlohmann::json::array();
    auto* events = runtime.FindSystem<Engine::EventSystem>();
    std::vector<Engine::Selectable*> controls;
    runtime.FindComponents(controls);
    for (Engine::Selectable* control : controls) {
        Engine::Object& object = control->GetObject();
        if (!control->IsActiveAndEnabled() || !control->IsInteractable()) {
            continue;
        }
        const DriverCommands::ScreenBox box = DriverCommands::BoxOf(runtime, object);
        if (!box.valid || events == nullptr) {
            continue;
        }
        // A control that no tap can reach is left out, so the list holds what can be operated now.
        // The x and y below are this tap point, which need not be the centre, while width and
        // height are those of the whole box.
        const std::optional<Engine::Vec2> point = DriverCommands::TapPointOf(runtime, *events, object, box.rect);
        if (!point) {
            continue;
        }
        const auto [panel, name] = DriverCommands::PanelAndName(object, *control);
        nlohmann::json button;
        button["panel"] = panel;
        button["name"] = name;
        button["x"] = std::lround(point->x);
        button["y"] = std::lround(point->y);
        button["width"] = std::lround(box.rect.width);
        button["height"] = std::lround(box.rect.height);
        buttons.push_back(std::move(button));
    }
    look["buttons"] = std::move(buttons);
    nlohmann::json labels = nlohmann::json::array();
    std::vector<Engine::Label*> texts;
    runtime.FindComponents(texts);
    for (Engine::Label* label : texts) {
        Engine::Object& object = label->GetObject();
        // The opacity of the canvas groups is multiplied by that of the text colour: 0.5 and 0.5
        // give 0.25 and the label is listed, while a fully faded group gives 0 and hides it.
        // Unlike buttons, labels are not tested for being covered, so text behind another panel
        // can appear.
        if (!label->IsActiveAndEnabled() || label->Text().empty() ||
            Engine::CanvasGroup::AlphaOf(object) * label->GetColor().a <= 0.01f) {
            continue;
        }
        const DriverCommands::ScreenBox box = DriverCommands::BoxOf(runtime, object);
        if (!box.valid || !DriverCommands::OnScreen(runtime, box.rect.Center())) {
            continue;
        }
        const auto [panel, name] = DriverCommands::PanelAndName(object, *label);
        nlohmann::json entry;
        entry["panel"] = panel;
        entry["text"] = label->Text();
        entry["fits"] = label->Fits();
        labels.push_back(std::move(entry));
    }
    look["labels"] = std::move(labels);
    // The board arrives as text and is parsed so that it is nested as an object, not as a quoted
    // string. An empty text becomes null, while malformed JSON would throw here.
    look["board"] = report.boardJson.empty() ? nlohmann::json(nullptr) : nlohmann::json::parse(report.boardJson);
    return look.dump();
}

bool DriveSession::Shot(const std::string& file, int width) {
    Engine::Host& host = m_Session->GetHost();
    // Asked before the renderer is used, since a run without graphics has no picture to capture.
    if (!host.HasGraphics()) {
        Log::Error("shot: this run draws nothing (no graphics)");
        return false;
    }
    Platform::Image image = host.Renderer().CaptureNow();
    if (image.Empty()) {
        Log::Error("shot: the screen could not be read");
        return false;
    }
    // PNG stores colour that is not multiplied by alpha, so the multiplication is undone before
    // saving.
    Platform::UnpremultiplyAlpha(image);
    if (image.width != width) {
        image = Platform::ScaleToWidth(image, width);
    }
    return Platform::SavePng(image, file);
}

std::string DriveSession::Open(std::string_view panelName) {
    using namespace DriverCommands;
    const PanelID id = PanelIdFromName(panelName);
    UIManager* manager = UIManager::Existing();
    // A name that is no panel identifier is tried as a layout path, and OpenLayout deals with a
    // missing manager itself.
    if (id == PanelID::Invalid) {
        return OpenLayout(panelName, manager);
    }
    if (manager == nullptr) {
        return Error("this scene has no UI manager");
    }
    UIPanel* panel = manager->CreatePanel(id);
    if (panel == nullptr) {
        return Error("the panel '" + std::string(panelName) + "' could not be built");
    }
    // Panels that no screen opens are filled here as their caller would fill them.
    if (auto* credits = dynamic_cast<UICreditsPanel*>(panel)) {
        credits->Initialize();
    } else if (auto* section = dynamic_cast<UIMainHubProfileSectionPanel*>(panel)) {
        section->Initialize();
    }
    panel->Show();
    // The samples go in once the panel has started, as the game fills a panel that is up.
    Frames(1);
    PanelSamples::Fill(*panel, id);
    Frames(1);
    return "{}";
}

std::string DriveSession::OpenLayout(std::string_view layoutName, UIManager* manager) {
    using namespace DriverCommands;
    const std::string path = "Prefabs/" + std::string(layoutName);
    auto* loader = m_Session->GetRuntime().GetService<Engine::DataLoader>();
    // A layout name must contain a slash, so a mistyped panel name gets the error instead of a
    // lookup among the prefabs. "a/b" is looked up as "Prefabs/a/b".
    if (layoutName.find('/') == std::string_view::npos || loader == nullptr || !loader->HasTemplate(path)) {
        return Error("no panel is named '" + std::string(layoutName) + "'");
    }
    Engine::Canvas* canvas = manager != nullptr ? manager->GetCanvas(Orientation::Portrait) : nullptr;
    // This also covers a null manager, for which canvas is null too, so the manager can be used
    // without a test further down.
    if (canvas == nullptr) {
        return Error("this scene has no canvas for panels");
    }
    Engine::Object* object = loader->Instantiate(path, &canvas->GetObject());
    UIPanel* panel = object != nullptr ? object->GetComponent<UIPanel>() : nullptr;
    if (panel == nullptr) {
        // The object is already in the canvas by now, so it is destroyed again to leave nothing
        // behind after the error.
        if (object != nullptr) {
            object->Destroy();
        }
        return Error("the layout '" + std::string(layoutName) + "' holds no panel");
    }
    manager->RebuildUIPanelLayout(*panel);
    panel->Show();
    Frames(1);
    return "{}";
}

// Takes panel identifiers only: a panel opened by its layout path cannot be closed by that path
// here.
std::string DriveSession::Close(std::string_view panelName) {
    using namespace DriverCommands;
    const PanelID id = PanelIdFromName(panelName);
    if (id == PanelID::Invalid) {
        return Error("no panel is named '" + std::string(panelName) + "'");
    }
    UIManager* manager = UIManager::Existing();
    if (manager == nullptr || !manager->ClosePanel(id)) {
        return Error("the panel '" + std::string(panelName) + "' is not open");
    }
    Frames(1);
    return "{}";
}

void DriveSession::Quit() {
    if (m_Quit) {
        return;
    }
    // Set before the session quits, so a repeated call, such as the destructor's, returns early.
    m_Quit = true;
    m_Session->Quit();
}

std::string DriveSession::Execute(std::string_view line) {
    using namespace DriverCommands;
    const auto words = Split(line);
    if (words.empty()) {
        return "{}";
    }
    if (m_Quit) {
        return Error("the game has quit");
    }
    const std::string_view command = words[0];
    // A missing word and a malformed one both give no value, so each command needs just one test
    // for its arguments.
    auto number = [&](std::size_t index) -> std::optional<double> {
        return index < words.size() ? Number(words[index]) : std::nullopt;
    };
    if (command == "wait") {
        const auto seconds = number(1);
        if (!seconds || *seconds < 0) {
            return Error("wait takes a number of seconds");
        }
        Wait(*seconds);
        return "{}";
    }
    if (command == "tap") {
        const auto x = number(1);
        const auto y = number(2);
        if (!x || !y) {
            return Error("tap takes X and Y");
        }
        Tap(static_cast<float>(*x), static_cast<float>(*y));
        return "{}";
    }
    if (command == "drag") {
        const auto x1 = number(1);
        const auto y1 = number(2);
        const auto x2 = number(3);
        const auto y2 = number(4);
        const auto seconds = number(5);
        if (!x1 || !y1 || !x2 || !y2 || !seconds || *seconds < 0) {
            return Error("drag takes X1 Y1 X2 Y2 SECONDS");
        }
        Drag(static_cast<float>(*x1), static_cast<float>(*y1), static_cast<float>(*x2), static_cast<float>(*y2),
             *seconds);
        return "{}";
    }
    if (command == "key") {
        if (words.size() != 2 || (words[1] != "back" && words[1] != "p")) {
            return Error("key takes back or p");
        }
        Key(words[1]);
        return "{}";
    }
    if (command == "type") {
        Type(Rest(line, 1));
        return "{}";
    }
    if (command == "clock") {
        const auto seconds = number(1);
        if (!seconds) {
            return Error("clock takes a number of seconds");
        }
        if (Platform::VirtualClock* clock = m_Session->VirtualClock()) {
            // The clock counts in microseconds: 1.5 seconds become 1,500,000. Unlike "wait" this
            // runs no frames, so the game can notice the jump only when a later command runs some.
            clock->Jump(static_cast<std::int64_t>(*seconds * 1e6));
            return "{}";
        }
        return Error("this run has no virtual clock");
    }
    if (command == "pause" || command == "resume") {
        using Type = Platform::InputEventType;
        const bool pause = command == "pause";
        // Both events go in before the single frame, so the game meets the lost focus and the
        // minimising together, as when an app is sent to the background; "resume" sends their
        // opposites in the same order.
        m_Session->GetHost().Inject({.type = pause ? Type::FocusLost : Type::FocusGained});
        m_Session->GetHost().Inject({.type = pause ? Type::Minimised : Type::Restored});
        Frames(1);
        return "{}";
    }
    if (command == "online" || command == "offline") {
        m_Session->SetOffline(command == "offline");
        return "{}";
    }
    if (command == "pref") {
        if (words.size() < 2) {
            return Error("pref takes a key");
        }
        Platform::PreferenceStore& store = m_Session->Store();
        if (words.size() == 2) {
            // Text is tried first, then a number, which is returned as text as well. HasKey
            // separates a stored 0 from a key that does not exist, which gives null.
            if (auto text = store.GetString(words[1])) {
                return nlohmann::json{{"value", *text}}.dump();
            }
            if (store.HasKey(words[1])) {
                return nlohmann::json{{"value", std::to_string(store.GetInt(words[1], 0))}}.dump();
            }
            return nlohmann::json{{"value", nullptr}}.dump();
        }
        // The value is the rest of the line with its spaces, so "pref name a b" stores "a b". It
        // is stored as text even when it looks like a number, and saved at once.
        store.SetString(words[1], Rest(line, 2));
        store.Save();
        return "{}";
    }
    if (command == "shot") {
        if (words.size() < 2) {
            return Error("shot takes a file name");
        }
        // Without a third word the picture is 540 pixels wide; a malformed width is an error and
        // does not fall back to that. Fractions are cut off, so 300.9 gives 300, and anything
        // below 1 is refused.
        const auto width = words.size() > 2 ? number(2) : std::optional<double>(540);
        if (!width || *width < 1) {
            return Error("shot takes a width in pixels");
        }
        if (!Shot(std::string(words[1]), static_cast<int>(*width))) {
            return Error("no picture could be taken");
        }
        return "{}";
    }
    if (command == "look") {
        return Look();
    }
    if (command == "open") {
        if (words.size() != 2) {
            return Error("open takes a panel name");
        }
        return Open(words[1]);
    }
    if (command == "close") {
        if (words.size() != 2) {
            return Error("close takes a panel name");
        }
        return Close(words[1]);
    }
    if (command == "play") {
        // A shortcut to a level, as a play button would start it, for looking at levels not yet reached.
        std::optional<EGameMode> mode;
        for (const auto& [name, value] : Engine::EnumNames<EGameMode>::Names) {
            // The word count is tested before words[1] is read, so a short line is safe to test
            // here. Too few or too many words leave the mode unset and end in the error below, as
            // does "Any", which is a name in the table but not a mode to play.
            if (words.size() == 3 && name == words[1] && value != EGameMode::Any) {
                mode = value;
            }
        }
        const auto level = number(2);
        if (!mode || !level || *level < 1) {
            return Error("play takes a mode (Level, Hard, TimeChallenge, TapChallenge) and a level number");
        }
        const auto data =
            std::make_shared<OrvelGameData>(*mode, GameEntry::GameIdOf(*mode), static_cast<int>(*level), 0);
        // A game that is running is left first: the game state is entered from the hub, never from itself.
        if (!GameEntry::BackToHub(*this)) {
            return Error("the game never came back to the hub");
        }
        if (!GameEntry::EnterGame(*this, data)) {
            return Error("the level never took taps");
        }
        return "{}";
    }
    if (command == "quit") {
        Quit();
        return "{}";
    }
    return Error("unknown command '" + std::string(command) + "'");
}

} // namespace Orvel
