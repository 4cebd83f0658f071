/*
 * Starts a tween of the panel's anchored y towards the requested height and replaces a tween still
 * running.
 */
#include "ui/widgets/idle/DropdownAnimation.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace Orvel {

void DropdownAnimation::DescribeFields(Engine::Fields& fields) {
    fields.Optional("HiddenHeight", m_HiddenHeight);
    fields.Optional("ShownHeight", m_ShownHeight);
    fields.Optional("Duration", m_Duration);
}

void DropdownAnimation::SlideTo(float height) {
    auto* rect = GetObject().GetComponent<Engine::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    // Two tweens would both write y, so a Show during a Hide has to end the earlier one.
    if (Engine::Tween* running = m_Tween.Get()) {
        running->Kill();
    }
    const Engine::Handle<Engine::RectTransform> target(rect);
    // The getter supplies the current y, so a reversed slide goes on from where the panel is. The
    // setter rereads x at each step and leaves sideways placement alone.
    m_Tween =
        Engine::Handle<Engine::Tween>(GetRuntime()
                                          .Tweens()
                                          .To<float>([target] { return target->AnchoredPosition().y; },
                                                     [target](const float& y) {
                                                         target->SetAnchoredPosition({target->AnchoredPosition().x, y});
                                                     },
                                                     height, m_Duration)
                                          .SetTarget(*rect));
}

} // namespace Orvel
