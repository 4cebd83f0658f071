/*
 * Polls on every update whether the dragged handle is over this object's collider and reports its
 * action once per entry. OnUpdate compares the overlap with the previous one, and Select runs when
 * it turns true. Letting go of the handle counts as leaving, so the next drag onto the target
 * selects again.
 */
#include "ui/widgets/idle/BonusActionButtonSelector.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "platform/log/Log.h"
#include "ui/icons/IconRegistry.h"
#include "ui/widgets/idle/BonusActionButton.h"

namespace Orvel {

void BonusActionButtonSelector::DescribeFields(Engine::Fields& fields) {
    fields.Required("Handle", m_Handle);
    fields.Optional("Collider", m_Collider);
    fields.Optional("Effect", m_Effect);
}

void BonusActionButtonSelector::OnUpdate() {
    // The collider field is optional; while it is empty, the one on this object is used.
    if (m_Collider.IsEmpty()) {
        m_Collider = Engine::Handle<Engine::Collider2D>(GetObject().GetComponent<Engine::Collider2D>());
    }
    const BonusActionButton* handle = m_Handle.Get();
    const Engine::Collider2D* own = m_Collider.Get();
    if (handle == nullptr || own == nullptr) {
        return;
    }
    // The handle's collider counts as its centre, which is where the finger holds it.
    const Engine::Vec3 at = handle->GetObject().WorldPosition();
    const bool overlapping = handle->IsDragged() && own->OverlapPoint({at.x, at.y});
    if (overlapping && !m_Overlapping) {
        Select(handle->Action());
    }
    m_Overlapping = overlapping;
}

void BonusActionButtonSelector::Select(EBonusAction action) {
    Log::Info("Bonus action selected : {}", EnumValueName(action));
    if (Engine::Object* effect = m_Effect.Get()) {
        effect->SetActive(true);
        // The effect can be destroyed during the delay, so the callback holds a handle and looks
        // it up again.
        const Engine::Handle<Engine::Object> target(effect);
        GetRuntime().Tweens().Delay(EFFECT_SECONDS, [target] {
            if (Engine::Object* shown = target.Get()) {
                shown->SetActive(false);
            }
        });
    }
    OnBonusActionSelected.Invoke(action);
}

} // namespace Orvel
