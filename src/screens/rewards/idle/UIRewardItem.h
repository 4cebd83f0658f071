#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "progression/inventory/RewardDefinition.h"
#include "ui/panels/UIBehaviour.h"

namespace Engine {
class Animator;
class Image;
class RectTransform;
} // namespace Engine

namespace Orvel {

class CurrencyIconsRegistry;
class Fade;

/// One reward of the calendar's reward panel: a question mark first, which bursts to reveal the reward's icon.
class UIRewardItem : public UIBehaviour {
public:
    using Done = std::function<void()>;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize(const RewardDefinition& reward);
    /// Fades the item in, then runs `onDone` and shows the question mark.
    void Show(bool immediate, Done onDone);
    void ShowQuestionMark(bool immediate, Done onDone);
    /// Closes the question mark, bursts, and shows the reward's icon.
    void ShowReward(bool immediate, Done onDone);
    void Hide(bool immediate);

protected:
    void OnCreate() override;

private:
    Engine::Handle<Engine::Image> m_RewardIcon;
    Engine::Handle<Engine::Animator> m_QuestionmarkIconAnimator;
    Engine::Handle<Fade> m_QuestionmarkIconFade;
    Engine::Handle<CurrencyIconsRegistry> m_CurrencyIconsRegistry;
    Engine::Handle<Engine::RectTransform> m_VFXRoot;
    Engine::TemplateName m_ExplosionEffect;
};

} // namespace Orvel
