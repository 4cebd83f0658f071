/*
 * Holds the first scene until a readiness flag is set or a frame limit runs out, then settles the
 * player's consent and leaves the scene. OnCreate starts the check, whose callback sets a shared
 * atomic that OnUpdate polls; InitializeAfterServices then does its work once. From there control
 * either waits for the start button or replays the stored answers, and both routes pass through
 * GrantPermissions before SwitchToGlobalScene. The ServiceLinks entries used here may be null, in
 * which case that report or setting is skipped.
 */
#include "services/consent/ConsentLogic.h"

#include <charconv>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "platform/analytics/Analytics.h"
#include "platform/log/Log.h"
#include "platform/store/PreferenceStore.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsReporter.h"
#include "services/consent/ConsentSlider.h"
#include "services/core/ServiceLinks.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel {
namespace ConsentFlow {

const char* YesNo(bool value) {
    return value ? "True" : "False";
}

bool StoredFlag(std::string_view key) {
    return ZarnTools::SaveManager::Get().LoadBool(key);
}

} // namespace ConsentFlow

void ConsentLogic::DescribeFields(Engine::Fields& fields) {
    fields.Required("consentNoticeCanvas", consentNoticeCanvas);
    fields.Required("personalizedAdsSlider", personalizedAdsSlider);
    fields.Required("supportAndAnalyticsSlider", supportAndAnalyticsSlider);
    fields.Required("areYouAdultSlider", areYouAdultSlider);
    fields.Required("startGameButton", startGameButton);
    fields.Optional("TickTimeout", TickTimeout);
}

void ConsentLogic::OnCreate() {
    Platform::AnalyticsService* service = ServiceLinks::Get().analyticsService;
    // Without a service the flag stays false, so OnUpdate moves on only by using up its frame
    // limit.
    if (service == nullptr) {
        return;
    }
    // The pointer is captured by value instead of through `this`, so the callback never reads the
    // component's own memory.
    service->CheckReadiness([ready = m_ServicesReady](int status) {
        if (status == Platform::AnalyticsService::STATUS_AVAILABLE) {
            Log::Info("The online services are ready");
            ready->store(true);
        } else {
            Log::Error("Dependency error: {0}", status);
        }
    });
}

void ConsentLogic::OnUpdate() {
    if (m_Initializing) {
        return;
    }
    if (!m_ServicesReady->load()) {
        // Counts updates, not seconds. With a limit of 600, updates 1 to 600 return here and
        // update 601 goes on; a limit of 0 goes on at the first update.
        ++m_ServicesCheckTick;
        if (m_ServicesCheckTick <= TickTimeout) {
            return;
        }
    }
    InitializeAfterServices();
}

void ConsentLogic::InitializeAfterServices() {
    if (m_Initializing) {
        return;
    }
    // Nothing in this class clears the flag again, so the click handler is connected once and
    // OnUpdate stays idle from now on.
    m_Initializing = true;
    if (Engine::Button* start = startGameButton.Get()) {
        start->OnClick.Connect(*this, [this] { DefaultDialog_Completed(); });
    }
    DisplayConsentIfNeeded();
}

bool ConsentLogic::IsConsentShown() const {
    const Platform::PreferenceStore* store = ZarnTools::SaveManager::Get().GetStore();
    // A missing store reads as "not shown", so the player is asked again instead of being taken to
    // have answered.
    return store != nullptr && store->GetInt(WAS_CONSENT_SHOWN_KEY, 0) == 1;
}

void ConsentLogic::DisplayConsentIfNeeded() {
    if (!IsConsentShown()) {
        DisplayConsent();
        return;
    }
    // The saved values were already combined with the age answer, so passing them through again
    // changes nothing: saved false, false, false comes out the same.
    GrantPermissions(ConsentFlow::StoredFlag(WAS_PERSONALIZED_ADS_ALLOWED),
                     ConsentFlow::StoredFlag(WAS_ANALYTICS_ALLOWED), ConsentFlow::StoredFlag(IS_OVER_SIXTEEN));
    // Counted only on this route, so the run in which the player accepts the dialog is not a
    // return.
    IncreaseReturnCounter();
    SwitchToGlobalScene();
}

void ConsentLogic::DisplayConsent() {
    if (AnalyticsReporter* analytics = ServiceLinks::Get().analytics) {
        analytics->LogConsentShown();
    }
    if (Engine::Object* canvas = consentNoticeCanvas.Get()) {
        canvas->SetActive(true);
    }
}

void ConsentLogic::GrantPermissions(bool adsPersonalizationAllowed, bool analyticsAllowed, bool isOverSixteen) {
    // Both permissions also need the age answer: true, true, false is applied and saved as false,
    // false, false.
    const bool ads = adsPersonalizationAllowed && isOverSixteen;
    const bool analytics = analyticsAllowed && isOverSixteen;
    AdsManager::Instance().SetDataPrivacy(ads);
    const ServiceLinks& links = ServiceLinks::Get();
    if (links.engineAnalytics != nullptr) {
        // This setter takes the limit, not the permission, hence the negation.
        links.engineAnalytics->SetLimitUserTracking(!analytics);
    }
    auto& save = ZarnTools::SaveManager::Get();
    // The combined values are saved, while the log line below prints the answers as given, so the
    // two can differ when the age answer is no.
    save.SaveBool(WAS_PERSONALIZED_ADS_ALLOWED, ads);
    save.SaveBool(WAS_ANALYTICS_ALLOWED, analytics);
    save.SaveBool(IS_OVER_SIXTEEN, isOverSixteen);
    if (links.analyticsService != nullptr) {
        links.analyticsService->SetCollectionEnabled(analytics);
    }
    Log::Info("Granted permissions ads: {0} analytics: {1} adult: {2}", ConsentFlow::YesNo(adsPersonalizationAllowed),
              ConsentFlow::YesNo(analyticsAllowed), ConsentFlow::YesNo(isOverSixteen));
}

void ConsentLogic::DefaultDialog_Completed() {
    Log::Info("The consent dialog was accepted");
    const auto answer = [](const Engine::Handle<ConsentSlider>& slider) {
        const ConsentSlider* s = slider.Get();
        return s == nullptr || s->IsEnabled();
    };
    // The answers are applied before the acceptance is reported, so that report already falls
    // under the collection setting just chosen.
    GrantPermissions(answer(personalizedAdsSlider), answer(supportAndAnalyticsSlider), answer(areYouAdultSlider));
    if (AnalyticsReporter* analytics = ServiceLinks::Get().analytics) {
        analytics->LogConsentAccepted();
    }
    // Written after the answers are saved, because a later run that finds this key set reads them
    // back without asking.
    ZarnTools::SaveManager::Get().SaveBool(WAS_CONSENT_SHOWN_KEY, true);
    SwitchToGlobalScene();
}

void ConsentLogic::IncreaseReturnCounter() {
    auto& save = ZarnTools::SaveManager::Get();
    const std::string text = save.LoadString(PLAYER_RETURN_COUNT);
    long long count = 0;
    if (!text.empty()) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
        // The whole text must be one non-negative number. "12" becomes "13", while "12x", "-3" or
        // a number too large for the type restarts the count and gives "1", as empty text does.
        if (error != std::errc() || end != text.data() + text.size() || count < 0) {
            count = 0;
        }
    }
    const std::string next = std::to_string(count + 1);
    save.SaveString(PLAYER_RETURN_COUNT, next);
    if (AnalyticsReporter* analytics = ServiceLinks::Get().analytics) {
        analytics->LogPlayerReturn(next);
    }
}

void ConsentLogic::SwitchToGlobalScene() {
    Engine::Runtime& runtime = GetRuntime();
    // Acts only while the consent scene is the active one; called from any other scene, it neither
    // loads nor unloads.
    if (runtime.ActiveScene().Name() != CONSENT_SCENE) {
        return;
    }
    // Requested before the unload, so the consent scene is not dropped until its successor has
    // been asked for.
    runtime.LoadSceneAdditive(GLOBAL_SCENE);
    runtime.UnloadScene(CONSENT_SCENE);
}

} // namespace Orvel
