/*
 * Runs the state machine that plays clips: it keeps a current state and the time spent in it,
 * moves on by triggers or at clip ends, and poses the targets for the resulting time. Setting a
 * controller binds its tracks before the first pose, because posing reads the tables that binding
 * fills. A step takes at most one trigger transition, then spends its time, passing through
 * several short states if need be. A count of state entries shows whether a listener entered a
 * state while it was being told of an end.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/log/Log.h"

namespace Engine {

namespace AnimatorDetail {

/// States that end at once may lead to others; a loop of them stops here.
constexpr int MAX_STATES_PER_STEP = 16;

// CurrentState returns a reference, so the answer for "no state" needs a string that outlives the
// call.
const std::string NO_STATE;

} // namespace AnimatorDetail

void Animator::DescribeFields(Fields& fields) {
    fields.Optional("Controller", m_ControllerName);
    fields.Optional("CullingMode", m_Culling);
    fields.Optional("UnscaledTime", m_UnscaledTime);
}

// A controller handed over before creation wins over the name, which is then not looked up.
void Animator::OnCreate() {
    if (m_Controller == nullptr) {
        LoadNamedController();
    }
}

void Animator::SetControllerName(std::string name) {
    m_ControllerName = std::move(name);
    if (IsCreated()) {
        LoadNamedController();
    }
}

// An empty name leaves the present controller in place, whereas a name for which the library
// returns null clears it, since the null is passed on to SetController.
void Animator::LoadNamedController() {
    if (m_ControllerName.empty()) {
        return;
    }
    auto* library = GetRuntime().GetService<AnimatorLibrary>();
    if (library == nullptr) {
        Log::Error("Animator on {}: the runtime has no animation library for '{}'", GetObject().Path(),
                   m_ControllerName);
        return;
    }
    SetController(library->Find(m_ControllerName));
}

void Animator::OnUpdate() {
    const Time& time = GetRuntime().GetTime();
    Advance(m_UnscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime());
}

// Triggers meant for the old controller are dropped, and rest positions are taken afresh by Bind
// before the first frame moves anything.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_Controller = std::move(controller);
    m_State = -1;
    m_Triggers.clear();
    Bind();
    if (m_Controller != nullptr) {
        Enter(m_Controller->StateIndex(m_Controller->start));
        Pose(0);
    }
}

// The count rises even when the state is entered again from itself, which comparing state numbers
// would not show.
void Animator::Enter(int state) {
    m_State = state;
    m_Time = 0;
    m_EndReported = false;
    ++m_Entries;
}

// A trigger waits at most once however often it is set, so a single transition uses it up.
void Animator::SetTrigger(std::string_view trigger) {
    if (!IsTriggerSet(trigger)) {
        m_Triggers.emplace_back(trigger);
    }
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase(m_Triggers, trigger);
}

bool Animator::IsTriggerSet(std::string_view trigger) const {
    return std::find(m_Triggers.begin(), m_Triggers.end(), trigger) != m_Triggers.end();
}

// Waiting triggers are kept, so one of them may still move the animator on in the next step.
bool Animator::Play(std::string_view state) {
    const int index = m_Controller != nullptr ? m_Controller->StateIndex(state) : -1;
    if (index < 0) {
        Log::Error("Animator on {}: no state '{}' to play", GetObject().Path(), state);
        return false;
    }
    Enter(index);
    Pose(0);
    return true;
}

bool Animator::IsInState(std::string_view state) const {
    return m_State >= 0 && m_Controller->states[m_State].name == state;
}

const std::string& Animator::CurrentState() const {
    return m_State >= 0 ? m_Controller->states[m_State].name : AnimatorDetail::NO_STATE;
}

// Transitions are tried in the controller's order and the first match wins. Only its own trigger
// is used up; others go on waiting, even through states that have no transition for them.
bool Animator::TakeTransition() {
    const std::string& current = CurrentState();
    for (const AnimatorTransition& transition : m_Controller->transitions) {
        if ((transition.from.empty() || transition.from == current) && IsTriggerSet(transition.trigger)) {
            ResetTrigger(transition.trigger);
            Enter(m_Controller->StateIndex(transition.to));
            return true;
        }
    }
    return false;
}

bool Animator::IsCulled() const {
    if (m_Culling != AnimatorCulling::CullCompletely) {
        return false;
    }
    const auto* rect = GetObject().GetComponent<RectTransform>();
    const Canvas* screen = nullptr;
    // The walk goes on to the root, so the outermost canvas is the one taken as the screen.
    for (const Object* o = &GetObject(); o != nullptr; o = o->Parent()) {
        if (const auto* canvas = o->GetComponent<Canvas>()) {
            screen = canvas;
        }
    }
    const auto* screenRect = screen != nullptr ? screen->GetObject().GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr || screenRect == nullptr) {
        return false;
    }
    const Rect overlap = rect->WorldRect().Intersect(screenRect->WorldRect());
    return overlap.width <= 0 || overlap.height <= 0;
}

bool Animator::ReportEnded(const std::string& state) {
    const std::uint64_t entries = m_Entries;
    // The copy lets a listener add or remove listeners during the round without disturbing the
    // loop; such changes count from the next round.
    const std::vector<Listener> listeners = m_Listeners;
    for (const Listener& listener : listeners) {
        if (HandleTable::IsAlive(listener.slot, listener.generation)) {
            listener.call(state);
        }
    }
    return entries == m_Entries;
}

void Animator::Advance(float seconds) {
    if (m_Controller == nullptr || m_State < 0 || IsCulled()) {
        return;
    }
    TakeTransition();
    // A negative step counts as zero, so time never runs backwards.
    m_Time += std::max(0.0f, seconds);
    for (int step = 0; step < AnimatorDetail::MAX_STATES_PER_STEP; ++step) {
        const AnimatorState& state = m_Controller->states[m_State];
        const AnimationClip& clip = state.clip;
        if (clip.loop) {
            // Whole rounds are cut off: time 1.3 in a looping clip of length 1 becomes 0.3. A clip
            // without length stays at 0, as fmod by zero gives no number.
            m_Time = clip.length > 0 ? std::fmod(m_Time, clip.length) : 0;
            break;
        }
        if (m_Time < clip.length) {
            break;
        }
        // Land exactly on the end values before anything else is told.
        const float leftover = m_Time - clip.length;
        Pose(clip.length);
        // A still pose that leads nowhere is a state to rest in, not one that ends.
        if (!m_EndReported && (clip.length > 0 || !state.next.empty())) {
            // Set before the listeners run, so that a step made from inside one does not report
            // the same end again.
            m_EndReported = true;
            if (!ReportEnded(state.name)) {
                return;
            }
        }
        if (state.next.empty()) {
            // Held at the end, so the time does not grow while the state rests; later steps apply
            // the end pose again.
            m_Time = clip.length;
            return;
        }
        Enter(m_Controller->StateIndex(state.next));
        m_Time = leftover;
    }
    Pose(m_Time);
}

// Slot and generation are kept instead of a pointer, so a receiver that is gone can be recognised
// without touching it.
void Animator::AddStateEndedListener(const Handleable& receiver, StateEndedListener listener) {
    m_Listeners.push_back({receiver.HandleSlot(), receiver.HandleGeneration(), std::move(listener)});
}

void Animator::RemoveStateEndedListeners(const Handleable& receiver) {
    std::erase_if(m_Listeners, [&receiver](const Listener& listener) {
        return listener.slot == receiver.HandleSlot() && listener.generation == receiver.HandleGeneration();
    });
}

} // namespace Engine
