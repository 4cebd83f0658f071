#include <gtest/gtest.h>

#include <optional>

#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/HubScreensStage.h"
#include "screens/hub/UIChallengeSelectionPanel.h"
#include "screens/hub/UIMainHubGameSectionPanel.h"
#include "ui/carousel/MenuCarouselMechanics.h"
#include "ui/carousel/UICarouselMenuItem.h"
#include "ui/controls/UIButton.h"

namespace HubScreensTests {
namespace {

using Orvel::EMainHubSelection;
using Orvel::EPlayerActionType;

class HubNavigation : public HubStage {
protected:
    void Press(const char* section) {
        Engine::Object* object = hub->GetObject().Find(std::string("Bar/Sections/") + section);
        ASSERT_NE(object, nullptr) << section;
        object->GetComponent<Orvel::UIButton>()->OnClick.Invoke();
    }
    float StripX() {
        return carousel->GetObject()
            .Find("Carousel/Strip")
            ->GetComponent<Engine::RectTransform>()
            ->AnchoredPosition()
            .x;
    }
    float HighlightX() {
        return hub->GetObject().Find("Bar/Highlight")->GetComponent<Engine::RectTransform>()->AnchoredPosition().x;
    }
    /// The sections whose pages are active now.
    std::vector<EMainHubSelection> ActivePages() {
        std::vector<EMainHubSelection> active;
        for (EMainHubSelection s : {EMainHubSelection::Shop, EMainHubSelection::Challenge, EMainHubSelection::Game,
                                    EMainHubSelection::Quests, EMainHubSelection::Profile}) {
            if (const Orvel::UICarouselMenuItem* page = carousel->GetItem(s);
                page && page->GetObject().IsActiveSelf()) {
                active.push_back(s);
            }
        }
        return active;
    }
};

// A section press raises its event only when another section was highlighted, notifies its action in the order of
// its section (profile twice, game never), and slides the strip and the highlight to it, leaving only its page on.
TEST_F(HubNavigation, SectionPressesRaiseOneEventNotifyTheirActionAndSlideToTheirPage) {
    OpenHub();
    RecordHub();
    EXPECT_EQ(ActivePages(), std::vector<EMainHubSelection>{EMainHubSelection::Game}) << "the hub opens on the game";
    EXPECT_FLOAT_EQ(StripX(), 0);

    struct Case {
        const char* press;
        std::vector<std::string> log;
        EMainHubSelection selection;
        /// Where the strip settles; the sections whose pages are made elsewhere are not looked at.
        std::optional<float> stripX;
    };
    for (const Case& c : std::vector<Case>{
             {"Challenge", {"challenge", "action 115"}, EMainHubSelection::Challenge, 1080},
             {"Challenge", {"action 115"}, EMainHubSelection::Challenge, 1080},
             {"Shop", {"shop", "action 112"}, EMainHubSelection::Shop, std::nullopt},
             {"Profile", {"action 107", "profile", "action 107"}, EMainHubSelection::Profile, std::nullopt},
             {"Quests", {"quests", "action 113"}, EMainHubSelection::Quests, std::nullopt},
             {"Game", {"game"}, EMainHubSelection::Game, 0},
             {"Game", {}, EMainHubSelection::Game, 0}}) {
        log.clear();
        Press(c.press);
        stage.Seconds(0.6f);
        EXPECT_EQ(log, c.log) << c.press;
        EXPECT_EQ(hub->GetCurrentSelection(), c.selection) << c.press;
        if (c.stripX) {
            EXPECT_FLOAT_EQ(StripX(), *c.stripX) << c.press;
        }
        EXPECT_FLOAT_EQ(HighlightX(), hub->HighlightPositionX(c.selection)) << c.press;
    }
    EXPECT_EQ(ActivePages(), std::vector<EMainHubSelection>{EMainHubSelection::Game})
        << "the pages out of view are switched off once the strip has settled";
}

// A locked section does nothing at all, whether it is pressed or swiped to.
TEST_F(HubNavigation, LockedSectionIgnoresPressesAndSwipes) {
    OpenHub();
    RecordHub();
    Actions().ForceSetActionLock(EPlayerActionType::Shop);
    log.clear();
    Press("Shop");
    hub->SetMenuState(EMainHubSelection::Shop);
    stage.Seconds(0.6f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(hub->GetCurrentSelection(), EMainHubSelection::Game);
    EXPECT_FLOAT_EQ(HighlightX(), 0);
}

Engine::PointerEvent HubDragAt(Engine::Vec2 screen) {
    Engine::PointerEvent event;
    event.screenPosition = screen;
    event.position = {screen.x, -screen.y};
    return event;
}

// A swipe longer than 250 pixels goes one page on (right goes back, anything else forward) and tells the hub, which
// selects that section; a shorter one, or any swipe while the challenges are locked, stays.
TEST_F(HubNavigation, SwipesPastTheThresholdTurnOnePage) {
    struct Case {
        const char* name;
        Engine::Vec2 travel;
        bool locked;
        EMainHubSelection expected;
    };
    for (const Case& c : std::vector<Case>{{"short", {-200, 0}, false, EMainHubSelection::Game},
                                           {"left", {-300, 0}, false, EMainHubSelection::Quests},
                                           {"right", {300, 0}, false, EMainHubSelection::Challenge},
                                           {"vertical", {0, 300}, false, EMainHubSelection::Quests},
                                           {"locked", {-300, 0}, true, EMainHubSelection::Game}}) {
        SCOPED_TRACE(c.name);
        OpenHub();
        if (c.locked) {
            Actions().ForceSetActionLock(EPlayerActionType::Challenges);
        }
        Orvel::MenuCarouselMechanics* mechanics = carousel->Carousel();
        const Engine::Vec2 start{540, 900};
        mechanics->OnBeginDrag(HubDragAt(start));
        mechanics->OnDrag(HubDragAt(start + c.travel * 0.5f));
        mechanics->OnEndDrag(HubDragAt(start + c.travel));
        stage.Seconds(0.6f);
        EXPECT_EQ(hub->GetCurrentSelection(), c.expected);
        EXPECT_EQ(mechanics->CurrentIndex(), static_cast<int>(c.expected));
        Actions().ForceSetActionUnLock(EPlayerActionType::Challenges);
        stage.Manager().ClosePanel(Orvel::PanelID::MainHub);
        stage.Frames(1);
        EXPECT_EQ(stage.Manager().GetPanel(Orvel::PanelID::CarouselMainMenu), nullptr)
            << "the hub takes its carousel with it";
    }
}

// The challenge page answers each press once, also after the carousel initialised it again while it was bound.
TEST_F(HubNavigation, ChallengePageRaisesOneEventPerPressAfterEveryInitialisation) {
    OpenHub();
    auto* page = dynamic_cast<Orvel::UIChallengeSelectionPanel*>(carousel->GetItem(EMainHubSelection::Challenge));
    ASSERT_NE(page, nullptr);
    int time = 0;
    page->OnTimeChallengePressed.AddListener(ZarnTools::Callback<>::Lambda(&time, [&] { ++time; }));
    auto* button = page->GetObject().Find("Cards/Time")->GetComponent<Orvel::UIButton>();
    hub->SetSelection(EMainHubSelection::Challenge);
    hub->SetSelection(EMainHubSelection::Challenge);
    stage.Seconds(0.6f);
    button->OnClick.Invoke();
    EXPECT_EQ(time, 1);
    EXPECT_FALSE(button->IsInteractable()) << "a pressed challenge waits for the next initialisation";
    hub->SetSelection(EMainHubSelection::Game);
    stage.Seconds(0.6f);
    hub->SetSelection(EMainHubSelection::Challenge);
    stage.Seconds(0.6f);
    ASSERT_TRUE(button->IsInteractable());
    button->OnClick.Invoke();
    EXPECT_EQ(time, 2);
}

} // namespace
} // namespace HubScreensTests
