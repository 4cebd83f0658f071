/*
 * Gives the service tests an engine whose time and storage they control, and fakes that record
 * calls in memory. A test hands FakeMediation or RecordingAnalytics to the code under test, sets
 * their public flags to steer the answers and reads the recorded calls and counters afterwards.
 * ServicesFixture sets up the process-wide state before the test body and takes it down after it,
 * so that SaveManager does not keep pointing to a destroyed store.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "platform/analytics/Analytics.h"
#include "platform/clock/VirtualClock.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "services/ads/AdMediation.h"
#include "toolkit/core/Statics.h"
#include "toolkit/save/SaveManager.h"

namespace ServicesTests {

/// 2026-03-10 12:00:00 UTC.
constexpr std::int64_t NOON_UTC_MICROS = 1773144000LL * 1000000;
// 64 bits wide, so products stay in range: three hours are 3 * 3600 * 1000000 = 10800000000, more
// than 32 bits hold.
constexpr std::int64_t MICROS_PER_SECOND = 1000000;

/// A mediation service that records what it is asked and answers as told.
class FakeMediation final : public Orvel::AdMediation {
public:
    void SetClientSideCallbacks(bool) override { calls.push_back("callbacks"); }
    void ValidateIntegration() override { calls.push_back("validate"); }
    void Init(std::string_view appKey) override { calls.push_back("init " + std::string(appKey)); }
    // Arguments become part of the recorded text, here "consent 1" or "consent 0", so a test can
    // compare both the values and the order of calls.
    void SetConsent(bool consent) override { calls.push_back(std::string("consent ") + (consent ? "1" : "0")); }
    void SetMetaData(std::string_view key, std::string_view value) override {
        calls.push_back("meta " + std::string(key) + "=" + std::string(value));
    }
    bool IsRewardedVideoAvailable() const override { return rewardedAvailable; }
    void LoadRewardedVideo() override { calls.push_back("load rewarded"); }
    // Showing is counted apart: it adds nothing to calls and raises no reward or closing by
    // itself.
    void ShowRewardedVideo() override { ++rewardedShown; }
    bool IsInterstitialReady() const override { return interstitialReady; }
    void LoadInterstitial() override { calls.push_back("load interstitial"); }
    void ShowInterstitial() override { ++interstitialsShown; }
    void LoadBanner(Orvel::BannerPosition) override { calls.push_back("load banner"); }
    void DisplayBanner() override { ++bannersShown; }
    void HideBanner() override { ++bannersHidden; }
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }

    bool rewardedAvailable = true;
    bool interstitialReady = true;
    int rewardedShown = 0;
    int interstitialsShown = 0;
    int bannersShown = 0;
    int bannersHidden = 0;
    std::vector<std::string> calls;
};

/// Both analytics services in memory: what each one recorded, under the same switches as the real ones.
class RecordingAnalytics final : public Platform::AnalyticsService, public Platform::EngineAnalytics {
public:
    void LogEvent(std::string_view name, const std::vector<Platform::AnalyticsValue>& parameters = {}) override {
        // An event refused here leaves lastParameters as it was, so those belong to the last event
        // recorded, not the last one asked for.
        if (collecting) {
            events.emplace_back(name);
            lastParameters = parameters;
        }
    }
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    bool IsCollectionEnabled() const override { return collecting; }
    // Answers before it returns, with whatever readiness holds at that moment.
    void CheckReadiness(std::function<void(int)> done) override { done(readiness); }
    void CustomEvent(std::string_view name, const std::vector<Platform::AnalyticsValue>& values = {}) override {
        if (!limited) {
            custom.emplace_back(name);
            lastValues = values;
        }
    }
    void SetLimitUserTracking(bool value) override { limited = value; }
    bool IsUserTrackingLimited() const override { return limited; }

    bool collecting = true;
    bool limited = false;
    int readiness = STATUS_AVAILABLE;
    std::vector<std::string> events;
    std::vector<std::string> custom;
    std::vector<Platform::AnalyticsValue> lastParameters;
    std::vector<Platform::AnalyticsValue> lastValues;
};

/// A fresh engine on a virtual clock and a store in memory, with the process state reset around each test.
class ServicesFixture : public ::testing::Test {
protected:
    ServicesFixture() {
        // Comes before the runtime is made and the store is set, so the reset cannot undo either.
        ZarnTools::ResetStatics();
        clock.Set(NOON_UTC_MICROS);
        runtime = std::make_unique<Engine::Runtime>();
        runtime->SetClock(&clock);
        ZarnTools::SaveManager::Get().SetStore(&store);
    }
    ~ServicesFixture() override {
        // The runtime goes first, while the store and the clock it was given still exist.
        // SaveManager outlives the fixture, so its pointer is cleared before the store member is
        // destroyed.
        runtime.reset();
        ZarnTools::ResetStatics();
        ZarnTools::SaveManager::Get().SetStore(nullptr);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime->Step(1.0f / 60);
        }
    }

    Platform::VirtualClock clock;
    Platform::MemoryPreferenceStore store;
    std::unique_ptr<Engine::Runtime> runtime;
};

} // namespace ServicesTests
