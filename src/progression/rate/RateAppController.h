#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/values/DateTime.h"
#include "progression/rate/ReviewService.h"

namespace Orvel {

/// Invites a store rating through the in-app review flow on every fifteenth level loaded, once per installation,
/// and not right after an interstitial advert.
class RateAppController {
public:
    static constexpr std::string_view USER_RATED = "user_rated";
    /// Seconds that must have passed since the last interstitial advert.
    static constexpr double SECONDS_AFTER_INTERSTITIAL = 10.0;

    /// When the last interstitial advert was shown, or nothing when none was.
    using LastInterstitialTime = std::function<std::optional<Engine::DateTime>()>;

    /// The prompt is considered on level numbers that are multiples of this.
    int levelRateReminder = 15;

    /// Without a review service of its own, the controller answers as a store without the feature.
    void SetReviewService(IReviewService* review) { m_Review = review; }
    void SetLastInterstitialTime(LastInterstitialTime source) { m_LastInterstitial = std::move(source); }

    /// The listener of the running game's level-loaded event.
    void ShowRatePanel(int levelID);
    void ClearAllSavedData();

    void Initialize() {}
    void UnInitialize() {}
    void LoadLocal() {}
    void SaveLocal() {}

private:
    bool HasInterstitialPassed() const;
    IReviewService& Review() { return m_Review != nullptr ? *m_Review : m_Storeless; }
    static Engine::Routine ReviewRoutine(IReviewService& review);

    StorelessReviewService m_Storeless;
    IReviewService* m_Review = nullptr;
    LastInterstitialTime m_LastInterstitial;
};

} // namespace Orvel
