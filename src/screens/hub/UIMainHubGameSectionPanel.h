#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/data/Fields.h"
#include "toolkit/events/Event.h"
#include "ui/carousel/UICarouselMenuItem.h"

namespace Engine {
class Object;
}

namespace Orvel {

class UIAdvertisingBox;
class UIButton;

/// The hub's game page: play the next level, the level menu, hard mode, settings and the calendar, and the
/// button of the free no-ads offer, which opens by itself once a day. Its buttons only raise events.
class UIMainHubGameSectionPanel : public UICarouselMenuItem {
public:
    static constexpr std::string_view MaxLevelReachedKey = "max_level_reached_{0}";
    static constexpr std::string_view LastNoAdsDisplayDayKey = "last_no_ads_display_date_key";
    static constexpr std::string_view LastCalendarDisplayDayKey = "last_calendar_display_date_key";

    ZarnTools::Event<> OnCustomGamePressed;
    /// Nothing listens.
    ZarnTools::Event<> OnChallengeModePressed;
    ZarnTools::Event<> OnSettingsPressed;
    ZarnTools::Event<> OnCustomGameLevelsMenuPressed;
    ZarnTools::Event<> OnCalendarPressed;
    ZarnTools::Event<> OnHardModePressed;

    void DescribeFields(Engine::Fields& fields) override;

    /// Binds the buttons (once, however often it runs), sets what they show and opens the day's offer.
    void Initialize() override;
    void SetButtonsInteractable(bool interactable);
    void SetButtonsTrigger(std::string_view trigger);

    /// Whether the player has come far enough for the calendar and the offer button.
    static bool HasProgressForOffers();
    /// The advert box of the page, or null.
    UIAdvertisingBox* GetAdvertisingBox() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Bind(const Engine::Handle<UIButton>& button, ZarnTools::Event<>& event);
    void Unbind();
    void HandleNoAdsPressed();
    void UpdatePlayLabel();
    static bool IsCalendarRewardWaiting();

    Engine::Handle<UIButton> m_NoAdsButton;
    Engine::Handle<UIButton> m_CustomGameButton;
    Engine::Handle<UIButton> m_LevelsMenuButton;
    Engine::Handle<UIButton> m_ChallengeModeButton;
    Engine::Handle<UIButton> m_HardModeButton;
    Engine::Handle<UIButton> m_SettingsButton;
    Engine::Handle<UIButton> m_CalendarButton;
    Engine::Handle<Engine::Object> m_CalendarAwaitingRewardIcon;
    Engine::Handle<UIAdvertisingBox> m_AdvertisingBox;

    struct ClickListener {
        Engine::Handle<UIButton> button;
        Engine::Signal<>::ConnectionId id = 0;
    };
    std::vector<ClickListener> m_ClickListeners;
    bool m_ListensToLanguage = false;
};

} // namespace Orvel
