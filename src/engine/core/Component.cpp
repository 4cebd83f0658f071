/*
 * Switches a component on and off and passes its routines to the runtime's scheduler. While the
 * object is inactive or the component not yet created, SetEnabled only records the flag, and the
 * object's activation runs the hook later. Both paths share m_EnableHookRan, which keeps OnEnable
 * and OnDisable in pairs.
 */
#include "engine/core/Component.h"

#include "engine/core/LayoutShape.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"

namespace Engine {

Runtime& Component::GetRuntime() const {
    return m_Object->GetRuntime();
}

void Component::DescribeFields(Fields& /*fields*/) {
}

bool Component::IsActiveAndEnabled() const {
    return m_Enabled && !m_Destroyed && m_Object != nullptr && m_Object->IsActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) {
        return;
    }
    m_Enabled = enabled;
    // A text, a picture or a layout group switched on or off changes what the layout around it reads.
    if (m_Object != nullptr && m_Object->InLayout()) {
        LayoutShape::Changed();
    }
    if (m_Object == nullptr || !m_Object->IsActiveInHierarchy() || !m_Created) {
        return;
    }
    if (enabled && !m_EnableHookRan) {
        // Set before the hook, so an OnEnable that disables its own component gets the matching
        // OnDisable.
        m_EnableHookRan = true;
        OnEnable();
    } else if (!enabled && m_EnableHookRan) {
        m_EnableHookRan = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Without an active, enabled owner the routine is dropped unstarted and the caller gets a
    // default handle.
    if (!IsActiveAndEnabled()) {
        return {};
    }
    Runtime& runtime = GetRuntime();
    return runtime.Routines().Start(std::move(routine), this, runtime.GetTime().FrameCount());
}

void Component::StopRoutine(RoutineHandle& handle) {
    GetRuntime().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    GetRuntime().Routines().StopOwnedBy(*this);
}

} // namespace Engine
