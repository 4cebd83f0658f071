#pragma once

#include <memory>
#include <string_view>

#include "progression/progress/GameType.h"
#include "toolkit/events/Event.h"

namespace Orvel {

class PayPerPlayData;

// What the hub's states need of the screens that are still to be made: each view names the operations and events
// of one screen (or family of screens) that a state calls or listens to, and the screen offers it by deriving from
// it. The states hold the screens that exist by their own classes.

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

/// The carousel's rewarded-video shop page, which its state only holds.
class RvShopPageView {
public:
    virtual ~RvShopPageView() = default;
};

/// The carousel's profile page, whose highscores button takes the hub to the highscore list.
class ProfilePageView {
public:
    virtual ~ProfilePageView() = default;

    ZarnTools::Event<> OnHighscoresPressed;
};

/// The avatar editor (`AvatarEditor`) as the profile's name widget follows it: a saved name, and the editor
/// closing.
class AvatarEditorView {
public:
    virtual ~AvatarEditorView() = default;

    ZarnTools::Event<> OnUsernameUpdate;
    ZarnTools::Event<> OnCloseEditor;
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
    /// Rows of one page of the list.
    static constexpr int PAGE_ITEM_COUNT = 21;

    virtual ~HighscoreView() = default;

    ZarnTools::Event<> OnClosePressed;
    GameType m_CurrentGamePageSection = GameType::OrvelStandard;

    virtual void Initialize(GameType section) = 0;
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
