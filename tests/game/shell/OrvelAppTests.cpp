/*
 * Follows the app singleton from creation through start-up and saving to shutdown, against the
 * test assets and a preference store in memory. Creating it loads nothing; InitializeSubSystems
 * reads the store and connects the managers, and the tests then look for the effects in the
 * managers, the store and ServiceLinks. The singleton, the save facade and ServiceLinks are global
 * state, so the fixture resets the statics when each test ends.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/data/AssetPaths.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "services/ads/AdsManager.h"
#include "services/core/ServiceLinks.h"
#include "services/remote/RemoteConfig.h"
#include "shell/app/OrvelApp.h"
#include "toolkit/core/Statics.h"
#include "toolkit/core/ToolkitServices.h"
#include "toolkit/save/SaveManager.h"
#include "ui/panels/UIManager.h"

namespace Orvel {
namespace {

/// The test levels hold three standard levels.
constexpr std::size_t TEST_STANDARD_LEVELS = 3;

/// The engine's side of the frame-rate choices, as the session registers it.
struct RecordedFrameRates final : IFrameRateTarget {
    void SetTargetFrameRate(int framesPerSecond) override { rates.push_back(framesPerSecond); }
    void SetVSyncCount(int /*count*/) override {}
    std::vector<int> rates;
};

/// A runtime with the test assets and a store behind the save facade; the app object goes with the statics.
class OrvelAppTest : public ::testing::Test {
protected:
    OrvelAppTest() {
        paths.AddRoot(ORVEL_TEST_DATA);
        services.Paths = &paths;
        runtime.AddSystem(services);
        runtime.SetService<IFrameRateTarget>(&frameRates);
        ZarnTools::SaveManager::Get().SetStore(&store);
    }
    // Runs before the members are destroyed, so the facade lets go of the store while it still
    // exists.
    ~OrvelAppTest() override { ZarnTools::SaveManager::Get().SetStore(nullptr); }

    // Start-up reads the store, so a test that needs saved values must write them before calling
    // this. The enabled games are set before InitializeSubSystems as well, which limits the run to
    // the standard game.
    OrvelApp& StartedApp() {
        OrvelApp& app = OrvelApp::Instance();
        app.GetSettings().EnabledGames = {GameType::OrvelStandard};
        // The consent scene's remote configuration is there before the start-up in the game.
        AdsManager::Instance().SetRemoteConfig(std::make_shared<RemoteConfig>());
        app.InitializeSubSystems();
        return app;
    }

    // Members are destroyed in reverse order, so as the first one this resets the statics last,
    // after the runtime, the services and the store are gone. Moving it down would change that
    // order.
    struct StaticsReset {
        ~StaticsReset() { ZarnTools::ResetStatics(); }
    } statics;
    Platform::MemoryPreferenceStore store;
    Engine::AssetPaths paths;
    ZarnTools::ToolkitServices services;
    RecordedFrameRates frameRates;
    Engine::Runtime runtime;
};

TEST_F(OrvelAppTest, ConstructionBuildsEveryManagerAndLoadsNothing) {
    EXPECT_FALSE(OrvelApp::HasInstance());
    OrvelApp& app = OrvelApp::Instance();
    OrvelApp::CreateInstance();
    EXPECT_EQ(&OrvelApp::Instance(), &app) << "a second creation does nothing";
    EXPECT_FALSE(app.GameStartingData());
    EXPECT_EQ(app.SelectedGame(), 1);
    EXPECT_TRUE(app.GetGameProgressManager().GetGamesProgress().empty());
    EXPECT_TRUE(app.GetInventory().Currencies().empty());
    EXPECT_EQ(app.GetGameSceneManager(), nullptr);
    EXPECT_TRUE(store.Keys().empty()) << "nothing is saved before the start-up";
    EXPECT_EQ(ServiceLinks::Get().analytics, &app.GetAnalytics());
    EXPECT_EQ(ServiceLinks::Get().settingsChanged, &app.GetSettings().OnSettingsChanged);
    app.GetSettings().UseUIAspectFit = false;
    EXPECT_FALSE(UIManager::UseUIAspectFit()) << "the panels follow the app's settings";

    // The flag was set to false on the old app, so the true below shows that the panels no longer
    // read its settings. The app reference dangles from here on. The fixture resets the statics
    // once more at its end, so a second reset has to work too.
    ZarnTools::ResetStatics();
    EXPECT_FALSE(OrvelApp::HasInstance()) << "the app object goes with the engine";
    EXPECT_EQ(ServiceLinks::Get().analytics, nullptr);
    EXPECT_TRUE(UIManager::UseUIAspectFit()) << "without the app object the default holds";
}

TEST_F(OrvelAppTest, StartUpLoadsProgressAndInventoryAndWiresTheProfile) {
    // Must be in the store before StartedApp, which loads it. The max_amount of 0 does not cut the
    // amount down: the 75 arrives whole.
    store.SetString(Inventory::INVENTORY_DEFINITION_KEY,
                    R"({"currenciesDef":{"currencies":[{"uid":1,"amount":"75","max_amount":"0"}]}})");
    OrvelApp& app = StartedApp();

    ASSERT_TRUE(app.GameStartingData()) << "the progress load hands over the starting game";
    EXPECT_EQ(app.SelectedGame(), 1);
    const GameProgressData* standard = app.GetGameProgressManager().GetGameProgressData(1);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->LevelsProgress.size(), TEST_STANDARD_LEVELS) << "fitted to the shipped level list";
    EXPECT_EQ(app.GetInventory().GetCurrencyAmount(ECurrencyType::Gold), 75);

    app.GetGameProgressManager().SetLevelComplete(1, 0, 3, 100);
    const Achievement* levels = app.GetAchievementManager().GetAchievement(EAchivement::LevelCompleted);
    ASSERT_NE(levels, nullptr) << "the profile feeds completions to the achievements";
    EXPECT_EQ(levels->Tier, 1);
    app.GetInventory().AddCurrency(ECurrencyType::Gold, 25);
    const Achievement* gold = app.GetAchievementManager().GetAchievement(EAchivement::GoldEarned);
    ASSERT_NE(gold, nullptr);
    // The tier is 25, the amount just added, and not the new balance of 75 + 25 = 100: gold that
    // came from the save does not count as earned.
    EXPECT_EQ(gold->Tier, 25);
    EXPECT_EQ(ServiceLinks::Get().standardProgress(), standard->Progress);
    // Compares the whole list, so start-up has to set the rate exactly once; a repeated call would
    // add a second entry and fail here.
    EXPECT_EQ(frameRates.rates, (std::vector{IFrameRateTarget::PLATFORM_DEFAULT_FRAME_RATE}))
        << "the settings reach the running engine";
}

TEST_F(OrvelAppTest, SaveDataWritesEveryKey) {
    OrvelApp& app = StartedApp();
    // Start-up may already have written some keys. Clearing the store first means that a key found
    // below was written by SaveData.
    for (const std::string& key : store.Keys()) {
        store.DeleteKey(key);
    }
    app.SaveData();
    for (std::string_view key :
         {AvatarManager::EDITOR_AVATAR_STAFF_KEY, AvatarManager::EDITOR_AVATAR_WEARING_KEY,
          AchievementManager::ACHIEVEMENTS_KEY, GameProgressManager::PLAYER_GAMES_PROGRESS,
          PlayerProfile::UNIT_FORMATTER_FORMAT, PlayerStatistics::STATISTICS, Inventory::INVENTORY_DEFINITION_KEY,
          Settings::VIBRATIONS_ENABLED, ZarnTools::InAppPurchaseWrapper::INAPP_PURCHASE_SAVE_KEY}) {
        EXPECT_TRUE(store.HasKey(key)) << key;
    }
    EXPECT_FALSE(store.HasKey(CalendarManager::CalendarSaveData)) << "the calendar saves itself";
}

TEST_F(OrvelAppTest, ShutdownSavesBeforeTheManagersStop) {
    OrvelApp& app = StartedApp();
    // Removed so that finding the key at the end proves that it was written after this point.
    store.DeleteKey(CalendarManager::CalendarSaveData);
    app.GetInventory().AddCurrency(ECurrencyType::Gold, 40);
    const Engine::BigInt gold = app.GetInventory().GetCurrencyAmount(ECurrencyType::Gold);
    app.UninitializeSubSystems();

    // A separate Inventory shares no memory with the app's one, so the matching amount has to come
    // through the store.
    Inventory reloaded;
    reloaded.LoadLocal();
    EXPECT_EQ(reloaded.GetCurrencyAmount(ECurrencyType::Gold), gold);
    EXPECT_TRUE(store.HasKey(CalendarManager::CalendarSaveData));
}

} // namespace
} // namespace Orvel
