/*
 * Checks when the game asks for a store review and how a patch note popup is shown and finished.
 * Review calls return operations that the test completes itself, and a frame of the runtime then
 * lets the controller go on, so each waiting step can be seen. The patch note test uses the shared
 * manager with a popup that reports its own closing, as a nested call.
 */
#include <gtest/gtest.h>

#include "ProgressionTestWorld.h"
#include "platform/log/Log.h"
#include "progression/rate/PatchNotesManager.h"
#include "progression/rate/RateAppController.h"
#include "progression/time/GameClock.h"

namespace Orvel {
namespace {

/// A review service whose calls end when the test says, with or without an error.
struct ScriptedReview final : IReviewService {
    // Each request makes a new operation, kept here so that the test can complete it later.
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override {
        ++requests;
        request = std::make_shared<ReviewOperation>();
        return request;
    }
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewOperation& from) override {
        // The launch must be given the very operation that the request returned, so addresses are
        // compared.
        EXPECT_EQ(&from, request.get());
        ++launches;
        launch = std::make_shared<ReviewOperation>();
        return launch;
    }
    int requests = 0;
    int launches = 0;
    std::shared_ptr<ReviewOperation> request;
    std::shared_ptr<ReviewOperation> launch;
};

class RatePromptTest : public ::testing::Test {
protected:
    // The controller keeps a pointer to review. Members are destroyed in reverse order, so review,
    // declared first, outlives it.
    RatePromptTest() { controller.SetReviewService(&review); }
    void Frame() { world.runtime.Step(1.0f / 60); }

    ProgressionTesting::World world;
    ScriptedReview review;
    RateAppController controller;
};

TEST_F(RatePromptTest, OnlyEveryFifteenthLevelAndOnlyOnce) {
    for (int level : {14, 16, 29, 1}) {
        controller.ShowRatePanel(level);
    }
    EXPECT_EQ(review.requests, 0);
    controller.ShowRatePanel(15);
    EXPECT_EQ(review.requests, 1);
    // The operation has not been completed yet, so the flag is set on asking. That is why level
    // 30, also a multiple of 15, asks nothing.
    EXPECT_EQ(world.Stored(RateAppController::USER_RATED), "1") << "stored whatever the review's outcome";
    controller.ShowRatePanel(30);
    EXPECT_EQ(review.requests, 1);
    controller.ClearAllSavedData();
    EXPECT_EQ(world.Stored(RateAppController::USER_RATED), "0");
}

TEST_F(RatePromptTest, NotRightAfterAnInterstitialAdvert) {
    // 4 seconds after the advert is too soon; 7 seconds later it is 11 and the prompt may come.
    // The refused call must not set the rated flag, or the second one would ask nothing.
    std::optional<Engine::DateTime> last = GameClock().UtcNow() - Engine::TimeSpan::FromSeconds(4);
    controller.SetLastInterstitialTime([&] { return last; });
    controller.ShowRatePanel(15);
    EXPECT_EQ(review.requests, 0);
    world.Pass(Engine::TimeSpan::FromSeconds(7));
    controller.ShowRatePanel(15);
    EXPECT_EQ(review.requests, 1);
}

TEST_F(RatePromptTest, TheReviewWaitsForEachCallAndLogsItsErrors) {
    const struct {
        bool requestFails;
        bool launchFails;
        int launches;
        const char* error;
    } cases[] = {
        {false, false, 1, nullptr},
        {true, false, 0, "Error in in-app review (RequestReviewFlow method)"},
        {false, true, 1, "Error with in-app review (LaunchReviewFlow method)"},
    };
    for (const auto& c : cases) {
        // The case before has set this flag, which would stop the prompt from asking again.
        world.store.DeleteKey(RateAppController::USER_RATED);
        review.launches = 0;
        Log::Capture capture;
        controller.ShowRatePanel(45);
        Frame();
        EXPECT_EQ(review.launches, 0) << "the launch waits for the request";
        review.request->Complete(c.requestFails);
        Frame();
        EXPECT_EQ(review.launches, c.launches);
        // After a failed request there is no new launch, and review.launch still holds the
        // operation of the case before.
        if (c.launches > 0) {
            review.launch->Complete(c.launchFails);
            Frame();
        }
        EXPECT_EQ(capture.Count(Log::Level::Error), c.error ? 1 : 0);
        if (c.error) {
            EXPECT_TRUE(capture.Contains(c.error));
        }
    }
}

struct NotePopup final : IPatchNotePopup {
    void Open(const PatchNoteDefinition& note) override { opened.push_back(note.TitleKey); }
    // Closing reports back to the manager, so an answer leads to HandlePopupClosed while
    // HandlePopupResult is still running.
    void Close() override {
        ++closed;
        PatchNotesManager::Instance().HandlePopupClosed();
    }
    std::vector<std::string> opened;
    int closed = 0;
};

TEST(PatchNotes, OnlyTheLastPushedNoteShowsAndFinishesOnce) {
    ProgressionTesting::World world;
    PatchNotesManager& notes = PatchNotesManager::Instance();
    NotePopup popup;
    notes.SetPopup(&popup);
    int processed = 0;
    notes.OnPatchNotesProcessed.AddListener(ZarnTools::Callback<>::Lambda(&processed, [&] { ++processed; }));
    // Two notes are pushed before processing; the second replaces the first, which is never
    // opened.
    notes.PushPatchNote({"first_title", "first_description"});
    notes.PushPatchNote({"patch_notes_title", "patch_notes_description"});
    notes.ProcessPatchNotes();
    EXPECT_EQ(popup.opened, (std::vector<std::string>{"patch_notes_title"}));
    notes.HandlePopupResult();
    EXPECT_EQ(popup.closed, 1);
    EXPECT_EQ(processed, 1) << "the close that the answer causes finishes nothing more";
    EXPECT_FALSE(notes.HasPatchNoteWaiting());

    notes.PushPatchNote({"again", "again"});
    notes.ProcessPatchNotes();
    // The other way to finish: the popup is closed without an answer, and this too counts once and
    // clears the waiting note.
    notes.HandlePopupClosed();
    EXPECT_EQ(processed, 2);
    EXPECT_FALSE(notes.HasPatchNoteWaiting());
}

} // namespace
} // namespace Orvel
