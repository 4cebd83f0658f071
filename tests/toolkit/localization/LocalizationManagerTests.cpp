/*
 * Tests the localization manager against text files from the test data, a fake device language and
 * a preference store in memory. Creation picks the language from the stored choice or from the
 * device, so a test sets both before it calls Create. Lookups then go to the loaded texts, and a
 * missing key comes back in brackets. The manager is also reached through a static instance, so
 * several tests follow what happens to it when objects are destroyed or replaced.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/data/AssetPaths.h"
#include "platform/log/Log.h"
#include "toolkit/core/ToolkitServices.h"
#include "toolkit/localization/LocalizationManager.h"
#include "toolkit/support/ToolkitFixture.h"

namespace ToolkitTests {

/// A device set to one language.
class FixedDevice final : public Platform::DeviceInfo {
public:
    // Open to the tests, which change it before they create a manager.
    Platform::SystemLanguage language = Platform::SystemLanguage::English;
    Platform::SystemLanguage GetSystemLanguage() const override { return language; }
    std::string GetRegion() const override { return ""; }
    std::string GetDeviceUniqueId() const override { return "device-1"; }
    std::string GetPlatformName() const override { return "Test"; }
};

class LocalizationTest : public ToolkitFixture {
protected:
    // The services have to be in the runtime before a manager is created, since its creation
    // already needs the paths to find the files and the device to choose a language.
    LocalizationTest() {
        paths.AddRoot(ORVEL_TEST_DATA);
        services.Paths = &paths;
        services.Device = &device;
        runtime->AddSystem(services);
    }

    /// A manager as the global scene holds it, with its files set before its creation hook.
    Orvel::LocalizationManager& Create(std::vector<std::string> files = {"Localization/Interface.tsv"}) {
        Engine::Object& object = runtime->CreateObject("Localization");
        // Wiring stays open until the file list is set. Without it the manager would be created
        // with no files and could load nothing.
        object.BeginWiring();
        auto& manager = object.AddComponent<Orvel::LocalizationManager>();
        std::vector<Engine::TextFileName> assets;
        for (auto& file : files) {
            assets.push_back({std::move(file)});
        }
        manager.SetLanguageAssets(std::move(assets));
        object.FinishWiring();
        return manager;
    }

    Engine::AssetPaths paths;
    FixedDevice device;
    ZarnTools::ToolkitServices services;
};

// The bracketed answer keeps the caller's spelling, while the missed key is noted in lower case:
// "Some_Key" gives "[Some_Key]" and is remembered as "some_key". The key with braces shows that
// they pass through as ordinary characters.
TEST_F(LocalizationTest, LooksUpKeysInAnyCaseAndBracketsMissingOnes) {
    store.SetString("localization", "pl_pl");
    auto& manager = Create();
    struct Case {
        std::string key;
        std::string text;
    };
    const std::vector<Case> cases{
        {"play_button", "Graj"}, {"PLAY_BUTTON", "Graj"}, {"Some_Key", "[Some_Key]"}, {"{0} {", "[{0} {]"}};
    for (const Case& c : cases) {
        EXPECT_EQ(manager.GetLocalizedText(c.key), c.text) << c.key;
    }
    // Only the lookups that fell back are noted, each once, until they are forgotten.
    EXPECT_EQ(manager.MissedKeys(), (std::set<std::string, std::less<>>{"some_key", "{0} {"}));
    manager.ForgetMissedKeys();
    EXPECT_TRUE(manager.MissedKeys().empty());
    manager.ChangeLanguage(Orvel::ELanguage::en_us);
    EXPECT_EQ(manager.GetLocalizedText("quit_description"), "Really quit?\nProgress is saved.");
}

TEST_F(LocalizationTest, FreshInstallationFollowsTheDeviceLanguageAndStoresNothing) {
    struct Case {
        Platform::SystemLanguage device;
        std::string language;
    };
    // German is among the offered languages and is used as it is. French is not, so the manager
    // falls back to en_us.
    for (const Case& c :
         std::vector<Case>{{Platform::SystemLanguage::German, "de_de"}, {Platform::SystemLanguage::French, "en_us"}}) {
        // The fixture resets the statics only around a whole test, so each case repeats that here.
        // The store is set again after the reset, in the same order as in the fixture.
        ZarnTools::ResetStatics();
        ZarnTools::SaveManager::Get().SetStore(&store);
        device.language = c.device;
        auto& manager = Create({"Localization/Interface.tsv", "Localization/Overrides.tsv"});
        EXPECT_EQ(manager.CurrentLanguage(), c.language);
        // HasKey looks at pending values as well, so this also rules out a choice that was written
        // but not yet saved.
        EXPECT_FALSE(store.HasKey("localization"));
        manager.GetObject().Destroy();
        // Destruction takes effect with the next frame, which lets the old manager go before the
        // next case creates its own.
        Frames(1);
    }
}

// No choice is stored here, so the device setting alone selects German.
TEST_F(LocalizationTest, LaterFilesWinForTheCurrentLanguage) {
    device.language = Platform::SystemLanguage::German;
    auto& manager = Create({"Localization/Interface.tsv", "Localization/Overrides.tsv"});
    EXPECT_EQ(manager.GetLocalizedText("quit_title"), "Spiel beenden?");
    EXPECT_EQ(manager.GetLocalizedText("play_button"), "Spielen");
}

TEST_F(LocalizationTest, ChangingLanguageRaisesTheEventAndStoresTheChoice) {
    auto& manager = Create();
    int changes = 0;
    manager.OnLanguageChanged.AddListener(ZarnTools::Callback<>::Lambda(this, [&changes] { ++changes; }));
    manager.ChangeLanguage("ru_ru");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(manager.GetLocalizedText("play_button"), "Играть");
    // Reading the saved values, not the pending ones, proves that the change of language also
    // saves the store.
    EXPECT_EQ(std::get<std::string>(store.Saved().at("localization")), "ru_ru");
    Log::Capture capture;
    // English was loaded at creation because the fake device is set to it. Going back reuses that
    // table and logs so, yet it still counts as a change and raises the event a second time.
    manager.ChangeLanguage("en_us");
    EXPECT_TRUE(capture.Contains("Language already loaded : en_us"));
    EXPECT_EQ(changes, 2);
    // An unlisted code changes neither the counter nor the current language.
    manager.ChangeLanguage("fr_fr");
    EXPECT_EQ(changes, 2) << "a code outside the list is ignored";
    EXPECT_EQ(manager.CurrentLanguage(), "en_us");
    EXPECT_EQ(Orvel::LocalizationManager::GetAvailableLanguagesKeys()[2], "de_de");
    manager.ClearSavedData();
    EXPECT_EQ(std::get<std::string>(store.Saved().at("localization")), "");
}

TEST_F(LocalizationTest, UnusableSetupsAnswerWithBracketedKeys) {
    struct Case {
        std::string stored;
        std::vector<std::string> files;
        std::string error;
    };
    // The first case has no files at all. The second has a file, but no texts for the stored code.
    const std::vector<Case> cases{
        {"", {}, "No language files found for : en_us"},
        {"xx_yy", {"Localization/Interface.tsv"}, "No dictionary found for xx_yy"},
    };
    for (const Case& c : cases) {
        // The stored code must be in place before Create, because the manager chooses its language
        // while it is being created.
        store.SetString("localization", c.stored);
        Log::Capture capture;
        auto& manager = Create(c.files);
        EXPECT_TRUE(capture.Contains(c.error)) << capture.Text();
        EXPECT_EQ(manager.GetLocalizedText("play_button"), "[play_button]");
    }
}

TEST_F(LocalizationTest, InstanceIsCreatedOnDemandAndNoneAfterDestruction) {
    Orvel::LocalizationManager* manager = Orvel::LocalizationManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetObject().Name(), "_LocalizationManager");
    EXPECT_EQ(manager->GetObject().GetScene(), &runtime->PersistentScene());
    EXPECT_EQ(Orvel::LocalizationManager::Instance(), manager);
    // After the object is gone, Instance answers null and does not create a second manager.
    // Callers that may run during shutdown have to expect that.
    manager->GetObject().Destroy();
    Frames(1);
    EXPECT_EQ(Orvel::LocalizationManager::Instance(), nullptr);
}

// The consent scene's manager goes after the global scene's has replaced it: the texts stay with the newer one.
TEST_F(LocalizationTest, ReplacedManagerLeavesTheTextsToItsSuccessor) {
    store.SetString("localization", "pl_pl");
    Orvel::LocalizationManager& first = Create();
    Orvel::LocalizationManager& second = Create();
    EXPECT_EQ(Orvel::LocalizationManager::Instance(), &second);
    // The first manager is no longer the instance, so its destruction must leave both the instance
    // pointer and the shared texts alone. Only when the second one goes does Instance become null.
    first.GetObject().Destroy();
    Frames(1);
    ASSERT_EQ(Orvel::LocalizationManager::Instance(), &second);
    EXPECT_EQ(second.GetLocalizedText("play_button"), "Graj");
    second.GetObject().Destroy();
    Frames(1);
    EXPECT_EQ(Orvel::LocalizationManager::Instance(), nullptr);
}

} // namespace ToolkitTests
