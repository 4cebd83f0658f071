/*
 * Ties a controller's tracks to objects and writes sampled values into them. Bind looks up the
 * objects once per controller and notes where each rests; Pose then evaluates the tracks of the
 * current state and applies them. The table of track targets runs parallel to the controller's
 * states and tracks, so it fits only the controller it was built from and has to be rebuilt with
 * it.
 */
#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "platform/log/Log.h"

namespace Engine {

namespace AnimatorTargetDetail {

// Splits the stored 1 and 0 of an Active key; a value of exactly 0.5 counts as inactive.
constexpr float ACTIVE_THRESHOLD = 0.5f;

// Only Position is relative: with a rest of (10, 20), a value of (0, 5) places the object at (10,
// 25). The other properties replace what the object has. Depth is kept for position and scale, as
// the tracks carry no number for it.
void ApplyTrack(const AnimationTrack& track, const std::array<float, 4>& value, Object& object, Vec2 rest) {
    switch (track.property) {
    case AnimatedProperty::Position:
        if (auto* rect = object.GetComponent<RectTransform>()) {
            rect->SetAnchoredPosition(rest + Vec2{value[0], value[1]});
        } else {
            object.SetLocalPosition({rest.x + value[0], rest.y + value[1], object.LocalPosition().z});
        }
        break;
    case AnimatedProperty::Scale:
        object.SetLocalScale({value[0], value[1], object.LocalScale().z});
        break;
    case AnimatedProperty::Rotation:
        object.SetLocalRotation(value[0]);
        break;
    case AnimatedProperty::GroupAlpha:
        if (auto* group = object.GetComponent<CanvasGroup>()) {
            group->SetAlpha(value[0]);
        }
        break;
    case AnimatedProperty::Color:
        if (auto* graphic = object.GetComponent<Graphic>()) {
            graphic->SetColor({value[0], value[1], value[2], value[3]});
        }
        break;
    case AnimatedProperty::Alpha:
        if (auto* graphic = object.GetComponent<Graphic>()) {
            graphic->SetAlpha(value[0]);
        }
        break;
    case AnimatedProperty::Active:
        object.SetActive(value[0] > ACTIVE_THRESHOLD);
        break;
    }
}

/// Whether the object has what the property drives.
bool CanDrive(AnimatedProperty property, const Object& object) {
    switch (property) {
    case AnimatedProperty::GroupAlpha:
        return object.GetComponent<CanvasGroup>() != nullptr;
    case AnimatedProperty::Color:
    case AnimatedProperty::Alpha:
        return object.GetComponent<Graphic>() != nullptr;
    default:
        return true;
    }
}

} // namespace AnimatorTargetDetail

void Animator::Bind() {
    m_Targets.clear();
    m_TrackTargets.clear();
    if (m_Controller == nullptr) {
        return;
    }
    std::vector<std::string> paths;
    for (const AnimatorState& state : m_Controller->states) {
        std::vector<int>& targets = m_TrackTargets.emplace_back();
        for (const AnimationTrack& track : state.clip.tracks) {
            Object* object = track.target.empty() ? &GetObject() : GetObject().Find(track.target);
            if (object == nullptr || !AnimatorTargetDetail::CanDrive(track.property, *object)) {
                Log::Error("Animator on {}: state '{}' drives '{}', which {}", GetObject().Path(), state.name,
                           track.target, object == nullptr ? "is not there" : "lacks the component it needs");
                // The -1 holds the track's place, so later entries still line up with their tracks
                // and only this one is skipped.
                targets.push_back(-1);
                continue;
            }
            // Paths and targets grow together, so a path's place is also its target's. Tracks for
            // "Frame", "Frame" and the object itself get 0, 0 and 1. Sharing a target gives its
            // tracks the same rest in all states.
            const auto known = std::find(paths.begin(), paths.end(), track.target);
            if (known != paths.end()) {
                targets.push_back(static_cast<int>(known - paths.begin()));
                continue;
            }
            const auto* rect = object->GetComponent<RectTransform>();
            // Rest is where the object stands at this moment, so binding has to come before the
            // first pose.
            const Vec2 rest = rect != nullptr ? rect->AnchoredPosition() : object->LocalPosition().XY();
            paths.push_back(track.target);
            m_Targets.push_back({Handle<Object>(object), rest});
            targets.push_back(static_cast<int>(m_Targets.size()) - 1);
        }
    }
}

// Only the current state's tracks are written; what an earlier state set on other objects or
// properties stays as it was. Positions start from the stored rest, so posing the same time
// repeatedly does not add up.
void Animator::Pose(float time) {
    if (m_Controller == nullptr || m_State < 0) {
        return;
    }
    const AnimatorState& state = m_Controller->states[m_State];
    const std::vector<int>& targets = m_TrackTargets[m_State];
    for (std::size_t i = 0; i < state.clip.tracks.size(); ++i) {
        if (targets[i] < 0) {
            continue;
        }
        const Target& target = m_Targets[targets[i]];
        // Objects may be destroyed after binding; the handle then gives null and the track is
        // passed over.
        if (Object* object = target.object.Get()) {
            const AnimationTrack& track = state.clip.tracks[i];
            AnimatorTargetDetail::ApplyTrack(track, track.Evaluate(time), *object, target.rest);
        }
    }
}

} // namespace Engine
