/*
 * Asks for an in-app review at regular levels, once per player, and not right after an
 * interstitial. `ShowRatePanel` makes the checks, starts the review as a routine on the UI manager
 * and sets the saved mark without waiting for the result.
 */
#include "progression/rate/RateAppController.h"

#include "platform/log/Log.h"
#include "progression/time/GameClock.h"
#include "toolkit/save/SaveManager.h"
#include "ui/panels/UIManager.h"

namespace Orvel {
namespace RateAppText {
constexpr std::string_view RATED = "1";
constexpr std::string_view NOT_RATED = "0";

// The waiting condition holds a share of the operation, which keeps it alive until it is done.
Engine::Wait::Awaiter UntilDone(std::shared_ptr<ReviewOperation> operation) {
    return Engine::Wait::Until([operation = std::move(operation)] { return operation->IsDone(); });
}
} // namespace RateAppText

void RateAppController::ShowRatePanel(int levelID) {
    // With a reminder of 5, levels 5 and 10 pass and 7 does not; zero or less turns the request
    // off and avoids a remainder by zero.
    if (levelRateReminder <= 0 || levelID % levelRateReminder != 0) {
        return;
    }
    auto& save = ZarnTools::SaveManager::Get();
    if (save.LoadString(USER_RATED) == RateAppText::RATED) {
        return;
    }
    if (!HasInterstitialPassed()) {
        return;
    }
    if (UIManager* host = UIManager::Instance()) {
        host->StartRoutine(ReviewRoutine(Review()));
    } else {
        Log::Warning("No UI manager to run the in-app review on");
    }
    save.SaveString(USER_RATED, RateAppText::RATED);
}

void RateAppController::ClearAllSavedData() {
    ZarnTools::SaveManager::Get().SaveString(USER_RATED, RateAppText::NOT_RATED);
}

bool RateAppController::HasInterstitialPassed() const {
    const std::optional<Engine::DateTime> last = m_LastInterstitial ? m_LastInterstitial() : std::nullopt;
    // With no source set or no interstitial recorded, the wait counts as over; exactly
    // `SECONDS_AFTER_INTERSTITIAL` is still too soon.
    return !last || (GameClock().UtcNow() - *last).TotalSeconds() > SECONDS_AFTER_INTERSTITIAL;
}

// `review` is held by reference across the waits, so the service must outlive the routine.
Engine::Routine RateAppController::ReviewRoutine(IReviewService& review) {
    const std::shared_ptr<ReviewOperation> request = review.RequestReviewFlow();
    co_await RateAppText::UntilDone(request);
    if (request->HasError()) {
        Log::Error("Error in in-app review (RequestReviewFlow method)");
        co_return;
    }
    // The launch needs the finished request, hence the wait and the error check before it.
    const std::shared_ptr<ReviewOperation> launch = review.LaunchReviewFlow(*request);
    co_await RateAppText::UntilDone(launch);
    if (launch->HasError()) {
        Log::Error("Error with in-app review (LaunchReviewFlow method)");
    }
}

} // namespace Orvel
