#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"

namespace Engine {
class Animator;
}

namespace Orvel {

/// Lets a button's animation play only on a first start, only after it, or always; otherwise the animator stands
/// still.
class ButtonAnimationStateController : public Engine::Component {
public:
    enum class EAnimationCondition { Always = 0, BeforeFirstStart = 1, AfterFirstStart = 2 };

    void DescribeFields(Engine::Fields& fields) override;

    bool IsConditionMet() const;

protected:
    void OnStart() override;

private:
    Engine::Handle<Engine::Animator> m_Animator;
    EAnimationCondition m_AnimationMode = EAnimationCondition::Always;
};

} // namespace Orvel

template <> struct Engine::EnumNames<Orvel::ButtonAnimationStateController::EAnimationCondition> {
    using Condition = Orvel::ButtonAnimationStateController::EAnimationCondition;
    static constexpr std::array<std::pair<std::string_view, Condition>, 3> Names{{
        {"Always", Condition::Always},
        {"BeforeFirstStart", Condition::BeforeFirstStart},
        {"AfterFirstStart", Condition::AfterFirstStart},
    }};
};
