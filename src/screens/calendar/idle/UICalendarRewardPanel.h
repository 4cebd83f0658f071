#pragma once

#include <optional>

#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "progression/calendar/CalendarManager.h"
#include "progression/inventory/RewardDefinition.h"
#include "toolkit/events/Event.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class RectTransform;
}

namespace Orvel {

class UIButton;
class UILabel;
class UIRewardItem;
class PopupAnimation;

/// A calendar day's gift shown on its own: the day as title, the gift veiled by a question mark, a button that
/// unveils and grants it, and one that takes the player on.
class UICalendarRewardPanel final : public UIPanel {
public:
    static constexpr std::string_view TITLE_KEY = "calendar_reward_title";
    static constexpr std::string_view DAY_TITLE_KEY = "calendar_day_game_title";
    static constexpr std::string_view DESCRIPTION_KEY = "calendar_reward_description";

    /// Offered to listeners; the panel never raises it.
    ZarnTools::Event<> OnClose;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize(const CalendarDayData& day);
    void Show() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void HandleUnveilPressed(UIButton& button);
    void HandleClaimPressed(UIButton& button);
    void HandleRewardShown();

    Engine::Handle<UILabel> m_TitleLabel;
    Engine::Handle<UILabel> m_RewardDescription;
    Engine::Handle<UIButton> m_ClaimButton;
    Engine::Handle<UIButton> m_UnveilButton;
    Engine::Handle<Engine::RectTransform> m_RewardItemRoot;
    Engine::TemplateName m_RewardItemTemplate;
    Engine::Handle<PopupAnimation> m_PopupAnimation;
    Engine::Handle<UIRewardItem> m_RewardItem;
    std::optional<RewardDefinition> m_Reward;
};

} // namespace Orvel
