#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "progression/items/EBonusAction.h"
#include "toolkit/events/Event.h"

namespace Engine {
class Collider2D;
class Object;
} // namespace Engine

namespace Orvel {

class BonusActionButton;

/// A target for a bonus action handle: when the handle's collider comes over its own, it logs the action, shows its
/// effect for a moment and tells its listeners.
class BonusActionButtonSelector : public Engine::Component {
public:
    static constexpr float EFFECT_SECONDS = 0.33f;

    ZarnTools::Event<EBonusAction> OnBonusActionSelected;

    void DescribeFields(Engine::Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    void Select(EBonusAction action);

    Engine::Handle<BonusActionButton> m_Handle;
    Engine::Handle<Engine::Collider2D> m_Collider;
    Engine::Handle<Engine::Object> m_Effect;
    bool m_Overlapping = false;
};

} // namespace Orvel
