#pragma once

#include <memory>
#include <optional>

#include "progression/achievements/AchievementManager.h"
#include "progression/achievements/StatisticSource.h"
#include "progression/avatar/AvatarManager.h"
#include "progression/calendar/CalendarManager.h"
#include "progression/inventory/Inventory.h"
#include "progression/profile/PlayerProfile.h"
#include "progression/progress/GameProgressManager.h"
#include "progression/progress/IGameStartingData.h"
#include "progression/rate/RateAppController.h"
#include "progression/settings/Settings.h"
#include "progression/skins/SkinsManager.h"
#include "progression/timed/InAppPurchaseWrapper.h"
#include "services/analytics/AnalyticsReporter.h"
#include "services/country/CountriesIdentifier.h"
#include "services/device/AssetBundleDeliveryManager.h"
#include "services/device/NotificationsManager.h"
#include "services/network/NetworkManager.h"
#include "shell/app/AppLinks.h"
#include "shell/app/RenderTextureManager.h"
#include "shell/core/GameplayCore.h"
#include "shell/games/GameData.h"
#include "shell/games/GameInstancesManager.h"
#include "shell/games/QuestEventFollower.h"
#include "toolkit/device/DeviceManager.h"
#include "toolkit/quality/QualitySettingsManager.h"

namespace Engine {
class Object;
}

namespace Orvel {

/// The one app object of the process: it owns every long-lived manager and the next game's starting data, and
/// fixes the order in which the managers are built, started, saved and shut down.
class OrvelApp final : public IGameStartingData {
public:
    /// The app object, built on first use; it goes when the process state is reset with the engine.
    static OrvelApp& Instance();
    static void CreateInstance();
    static bool HasInstance();

    ~OrvelApp() override;
    OrvelApp(const OrvelApp&) = delete;
    OrvelApp& operator=(const OrvelApp&) = delete;

    /// Starts every manager, once, in the order in which they depend on each other.
    void InitializeSubSystems();
    /// Saves, then shuts the managers down.
    void UninitializeSubSystems();
    /// Each manager writes its own key.
    void SaveData();

    /// The next game's data, shared with the game instance that plays it; none until the progress load.
    const std::shared_ptr<AGameData>& GameStartingData() const { return m_GameStartingData; }
    void SetGameStartingData(std::shared_ptr<AGameData> data) { m_GameStartingData = std::move(data); }
    /// The starting data's game id; the standard game without starting data.
    int SelectedGame() const { return m_GameStartingData ? m_GameStartingData->GameID : 1; }
    std::optional<int> GetStartingGameId() const override;
    void SetStartingGame(int gameId, int level) override;

    Engine::Object* GetGameSceneManager() const { return m_GameSceneManager; }
    void SetGameSceneManager(Engine::Object* sceneManager) { m_GameSceneManager = sceneManager; }

    /// The lifetime value of a player statistic, for the achievement conditions.
    LifetimeStatistic LifetimeStatisticReader();

    Orvel::PlayerProfile& GetPlayerProfile() { return m_PlayerProfile; }
    Orvel::Inventory& GetInventory() { return m_Inventory; }
    Orvel::Settings& GetSettings() { return m_Settings; }
    Orvel::NetworkManager& GetNetworkManager() { return m_NetworkManager; }
    Orvel::CalendarManager& GetCalendarManager() { return m_CalendarManager; }
    Orvel::GameProgressManager& GetGameProgressManager() { return m_GameProgressManager; }
    Orvel::AchievementManager& GetAchievementManager() { return m_AchievementManager; }
    ZarnTools::DeviceManager& GetDeviceManager() { return m_DeviceManager; }
    Orvel::GameInstancesManager& GetGameInstancesManager() { return m_GameInstancesManager; }
    Orvel::RenderTextureManager& GetRenderTextureManager() { return m_RenderTextureManager; }
    Orvel::GameplayCore& GetGlobalGameplayCore() { return m_GlobalGameplayCore; }
    Orvel::QualitySettingsManager& GetQualitySettingsManager() { return m_QualitySettingsManager; }
    Orvel::AnalyticsReporter& GetAnalytics() { return m_Analytics; }
    Orvel::AvatarManager& GetAvatarManager() { return m_AvatarManager; }
    Orvel::NotificationsManager& GetNotificationsManager() { return m_NotificationsManager; }
    ZarnTools::InAppPurchaseWrapper& GetInAppPurchaseWrapper() { return m_InAppPurchaseWrapper; }
    Orvel::RateAppController& GetRateAppController() { return m_RateAppController; }
    Orvel::CountriesIdentifier& GetCountriesIdentifier() { return m_CountriesIdentifier; }
    Orvel::AssetBundleDeliveryManager& GetAssetBundleDeliveryManager() { return m_AssetBundleDeliveryManager; }
    Orvel::SkinsManager& GetSkinsManager() { return m_SkinsManager; }

private:
    OrvelApp();
    static void DestroyInstance();
    void FillServiceLinks();
    void HandleAchievementComplete(const Achievement& achievement);
    ZarnTools::Callback<Achievement> AchievementCompleteListener();
    /// Tells the engine's analytics of a claimed calendar day, when its reporter runs.
    static void ReportCalendarDayOpened(int day);

    // The settings are built on the frame-rate link, so it comes first.
    RunningFrameRateTarget m_FrameRateTarget;

    Orvel::PlayerProfile m_PlayerProfile;
    Orvel::Inventory m_Inventory;
    Orvel::Settings m_Settings;
    std::shared_ptr<AGameData> m_GameStartingData;
    Orvel::NetworkManager m_NetworkManager;
    Orvel::CalendarManager m_CalendarManager;
    Orvel::GameProgressManager m_GameProgressManager;
    Orvel::AchievementManager m_AchievementManager;
    ZarnTools::DeviceManager m_DeviceManager;
    Orvel::GameInstancesManager m_GameInstancesManager;
    Engine::Object* m_GameSceneManager = nullptr;
    Orvel::RenderTextureManager m_RenderTextureManager;
    Orvel::GameplayCore m_GlobalGameplayCore;
    Orvel::QualitySettingsManager m_QualitySettingsManager;
    Orvel::AnalyticsReporter m_Analytics;
    Orvel::AvatarManager m_AvatarManager;
    Orvel::NotificationsManager m_NotificationsManager;
    ZarnTools::InAppPurchaseWrapper m_InAppPurchaseWrapper;
    Orvel::RateAppController m_RateAppController;
    Orvel::CountriesIdentifier m_CountriesIdentifier;
    Orvel::AssetBundleDeliveryManager m_AssetBundleDeliveryManager;
    Orvel::SkinsManager m_SkinsManager;
    // The adapters over managers come last, once those exist.
    AchievementsOfProfile m_ProfileAchievements{m_AchievementManager};
    CurrencyAnalyticsLink m_CurrencyAnalytics{m_Analytics};
    QuestEventFollower m_QuestEvents{m_GameInstancesManager};
};

} // namespace Orvel
