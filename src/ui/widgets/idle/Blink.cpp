/*
 * Flips the object's active state on a timer driven by the time service's event rather than by the
 * component's own update, so Tick can bring the object back after switching it off.
 */
#include "ui/widgets/idle/Blink.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "toolkit/time/TimeManagement.h"

namespace Orvel {

void Blink::DescribeFields(Engine::Fields& fields) {
    fields.Optional("Frequency", Frequency);
    fields.Optional("IsBlinking", IsBlinking);
    fields.Optional("VisibleTime", VisibleTime);
    fields.Optional("InVisibleTime", InVisibleTime);
}

void Blink::OnStart() {
    TimeManagement::Get().TimeDependantUpdate.AddListener(ZarnTools::Callback<>(this, &Blink::Tick));
    m_Listening = true;
}

void Blink::OnDestroy() {
    if (m_Listening) {
        TimeManagement::Get().TimeDependantUpdate.RemoveListener(ZarnTools::Callback<>(this, &Blink::Tick));
    }
}

void Blink::StartBlink() {
    m_TotalTime = 0;
    m_ShiftTime = Frequency > MIN_FREQUENCY ? 1 / Frequency : 1;
    IsBlinking = true;
}

void Blink::StopBlink() {
    // A blink can end in its hidden phase, which would leave the object off.
    GetObject().SetActive(true);
    IsBlinking = false;
}

void Blink::Tick() {
    if (!IsBlinking) {
        return;
    }
    m_TotalTime += GetRuntime().GetTime().DeltaTime();
    Engine::Object& object = GetObject();
    // The count restarts from zero at each switch and drops the overshoot: with a limit of 0.5, a
    // count of 0.52 hides the object and the next phase starts at 0, not 0.02.
    if (object.IsActiveSelf() && m_TotalTime > VisibleTime) {
        object.SetActive(false);
        m_TotalTime = 0;
    } else if (!object.IsActiveSelf() && m_TotalTime > InVisibleTime) {
        object.SetActive(true);
        m_TotalTime = 0;
    }
}

} // namespace Orvel
