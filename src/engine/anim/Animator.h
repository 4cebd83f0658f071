#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/math/Math.h"

namespace Engine {

/// CullCompletely stands still while the object's rectangle is wholly off the screen.
enum class AnimatorCulling { AlwaysAnimate, CullCompletely };
template <> struct EnumNames<AnimatorCulling> {
    static constexpr std::array<std::pair<std::string_view, AnimatorCulling>, 2> Names{{
        {"AlwaysAnimate", AnimatorCulling::AlwaysAnimate},
        {"CullCompletely", AnimatorCulling::CullCompletely},
    }};
};

/// Plays the states of an animation file on its object and its children, moving between them on named triggers
/// and at the end of clips that play once. Popups spring open through it and buttons press.
class Animator final : public Component {
public:
    using StateEndedListener = std::function<void(const std::string& state)>;

    void DescribeFields(Fields& fields) override;

    /// Names the animation file ("Animations/Popup"), taken from the runtime's library once the animator is created.
    void SetControllerName(std::string name);
    /// Takes a controller and enters its start state (its first frame is shown at once).
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return m_Controller.get(); }
    AnimatorCulling Culling() const { return m_Culling; }
    void SetCulling(AnimatorCulling culling) { m_Culling = culling; }

    /// Set until a transition takes it (in the next step) or it is reset.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const;

    /// Enters a state from its start now and shows its first frame; false when there is no such state.
    bool Play(std::string_view state);
    bool IsInState(std::string_view state) const;
    /// Empty before a controller is set.
    const std::string& CurrentState() const;

    /// Takes a waiting transition, then moves time on; the frame calls it with the frame's time.
    void Advance(float seconds);

    /// Called when a clip that plays once reaches its end; skipped once the receiver is gone.
    void AddStateEndedListener(const Handleable& receiver, StateEndedListener listener);
    void RemoveStateEndedListeners(const Handleable& receiver);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    /// An object that tracks drive, and where it rests.
    struct Target {
        Handle<Object> object;
        Vec2 rest;
    };
    struct Listener {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
        StateEndedListener call;
    };

    void LoadNamedController();
    void Bind();
    void Enter(int state);
    void Pose(float time);
    bool TakeTransition();
    bool IsCulled() const;
    /// Returns false when a listener moved the animator to another state.
    bool ReportEnded(const std::string& state);

    std::string m_ControllerName;
    AnimatorCulling m_Culling = AnimatorCulling::AlwaysAnimate;
    bool m_UnscaledTime = false;

    std::shared_ptr<const AnimatorController> m_Controller;
    std::vector<Target> m_Targets;
    /// For each state, the target of each of its tracks (-1 when it has none).
    std::vector<std::vector<int>> m_TrackTargets;
    std::vector<std::string> m_Triggers;
    std::vector<Listener> m_Listeners;
    int m_State = -1;
    float m_Time = 0;
    bool m_EndReported = false;
    std::uint64_t m_Entries = 0;
};

} // namespace Engine
