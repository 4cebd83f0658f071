#include <gtest/gtest.h>

#include <deque>

#include "game/screens/MireldaStage.h"
#include "puzzle/praise/MessagePraiseManager.h"
#include "screens/praise/UIMessageSmallerMirelda.h"
#include "screens/tutorial/UITutorialDialog.h"
#include "toolkit/time/TimeManagement.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/panels/UIManager.h"

namespace MireldaTests {
namespace {

using Orvel::MessagePraiseManager;
using Orvel::PanelID;

constexpr const char* DIALOG_TEXT = "Content/MessageBox/Bubble/Text";
constexpr const char* SHORT_TEXT = "Frame/Window/Banner";

/// A won level's praise with the chance draws given in order, counting the level completions it asks for.
class PraiseTest : public ::testing::Test {
protected:
    PraiseTest()
        : praise([this](int min, int max) {
              EXPECT_FALSE(draws.empty()) << "a draw more than the test planned";
              const int value = draws.empty() ? max : draws.front();
              if (!draws.empty()) {
                  draws.pop_front();
              }
              EXPECT_GE(value, min);
              EXPECT_LE(value, max);
              return value;
          }) {
        praise.Initalize([this] { ++completions; }, true);
    }
    ~PraiseTest() override { praise.UnInitalize(); }

    void Win(std::deque<int> planned) {
        draws = std::move(planned);
        praise.TryShowMessage();
        EXPECT_TRUE(draws.empty()) << "draws left over";
    }
    static std::string KeyAt(Orvel::UIPanel* panel, const char* path) {
        return panel->GetObject().Find(path)->GetComponent<Orvel::UILabel>()->GetLocalizationKey();
    }
    static void Press(Orvel::UIPanel* panel, const char* path) {
        panel->GetObject().Find(path)->GetComponent<Orvel::UIButton>()->Click();
    }

    MireldaStage stage;
    std::deque<int> draws;
    int completions = 0;
    MessagePraiseManager praise;
};

// The first draw decides whether a message shows (20 of 0..100), the second whether it is the short one (80),
// the third which words; without a message the controller completes at once, so nothing runs here.
TEST_F(PraiseTest, TheDrawsChooseNoMessageTheShortOneOrTheFullOne) {
    struct Case {
        std::deque<int> draws;
        const char* shortKey;
        const char* fullKey;
    };
    const std::vector<Case> cases{{{21}, nullptr, nullptr},
                                  {{100}, nullptr, nullptr},
                                  {{0, 80, 3}, "praise_shortened_message_4", nullptr},
                                  {{20, 81, 7}, nullptr, "praise_message_8"},
                                  {{20, 100, 0}, nullptr, "praise_message_1"}};
    for (const Case& c : cases) {
        Win(c.draws);
        Orvel::UIMessageSmallerMirelda* small = praise.GetUIMessageSmallerMirelda();
        Orvel::UITutorialDialog* dialog = praise.GetUITutorialDialog();
        ASSERT_EQ(small != nullptr, c.shortKey != nullptr) << c.draws.front();
        ASSERT_EQ(dialog != nullptr, c.fullKey != nullptr) << c.draws.front();
        if (small != nullptr) {
            EXPECT_EQ(KeyAt(small, SHORT_TEXT), c.shortKey);
            EXPECT_TRUE(small->CheckIsShowingMessage());
        }
        if (dialog != nullptr) {
            EXPECT_EQ(KeyAt(dialog, DIALOG_TEXT), c.fullKey);
            EXPECT_TRUE(dialog->GetMessageBoxVisibility());
        }
        EXPECT_EQ(completions, 0);
        praise.Clear();
    }
}

// The short cheer goes on by itself after 2 s and the full message after 5 s, of time that runs: not while the
// time service is paused.
TEST_F(PraiseTest, AMessageGoesOnByItselfOnlyWhileTimeRuns) {
    struct Case {
        std::deque<int> draws;
        float seconds;
    };
    for (const Case& c : std::vector<Case>{{{0, 0, 1}, 2}, {{0, 100, 1}, 5}}) {
        completions = 0;
        Win(c.draws);
        Orvel::TimeManagement::Get().SetPauseState(true);
        stage.Seconds(8);
        EXPECT_EQ(completions, 0) << c.seconds;
        Orvel::TimeManagement::Get().SetPauseState(false);
        stage.Seconds(c.seconds - 0.2f);
        EXPECT_EQ(completions, 0) << c.seconds;
        stage.Seconds(0.4f);
        EXPECT_EQ(completions, 1) << c.seconds;
        stage.Seconds(8);
        EXPECT_EQ(completions, 1) << "the level completes once";
        EXPECT_EQ(praise.GetUITutorialDialog(), nullptr);
        EXPECT_EQ(praise.GetUIMessageSmallerMirelda(), nullptr);
    }
}

// A tap ends a message once; the dialog is initialised at every praise, which must not make one tap two; and a
// dialog left open by an earlier praise, its message hidden, does not keep the next win from praising.
TEST_F(PraiseTest, ATapGoesOnOnceAndTheNextWinMayPraiseAgain) {
    Win({0, 100, 4});
    Orvel::UITutorialDialog* dialog = praise.GetUITutorialDialog();
    ASSERT_NE(dialog, nullptr);
    stage.Frames(2);
    Press(dialog, "TouchBlocker");
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(dialog->GetMessageBoxVisibility());

    Win({0, 100, 1});
    ASSERT_EQ(praise.GetUITutorialDialog(), dialog) << "the open dialog is used again";
    EXPECT_EQ(KeyAt(dialog, DIALOG_TEXT), "praise_message_2");
    stage.Frames(2);
    Press(dialog, "TouchBlocker");
    EXPECT_EQ(completions, 2);

    Win({0, 0, 0});
    Orvel::UIMessageSmallerMirelda* small = praise.GetUIMessageSmallerMirelda();
    ASSERT_NE(small, nullptr);
    stage.Frames(2);
    Press(small, "ContinueButton");
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(small->CheckIsShowingMessage());
    stage.Seconds(3);
    EXPECT_EQ(completions, 3) << "the tap stopped the timer";
}

TEST_F(PraiseTest, NoPraiseWhileATutorialTalks) {
    auto* tutorial = stage.Manager().CreatePanel<Orvel::UITutorialDialog>(PanelID::TutorialDialog);
    ASSERT_NE(tutorial, nullptr);
    tutorial->Initialize();
    tutorial->Show();
    tutorial->SetTextKey("tutorial_welcome");
    stage.Frames(1);
    Win({0});
    EXPECT_EQ(praise.GetUITutorialDialog(), nullptr);
    EXPECT_EQ(KeyAt(tutorial, DIALOG_TEXT), "tutorial_welcome");
    stage.Seconds(6);
    EXPECT_EQ(completions, 0);
}

TEST_F(PraiseTest, LeavingTheLevelClosesTheShortCheer) {
    Win({0, 0, 2});
    stage.Frames(1);
    praise.UnInitalize();
    stage.Frames(1);
    EXPECT_EQ(stage.Manager().GetPanel(PanelID::MessageSmallerMirelda), nullptr);
    stage.Seconds(3);
    EXPECT_EQ(completions, 0);
}

} // namespace
} // namespace MireldaTests
