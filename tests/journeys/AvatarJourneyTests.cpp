#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "shell/driver/DriveSession.h"

namespace Orvel {
namespace {

/// A player past the hub's tutorial dresses the avatar in the avatar editor, by taps and typing alone.
class AvatarJourney : public ::testing::Test {
protected:
    /// The bookmarks in the editor's order.
    enum class EAvatarPartIndex { SkinTone, Hair, Brow, Eye, Lips, StarBgc, Accessories };

    AvatarJourney() {
        profile = std::filesystem::path(::testing::TempDir()) /
                  ("avatar_journey_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(profile);
    }
    ~AvatarJourney() override {
        driver.reset();
        std::filesystem::remove_all(profile);
    }

    void Start() {
        driver.reset();
        SessionOptions options;
        options.profile = profile;
        options.headless = true;
        options.graphics = false;
        options.audio = false;
        options.virtualNowMicros = 1'773'144'000'000'000;
        options.locale = "en_US";
        auto session = GameSession::Open(options);
        ASSERT_NE(session, nullptr);
        driver = std::make_unique<DriveSession>(std::move(session));
    }

    /// From an empty profile to the hub: the tutorial counts as done, the consent notice is accepted.
    void StartNewPlayer() {
        Start();
        driver->Execute(R"(pref achievements {"achievements":[{"achi":4,"date":null,"tier":1}]})");
        for (int step = 0; step < 200 && Buttons("*", "Play").empty(); ++step) {
            driver->Execute("wait 0.1");
        }
        ASSERT_FALSE(Buttons("*", "Play").empty()) << "the consent notice";
        Tap(Buttons("*", "Play").front());
        WaitForHub();
    }

    void WaitForHub() {
        for (int step = 0; step < 400 && Look()["state"] != "MainHub"; ++step) {
            driver->Execute("wait 0.05");
        }
        ASSERT_EQ(Look()["state"], "MainHub");
        driver->Execute("wait 1");
    }

    /// Taps the first button of that name in the panel once it shows.
    void TapWhenShown(const std::string& panel, const std::string& name) {
        for (int step = 0; step < 60 && Buttons(panel, name).empty(); ++step) {
            driver->Execute("wait 0.1");
        }
        ASSERT_FALSE(Buttons(panel, name).empty()) << name;
        Tap(Buttons(panel, name).front());
    }

    /// The hub's profile button turns to the profile page, whose editor button opens the editor.
    void OpenEditor() {
        TapWhenShown("MainHub", "m_ProfileSectionButton");
        TapWhenShown("*", "m_EditorAvatarBtn");
        driver->Execute("wait 1");
        ASSERT_EQ(Buttons("AvatarEditor", "Bookmark").size(), 7u) << "one bookmark per part";
    }

    nlohmann::json Look() { return nlohmann::json::parse(driver->Execute("look")); }

    /// The buttons of that name in the panel ("*": in any), left to right, row by row.
    std::vector<nlohmann::json> Buttons(const std::string& panel, const std::string& name) {
        std::vector<nlohmann::json> found;
        const nlohmann::json look = Look();
        for (const auto& button : look["buttons"]) {
            if ((panel == "*" || button["panel"] == panel) && button["name"] == name) {
                found.push_back(button);
            }
        }
        std::sort(found.begin(), found.end(),
                  [](const auto& a, const auto& b) { return a["y"] != b["y"] ? a["y"] < b["y"] : a["x"] < b["x"]; });
        return found;
    }

    void Tap(const nlohmann::json& button) {
        driver->Execute("tap " + std::to_string(button["x"].get<int>()) + " " + std::to_string(button["y"].get<int>()));
        driver->Execute("wait 0.5");
    }

    void TapBookmark(EAvatarPartIndex part) {
        Tap(Buttons("AvatarEditor", "Bookmark").at(static_cast<std::size_t>(part)));
    }

    nlohmann::json Pref(const std::string& key) {
        const auto answer = nlohmann::json::parse(driver->Execute("pref " + key));
        return answer["value"].is_null() ? nlohmann::json() : nlohmann::json::parse(answer["value"].get<std::string>());
    }

    std::filesystem::path profile;
    std::unique_ptr<DriveSession> driver;
};

// Hair for gold and an accessory for a video, both tried on, a name typed, confirmed: after a restart both are worn
// and owned, the gold is spent and the name is kept as typed.
TEST_F(AvatarJourney, BoughtAndUnlockedOutfitsAreWornAfterARestart) {
    StartNewPlayer();
    OpenEditor();
    const nlohmann::json kit = Pref("editor_avatar_wearing_key");
    EXPECT_TRUE(kit.is_null()) << "the kit is stored at the first save point";

    TapBookmark(EAvatarPartIndex::Hair);
    const auto gold = Buttons("AvatarEditor", "Gold");
    ASSERT_FALSE(gold.empty());
    Tap(gold.front());
    EXPECT_EQ(Look()["gold"], "25") << "the cheapest hair costs 100 of the 125 a new player has";
    EXPECT_TRUE(Buttons("AvatarEditor", "Gold").size() < gold.size()) << "the bought hair is no longer for sale";

    TapBookmark(EAvatarPartIndex::Accessories);
    // Video outfits come last: the list scrolls to them.
    for (int drag = 0; drag < 4 && Buttons("AvatarEditor", "Advert").empty(); ++drag) {
        driver->Execute("drag 540 1500 540 1000 0.4");
        driver->Execute("wait 1");
    }
    const auto adverts = Buttons("AvatarEditor", "Advert");
    ASSERT_FALSE(adverts.empty());
    Tap(adverts.front());
    EXPECT_EQ(Look()["advert"], "rewarded");
    driver->Execute("wait 3.5");
    EXPECT_TRUE(Look()["advert"].is_null());
    EXPECT_EQ(Buttons("AvatarEditor", "Advert").size(), adverts.size() - 1);

    Tap(Buttons("AvatarEditor", "m_InputUsername").front());
    driver->Execute("type <b>Nyx</b> {0}");
    Tap(Buttons("AvatarEditor", "m_ClaimChangesButton").front());
    driver->Execute("wait 1");
    const auto ok = Buttons("SimplePopup", "m_ConfirmButton");
    ASSERT_EQ(ok.size(), 1u) << "one popup tells the name and the look are saved";
    Tap(ok.front());
    driver->Execute("wait 1");
    const nlohmann::json look = Look();
    EXPECT_EQ(std::count(look["panels"].begin(), look["panels"].end(), "SimplePopup"), 0);
    EXPECT_EQ(std::count(look["panels"].begin(), look["panels"].end(), "AvatarEditor"), 0);
    driver->Execute("quit");

    Start();
    WaitForHub();
    const nlohmann::json worn = Pref("editor_avatar_wearing_key");
    const nlohmann::json owned = Pref("editor_avatar_staff_key");
    ASSERT_TRUE(worn.is_object());
    EXPECT_NE(worn["Hair"]["SpriteItemID"], 50) << "the kit's hair";
    EXPECT_NE(worn["Accessories"]["SpriteItemID"], 68) << "the kit's goggles";
    EXPECT_EQ(worn["Eye"]["SpriteItemID"], 15) << "untouched parts stay";
    for (const char* part : {"Hair", "Accessories"}) {
        EXPECT_NE(std::find(owned.begin(), owned.end(), worn[part]), owned.end()) << part;
    }
    EXPECT_EQ(Look()["gold"], "25");
    EXPECT_EQ(nlohmann::json::parse(driver->Execute("pref username"))["value"], "<b>Nyx</b> {0}");

    // The editor shows the stored name exactly as typed.
    OpenEditor();
    const nlohmann::json labels = Look()["labels"];
    EXPECT_NE(std::find_if(labels.begin(), labels.end(),
                           [](const auto& label) { return label["text"] == "<b>Nyx</b> {0}" && label["fits"]; }),
              labels.end());
}

// Outfits tried on and then left by the close button are not worn, now or after a restart.
TEST_F(AvatarJourney, LeavingWithoutConfirmingChangesNothing) {
    StartNewPlayer();
    driver->Execute("pause");
    driver->Execute("resume");
    const nlohmann::json before = Pref("editor_avatar_wearing_key");
    ASSERT_TRUE(before.is_object());

    OpenEditor();
    TapBookmark(EAvatarPartIndex::Hair);
    const auto choices = Buttons("AvatarEditor", "Use");
    ASSERT_FALSE(choices.empty()) << "the free hair besides the worn one";
    Tap(choices.front());
    TapBookmark(EAvatarPartIndex::SkinTone);
    Tap(Buttons("AvatarEditor", "Use").back());
    Tap(Buttons("AvatarEditor", "m_ExitButton").front());
    driver->Execute("wait 1");
    const nlohmann::json look = Look();
    EXPECT_EQ(std::count(look["panels"].begin(), look["panels"].end(), "AvatarEditor"), 0);
    EXPECT_EQ(std::count(look["panels"].begin(), look["panels"].end(), "SimplePopup"), 0);
    driver->Execute("quit");

    Start();
    WaitForHub();
    EXPECT_EQ(Pref("editor_avatar_wearing_key"), before);
}

} // namespace
} // namespace Orvel
