#pragma once

#include <memory>
#include <string_view>

#include "progression/progress/GameType.h"
#include "toolkit/events/Event.h"
#include "ui/carousel/EMainHubSelection.h"

namespace Engine {
class Component;
}

namespace Orvel {

class PayPerPlayData;

// What the hub's states need of the screens they open: each view names the operations and events of one screen
// (or family of screens) that a state calls or listens to. A screen offers a view by deriving from it.

/// The hub panel (`PanelID::MainHub`) with its bottom bar of five section buttons.
class MainHubView {
public:
    virtual ~MainHubView() = default;

    ZarnTools::Event<> OnGameSectionPressed;
    ZarnTools::Event<> OnChallengeSelectionPressed;
    ZarnTools::Event<> OnAdventCalendarPressed;
    ZarnTools::Event<> OnShopPressed;
    ZarnTools::Event<> OnProfileSectionPressed;
    ZarnTools::Event<> OnQuestsSectionPressed;

    virtual void Initialize() = 0;
    /// Selects a section as if its button had been pressed.
    virtual void SetHandleMenuState(EMainHubSelection selection) = 0;
};

/// The carousel panel (`PanelID::CarouselMainMenu`) that holds the five pages.
class MenuCarouselView {
public:
    virtual ~MenuCarouselView() = default;

    /// Builds the pages.
    virtual void Initialize() = 0;
    /// The page of a section, or null.
    virtual Engine::Component* GetItem(EMainHubSelection selection) = 0;
};

/// The carousel's game page.
class GameSectionView {
public:
    virtual ~GameSectionView() = default;

    ZarnTools::Event<> OnCustomGamePressed;
    ZarnTools::Event<> OnCustomGameLevelsMenuPressed;
    ZarnTools::Event<> OnHardModePressed;
    ZarnTools::Event<> OnSettingsPressed;
    ZarnTools::Event<> OnCalendarPressed;
};

/// The carousel's challenge page.
class ChallengeSelectionView {
public:
    virtual ~ChallengeSelectionView() = default;

    ZarnTools::Event<> OnTimeChallengePressed;
    ZarnTools::Event<> OnTapChallengePressed;
};

/// The carousel's quests page.
class QuestsPageView {
public:
    virtual ~QuestsPageView() = default;

    ZarnTools::Event<> OnBackPressed;
};

/// The carousel's shop page of the premium tier, which the shop state uninitialises when it is left.
class ShopPageView {
public:
    virtual ~ShopPageView() = default;

    virtual void UnInitialize() = 0;
};

/// The carousel's rewarded-video shop page and profile page, which their states only hold.
class RvShopPageView {
public:
    virtual ~RvShopPageView() = default;
};
class ProfilePageView {
public:
    virtual ~ProfilePageView() = default;
};

/// A level menu: the standard one (`LevelMenu`) and those of the two challenges.
class LevelMenuView {
public:
    virtual ~LevelMenuView() = default;

    ZarnTools::Event<> OnBackPressed;
    /// With the pressed level's number.
    ZarnTools::Event<int> OnLevelSelected;

    /// Builds the level buttons from the player's progress.
    virtual void Initialize() = 0;
    /// Reveals the buttons and makes them clickable.
    virtual void ShowLevelButtons() = 0;
};

/// The information popup of a challenge level.
class ChallengeInfoView {
public:
    virtual ~ChallengeInfoView() = default;

    /// Raised when the level is to be played.
    ZarnTools::Event<> OnPlayPressed;
    /// The level shown.
    int m_Level = 0;

    /// From the third level on the play control asks for a rewarded advert first.
    virtual void SetRvState(int level) = 0;
};

/// The time challenge's popup, which shows the time needed for each star.
class TimeChallengeInfoView : public ChallengeInfoView {
public:
    virtual void PrepareRequiredTimeForStars() = 0;
};

/// The tap challenge's popup, which shows the taps allowed for each star.
class TapChallengeInfoView : public ChallengeInfoView {
public:
    virtual void PrepareRequiredTaps() = 0;
};

/// The highscore list (`HighscorePanel`).
class HighscoreView {
public:
    virtual ~HighscoreView() = default;

    ZarnTools::Event<> OnClosePressed;
    GameType m_CurrentGamePageSection = GameType::OrvelStandard;

    virtual void Initialize(GameType section) = 0;
};

/// The settings panel (`Settings`).
class SettingsView {
public:
    virtual ~SettingsView() = default;

    ZarnTools::Event<> OnClosePressed;
};

/// The calendar panel (`Calendar`).
class CalendarView {
public:
    virtual ~CalendarView() = default;

    /// Builds the day cells and labels.
    virtual void Initialize() = 0;
};

/// The unlock popup of a piece of content bought once (`PayPerPlayPanel`).
class PayPerPlayView {
public:
    virtual ~PayPerPlayView() = default;

    ZarnTools::Event<> OnPlayPressed;

    virtual void Initialize(std::shared_ptr<PayPerPlayData> data, std::string_view descriptionKey) = 0;
};

} // namespace Orvel
