/*
 * Builds the process's one app object on demand, wires its managers to each other and to the
 * service links, and runs their start, save and shutdown in a fixed order. The object lives in a
 * static slot, which the registered static reset empties. Service code reaches the managers
 * through ServiceLinks, whose pointers and callbacks refer to members of this object, so they are
 * filled at construction and cleared at destruction. InitializeSubSystems loads saved data and
 * connects the managers; UninitializeSubSystems saves before it takes anything down.
 */
#include "shell/app/OrvelApp.h"

#include "progression/settings/DataVersionUtils.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/core/ServiceLinks.h"
#include "shell/games/OrvelGame.h"
#include "toolkit/core/Statics.h"

namespace Orvel {
namespace OrvelAppState {

std::unique_ptr<OrvelApp>& Slot() {
    static std::unique_ptr<OrvelApp> instance;
    return instance;
}

} // namespace OrvelAppState

OrvelApp& OrvelApp::Instance() {
    CreateInstance();
    return *OrvelAppState::Slot();
}

// The slot is still empty while the constructor runs, so a manager must not call Instance() from
// its own constructor: that would start a second build.
void OrvelApp::CreateInstance() {
    auto& slot = OrvelAppState::Slot();
    if (slot) {
        return;
    }
    ZarnTools::RegisterStaticReset(&OrvelApp::DestroyInstance);
    // Stored only once every manager is built, so that no constructor sees a half-made app object.
    std::unique_ptr<OrvelApp> app(new OrvelApp());
    slot = std::move(app);
}

bool OrvelApp::HasInstance() {
    return OrvelAppState::Slot() != nullptr;
}

void OrvelApp::DestroyInstance() {
    OrvelAppState::Slot().reset();
}

// The progress manager receives this object while it is still being built; the settings and the
// starting data are declared earlier, so both already exist.
OrvelApp::OrvelApp() : m_Settings(&m_FrameRateTarget), m_GameProgressManager(m_Settings, *this, &CountShippedLevels) {
    FillServiceLinks();
    // Read when a rating is considered, so the advert manager is reached only then.
    m_RateAppController.SetLastInterstitialTime(
        [] { return std::optional<Engine::DateTime>(AdsManager::Instance().LastInterstitialAdDateTime()); });
}

OrvelApp::~OrvelApp() {
    ServiceLinks& links = ServiceLinks::Get();
    // Cleared only while they still point at this app, so links that another owner has filled in
    // are kept.
    if (links.analytics == &m_Analytics) {
        links = ServiceLinks{};
    }
}

void OrvelApp::FillServiceLinks() {
    ServiceLinks& links = ServiceLinks::Get();
    links.analytics = &m_Analytics;
    links.countries = &m_CountriesIdentifier;
    links.standardProgress = [this] {
        const GameProgressData* standard = m_GameProgressManager.GetGameProgressData(1);
        return standard != nullptr ? standard->Progress : 0;
    };
    links.vibrationsEnabled = [this] {
        return m_Settings.IsVibrationsEnabled();
    };
    links.settingsChanged = &m_Settings.OnSettingsChanged;
    // Empty without an active game, or when that game has no controller.
    links.currentLevel = [this]() -> std::optional<int> {
        const std::shared_ptr<OrvelGame>& game = m_GameInstancesManager.ActiveGameInstance;
        const OrvelGameController* controller = game ? game->GameController() : nullptr;
        return controller != nullptr ? std::optional<int>(controller->CurrentLevel) : std::nullopt;
    };
}

void OrvelApp::InitializeSubSystems() {
    // The data version is brought in step before the loads below read anything saved.
    DataVersionUtils::SynchronizeDataVersion();
    m_CountriesIdentifier.Initialize();
    m_AchievementManager.Initialize();
    m_GameProgressManager.LoadLocal();
    m_Inventory.SetCurrencyAnalytics(&m_CurrencyAnalytics);
    m_Inventory.LoadLocal();
    m_PlayerProfile.Initialize(m_Inventory, m_GameProgressManager, &m_ProfileAchievements);
    m_AchievementManager.OnAchivementComplete.AddListener(AchievementCompleteListener());
    m_DeviceManager.Initialize();
    m_CalendarManager.LoadLocal();
    // Removing first keeps a repeated start from adding the listener twice, which would report one
    // opened day two times.
    m_CalendarManager.OnDayOpened.RemoveListener(ZarnTools::Callback<int>(&OrvelApp::ReportCalendarDayOpened));
    m_CalendarManager.OnDayOpened.AddListener(ZarnTools::Callback<int>(&OrvelApp::ReportCalendarDayOpened));
    m_NotificationsManager.Initialize();
    m_QualitySettingsManager.Initialize();
    m_Settings.Setup();
    // The quests get their statistic source and reward payer before the gameplay core starts them.
    m_GlobalGameplayCore.QuestsManager().SetStatisticSource(LifetimeStatisticReader());
    m_GlobalGameplayCore.QuestsManager().SetRewardPayer([this](const RewardDefinition& reward) {
        // A paid reward is saved at once instead of waiting for SaveData.
        m_PlayerProfile.ConsumeReward(&reward);
        m_Inventory.SaveLocal();
    });
    m_GlobalGameplayCore.GameNotificationManager().SetAchievementManager(&m_AchievementManager);
    m_GlobalGameplayCore.Initialize();
    m_RenderTextureManager.Initialize();
    m_InAppPurchaseWrapper.PrepareTimedProductsData();
    m_InAppPurchaseWrapper.LoadLocal();
    AdsManager::Instance().Initialize();
    m_Analytics.Initialize();
    m_AvatarManager.Initialize();
    m_AssetBundleDeliveryManager.Initialize();
    m_SkinsManager.Initialize();
}

void OrvelApp::ReportCalendarDayOpened(int day) {
    if (AnalyticsManager* reporter = AnalyticsManager::Get()) {
        reporter->ReportCalendarDayOpened(day);
    }
}

void OrvelApp::SaveData() {
    m_AvatarManager.SaveLocal();
    m_AchievementManager.SaveLocal();
    m_GameProgressManager.SaveLocal();
    m_PlayerProfile.SaveLocal();
    m_Inventory.SaveLocal();
    m_Settings.SaveLocal();
    m_InAppPurchaseWrapper.SaveLocal();
    m_GlobalGameplayCore.SaveLocal();
}

void OrvelApp::UninitializeSubSystems() {
    SaveData();
    m_PlayerProfile.UnInitialize();
    m_CalendarManager.SaveLocal();
    m_AchievementManager.OnAchivementComplete.RemoveListener(AchievementCompleteListener());
    m_AchievementManager.UnInitialize();
    m_GlobalGameplayCore.UnInitialize();
    m_RenderTextureManager.UnInitialize();
    m_CountriesIdentifier.UnInitialize();
    m_AvatarManager.UnInitialize();
    AdsManager::Instance().UnInitialize();
    m_InAppPurchaseWrapper.UnInitialize();
    m_SkinsManager.UnInitialize();
}

std::optional<int> OrvelApp::GetStartingGameId() const {
    return m_GameStartingData ? std::optional<int>(m_GameStartingData->GameID) : std::nullopt;
}

void OrvelApp::SetStartingGame(int gameId, int level) {
    // A fresh object replaces the pointer, so a game instance that shares the earlier data keeps
    // it unchanged.
    m_GameStartingData = std::make_shared<OrvelGameData>(EGameMode::Level, gameId, level, 0);
}

void OrvelApp::HandleAchievementComplete(const Achievement& /*achievement*/) {
    m_PlayerProfile.RecomputeAchievementGoldBonus();
}

// Built anew on each call; adding and removing refer to the same listener because both name this
// object and the same method.
ZarnTools::Callback<Achievement> OrvelApp::AchievementCompleteListener() {
    return ZarnTools::Callback<Achievement>(this, &OrvelApp::HandleAchievementComplete);
}

LifetimeStatistic OrvelApp::LifetimeStatisticReader() {
    // Looks the value up at each call through this app, so the reader must not outlive it.
    return [this](EPlayerStatisticType type) {
        return m_PlayerProfile.PlayerStatistics.GetStatistic(type).LifetimeValue;
    };
}

} // namespace Orvel
