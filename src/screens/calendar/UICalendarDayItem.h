#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "progression/calendar/CalendarManager.h"
#include "toolkit/events/Event.h"
#include "ui/panels/DelayedShowBehaviour.h"
#include "ui/panels/PanelID.h"

namespace Engine {
class Image;
class Object;
} // namespace Engine

namespace Orvel {

class UIButton;
class UILabel;
class UIGoldRewardPanel;
class CurrencyIconsRegistry;

/// One day cell of the calendar: its number, its gold, and how it stands (opened with a tick, locked, or today's),
/// with the brighter look of every fifth day. It fades in after its show delay.
class UICalendarDayItem : public DelayedShowBehaviour {
public:
    /// Raised with the cell when its claim starts.
    ZarnTools::Event<UICalendarDayItem&> OnClicked;

    /// A cell waits transparent for its turn to fade in.
    UICalendarDayItem() { m_HideUntilShown = true; }

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize(const CalendarDayData& day);
    /// Starts the claim of this cell; the calendar carries it out.
    void ShowDailyRewardPanel();
    /// Marks the day opened and opens the gold reward panel with its amount; false when nothing was claimed.
    bool ClaimReward();
    std::string GetRewardAmount();
    const CalendarDayData& GetCalendarDayData() const { return m_CalendarDayData; }

protected:
    void OnDestroy() override;

private:
    void MakeSpecial(bool special);
    void SetTextColor(const Engine::Color& color);
    void HandleButtonClicked();
    void StopListeningToButton();
    void OpenRewardPanel();
    void HandleRewardPanelClosed(PanelID id);

    Engine::Handle<UIButton> m_Button;
    Engine::Handle<UILabel> m_DayNumLabel;
    Engine::Handle<Engine::Image> m_RewardIcon;
    Engine::Handle<UILabel> m_RewardAmount;
    Engine::Color m_ActiveFontColor = Engine::Color::White();
    Engine::Color m_InactiveFontColor = Engine::Color::White();
    Engine::Color m_ActiveSpecialColor = Engine::Color::White();
    Engine::Color m_InactiveSpecialColor = Engine::Color::White();
    Engine::SpriteName m_OpenedDaySprite;
    Engine::SpriteName m_InactiveDaySprite;
    Engine::SpriteName m_SpecialOpenDaySprite;
    Engine::SpriteName m_SpecialInactiveDaySprite;
    Engine::Handle<Engine::Image> m_BackgroundImage;
    Engine::Handle<Engine::Object> m_CollectedTick;
    Engine::Handle<Engine::Object> m_LockImage;
    /// The light behind today's cell.
    Engine::Handle<Engine::Object> m_CurrentDayGlow;
    Engine::Handle<CurrencyIconsRegistry> m_CurrencyIconsRegistry;
    CalendarDayData m_CalendarDayData;
    bool m_HasDay = false;
    Engine::Handle<UIGoldRewardPanel> m_CalendarRewardPanel;
    std::uint64_t m_ClickListener = 0;
    bool m_Claimed = false;
};

} // namespace Orvel
