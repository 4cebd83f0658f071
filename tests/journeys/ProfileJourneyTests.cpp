#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/services/LoopbackServer.h"
#include "journeys/Journey.h"
#include "progression/achievements/StatisticSource.h"
#include "progression/profile/PlayerStatisticsExtentions.h"
#include "shell/app/OrvelApp.h"

namespace Orvel {
namespace {

/// A player past the hub's tutorial, played through the driver on a profile of its own.
class ProfileJourney : public Journey {
protected:
    /// Opens the game; the first time, `prepare` stores values before the first frame and the consent is accepted.
    void Start(const std::vector<std::pair<std::string, std::string>>& prepare = {}) {
        const bool first = !m_Started;
        m_Started = true;
        JourneyStart start;
        if (first) {
            start.prepare.push_back(PAST_TUTORIAL);
            for (const auto& [key, value] : prepare) {
                start.prepare.push_back("pref " + key + " " + value);
            }
        }
        ASSERT_TRUE(Open(start));
        if (first) {
            ASSERT_TRUE(Choose("", "Play", 20)) << "the consent notice";
        }
        ASSERT_TRUE(WaitFor([](const nlohmann::json& look) { return look["state"] == "MainHub"; }, 20));
        Wait(1);
    }

    /// Runs the game a tenth of a second at a time until `done` holds, at most `seconds` of game time. Real time
    /// passes too, for answers of the network.
    template <class Done> bool WaitFor(Done done, double seconds) {
        for (int step = 0; step < seconds * 10; ++step) {
            if (done(Look())) {
                return true;
            }
            Wait(0.1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done(Look());
    }
    /// Taps the button once it shows, and gives the screen a moment to answer.
    bool Choose(const std::string& panel, const std::string& name, double seconds = 5) {
        nlohmann::json button;
        WaitFor(
            [&](const nlohmann::json& look) {
                button = FindButton(look, panel, name);
                return !button.is_null();
            },
            seconds);
        if (button.is_null()) {
            ADD_FAILURE() << "no button " << panel << " " << name;
            return false;
        }
        Tap(button);
        Wait(0.6);
        return true;
    }
    /// The `index`-th button of that name on a panel, top to bottom and left to right.
    bool TapNth(const std::string& panel, const std::string& name, std::size_t index) {
        std::vector<nlohmann::json> found;
        WaitFor(
            [&](const nlohmann::json& look) {
                found = Buttons(look, panel, name);
                return found.size() > index;
            },
            5);
        found = InReadingOrder(found);
        if (index >= found.size()) {
            ADD_FAILURE() << "only " << found.size() << " buttons " << name;
            return false;
        }
        Tap(found[index]);
        Wait(0.6);
        return true;
    }
    /// Waits out a rewarded advert card, which completes and closes itself.
    void WatchAdvert() {
        EXPECT_TRUE(WaitFor([](const nlohmann::json& look) { return look["advert"] == "rewarded"; }, 10));
        EXPECT_TRUE(WaitFor([](const nlohmann::json& look) { return look["advert"].is_null(); }, 60));
        Wait(1);
    }
    std::vector<std::string> Texts(const std::string& panel) { return Labels(Look(), panel); }
    Engine::Object* GameScene() {
        Engine::Scene* scene = Driver().Session().GetRuntime().FindScene("Game_Zentrik_Standard");
        return scene != nullptr ? scene->FindRoot("GameScene") : nullptr;
    }
    static std::string SpriteOf(const Engine::Object& object) {
        const auto* renderer = object.GetComponent<Engine::SpriteRenderer>();
        return renderer != nullptr && renderer->GetSprite() != nullptr ? renderer->GetSprite()->name : "(none)";
    }
    /// The sprites of every active object of that name under `object`.
    static void CollectSprites(const Engine::Object& object, const std::string& name, std::vector<std::string>& out) {
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            const Engine::Object& child = object.Child(i);
            if (!child.IsActiveInHierarchy()) {
                continue;
            }
            if (child.Name() == name) {
                out.push_back(SpriteOf(child));
            }
            CollectSprites(child, name, out);
        }
    }

private:
    bool m_Started = false;
};

// A locked pipe skin and a locked background, each bought with its advert in the skin editor and confirmed, dress
// the board of the next level: the backdrop and every straight tube show them, also after a restart.
TEST_F(ProfileJourney, ABoughtSkinAndBackgroundDressTheBoard) {
    Start();
    ASSERT_TRUE(Choose("MainHub", "m_ProfileSectionButton"));
    ASSERT_TRUE(Choose("CarouselMainMenu", "Edit"));
    ASSERT_TRUE(HasPanel(Look(), "BoardEditor"));
    ASSERT_TRUE(TapNth("BoardEditor", "Unlock", 1)) << "the iron skin, third in the list, needs one advert";
    WatchAdvert();
    EXPECT_EQ(Pref("skin_2_owned"), "1");
    ASSERT_TRUE(TapNth("BoardEditor", "FilterSection", 1));
    ASSERT_TRUE(TapNth("BoardEditor", "Unlock", 0)) << "the greenhouse, second background, needs one advert";
    WatchAdvert();
    ASSERT_TRUE(Choose("BoardEditor", "m_ClaimChangesButton"));
    EXPECT_FALSE(HasPanel(Look(), "BoardEditor"));
    EXPECT_EQ(Pref("current_pipe_skin"), "2");
    EXPECT_EQ(Pref("current_background_skin"), "6");

    ASSERT_TRUE(Choose("MainHub", "m_GameSectionButton"));
    ASSERT_TRUE(Choose("CarouselMainMenu", "Play"));
    ASSERT_TRUE(WaitFor([](const nlohmann::json& look) { return !look["board"].is_null(); }, 20));
    Engine::Object* scene = GameScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(SpriteOf(*scene->Find("Backdrop")), "scene/background_greenhouse");
    std::vector<std::string> tubes;
    CollectSprites(*scene->Find("LoadedLevel"), "Tube", tubes);
    ASSERT_FALSE(tubes.empty()) << "the first level has tubes";
    for (const std::string& tube : tubes) {
        EXPECT_EQ(tube, "skins/pipe_iron_straight");
    }
    Quit();

    Start();
    EXPECT_EQ(Pref("current_pipe_skin"), "2");
    EXPECT_EQ(Pref("current_background_skin"), "6");
}

// A player with 51 levels behind them claims the first tier of the levels achievement in the profile popup: it pays
// one Vellorite once, however often the button is tapped, and the claim is kept over a restart.
TEST_F(ProfileJourney, ClaimingAnAchievementTierPaysOnce) {
    PlayerStatistics statistics;
    statistics.AddToStatistic(TieredStatistics::LevelCompleted, 51);
    Start({{"player_statistics", PlayerStatisticsExtentions::ToStatisticsDefinitions(statistics).ToJson()}});
    ASSERT_TRUE(Choose("MainHub", "m_ProfileSectionButton"));
    ASSERT_TRUE(Choose("CarouselMainMenu", "Trophies"));
    ASSERT_TRUE(HasPanel(Look(), "PlayerProfile"));
    nlohmann::json claim;
    WaitFor(
        [&](const nlohmann::json& look) {
            claim = FindButton(look, "PlayerProfile", "Claim");
            return !claim.is_null();
        },
        5);
    ASSERT_FALSE(claim.is_null()) << "only the levels row can be claimed";
    for (int tap = 0; tap < 3; ++tap) {
        Tap(claim);
    }
    Wait(0.5);
    EXPECT_TRUE(FindButton(Look(), "PlayerProfile", "Claim").is_null()) << "the next goal is 100 levels";
    const std::vector<std::string> texts = Texts("PlayerProfile");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "51 / 100"), texts.end()) << ::testing::PrintToString(texts);
    EXPECT_EQ(OrvelApp::Instance().GetInventory().GetCurrencyAmount(ECurrencyType::Vellorite), Engine::BigInt(1));
    Quit();

    Start();
    EXPECT_EQ(OrvelApp::Instance().GetInventory().GetCurrencyAmount(ECurrencyType::Vellorite), Engine::BigInt(1));
    EXPECT_NE(Pref("achievements").find("\"claimed\":1"), std::string::npos) << Pref("achievements");
}

// The profile page's rankings door opens the highscore list, which shows the rows that the backend serves.
TEST_F(ProfileJourney, TheRankingsShowTheServedList) {
    ServicesTests::LoopbackServer server;
    server.SetAnswer("/get_highscore.php", 200,
                     R"({"highscores":[{"user":"Мирелда","score":990},{"user":"<b>Zed</b>","score":640},)"
                     R"({"user":"Ola","score":12}]})");
    std::filesystem::create_directories(m_Profile);
    std::ofstream(m_Profile / "services.json") << nlohmann::json{{"backendAddress", server.Address()}}.dump();
    Start();
    ASSERT_TRUE(Choose("MainHub", "m_ProfileSectionButton"));
    ASSERT_TRUE(Choose("CarouselMainMenu", "Highscores"));
    ASSERT_TRUE(HasPanel(Look(), "HighscorePanel"));
    ASSERT_TRUE(WaitFor(
        [](const nlohmann::json& look) {
            for (const auto& label : look["labels"]) {
                if (label["text"] == "Ola") {
                    return true;
                }
            }
            return false;
        },
        20));
    const std::vector<std::string> texts = Texts("HighscorePanel");
    for (const char* shown : {"1", "Мирелда", "990", "2", "<b>Zed</b>", "640", "3", "Ola", "12"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end())
            << shown << ::testing::PrintToString(texts);
    }
    const auto requests = server.ReceivedRequests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().query.find("game_id")->second, "1");
    ASSERT_TRUE(Choose("HighscorePanel", "m_CloseButton"));
    EXPECT_FALSE(HasPanel(Look(), "HighscorePanel"));
}

// A name typed in Cyrillic in the avatar editor shows on the profile page, and again after a restart.
TEST_F(ProfileJourney, ANameTypedInCyrillicIsKept) {
    Start();
    ASSERT_TRUE(Choose("MainHub", "m_ProfileSectionButton"));
    ASSERT_TRUE(Choose("*", "m_EditorAvatarBtn"));
    if (!HasPanel(Look(), "AvatarEditor")) {
        GTEST_SKIP() << "this build has no avatar editor yet";
    }
    ASSERT_TRUE(Choose("AvatarEditor", "m_InputUsername"));
    Execute("type Мирослава");
    ASSERT_TRUE(Choose("AvatarEditor", "m_ClaimChangesButton"));
    Wait(1);
    if (!FindButton(Look(), "SimplePopup", "m_OkButton").is_null()) {
        Choose("SimplePopup", "m_OkButton");
    }
    auto named = [](const nlohmann::json& look) {
        for (const auto& label : look["labels"]) {
            if (label["text"] == "Мирослава") {
                return label["fits"].get<bool>();
            }
        }
        return false;
    };
    EXPECT_TRUE(WaitFor(named, 5));
    Quit();

    Start();
    ASSERT_TRUE(Choose("MainHub", "m_ProfileSectionButton"));
    EXPECT_TRUE(WaitFor(named, 5));
}

} // namespace
} // namespace Orvel
