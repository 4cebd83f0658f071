#pragma once

#include <string_view>

#include "engine/data/Fields.h"
#include "engine/values/BigInt.h"
#include "screens/rewards/UIRewardPanel.h"

namespace Orvel {

/// The gold reward of calendar days, the wheel of fortune and the rewarded-video shop: the reward panel with a
/// second row for a bonus and the icons of both prizes.
class UIGoldRewardPanel : public UIRewardPanel {
public:
    void DescribeFields(Engine::Fields& fields) override;

    void SetButtonLabels() override { SetClaimLabel(CLAIM_KEY); }
    /// Shows the bonus row with `format` filled with `amount`.
    void SetBonusText(std::string_view format, std::string_view amount);
    void SetStandardRewardIcon(const Engine::SpriteName& sprite);
    void SetBonusRewardIcon(const Engine::SpriteName& sprite);

private:
    Engine::Handle<Engine::Object> m_BonusRoot;
    Engine::Handle<UILabel> m_BonusLabel;
    Engine::Handle<Engine::Image> m_BonusRewardIcon;
    Engine::Handle<Engine::Image> m_StandardRewardIcon;
};

/// The reward of a finished quest: the scroll shows the quest's decoration, and the double offer pulses.
class UIOrvelQuestRewardPanel : public UIRewardPanel {
public:
    /// The quest's decoration icon and the amount of its currency reward.
    void SetUpEarnedRewardInfo(const Engine::SpriteName& questIcon, const Engine::BigInt& rewardAmount);
};

/// The advert case's gold: the reward panel without the double offer.
class UIRewardPanelCaseAdd : public UIRewardPanel {
protected:
    void OnStart() override;
};

} // namespace Orvel
