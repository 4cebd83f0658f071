#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

#include "shell/driver/DriveSession.h"
#include "shell/driver/GameEntry.h"
#include "toolkit/audio/AudioManager.h"

namespace Orvel {
namespace {

constexpr const char* SOUNDS_IN_PLAY_MANIFEST = "assets/Sounds/sounds.json";
constexpr double SOUNDS_IN_PLAY_STEP = 0.25;
/// A standard level that ends on the wheel; the next one holds pieces that cannot turn.
constexpr int SOUNDS_IN_PLAY_WHEEL_LEVEL = 15;
constexpr int SOUNDS_IN_PLAY_FIRST_FIXED_TYPE = 8;
constexpr int SOUNDS_IN_PLAY_LAST_FIXED_TYPE = 12;
constexpr int SOUNDS_IN_PLAY_LEVELS = 130;

/// Every name the audio manager was asked to play, effects and music apart, with how often.
struct SoundsInPlayRecorder {
    void Effect(std::string_view name) { ++effects[std::string(name)]; }
    void Track(std::string_view name) { ++tracks[std::string(name)]; }

    std::map<std::string, int> effects;
    std::map<std::string, int> tracks;
};

/// A progress record of the standard game with the levels before `level` won.
std::string SoundsInPlayProgressBefore(int level) {
    nlohmann::json levels = nlohmann::json::array();
    for (int each = 1; each <= SOUNDS_IN_PLAY_LEVELS; ++each) {
        levels.push_back({{"level", each}, {"unlocked", each <= level}, {"score", 0}, {"stars", each < level ? 3 : 0}});
    }
    const nlohmann::json record{
        {"uprogress", {{{"gameid", 1}, {"progress", level - 1}, {"total_score", 0}, {"level_progress", levels}}}},
        {"last_gameid", 1}};
    return record.dump();
}

/// The whole game on a profile of its own, headless on a virtual clock, played by taps through the driver, with a
/// recorder on the audio manager from the frame it exists.
class SoundsInPlay : public ::testing::Test {
protected:
    SoundsInPlay()
        : m_Profile(std::filesystem::path(::testing::TempDir()) / ("soundsinplay_" + std::to_string(getpid()))) {
        std::filesystem::remove_all(m_Profile);
    }
    ~SoundsInPlay() override {
        if (AudioManager* audio = AudioManager::Existing()) {
            audio->OnSoundRequested.RemoveListener({&recorder, &SoundsInPlayRecorder::Effect});
            audio->OnTrackRequested.RemoveListener({&recorder, &SoundsInPlayRecorder::Track});
        }
        driver.reset();
        std::filesystem::remove_all(m_Profile);
    }

    /// Opens the game, `prepare` lines first, and accepts the consent notice; the recorder listens from the frame the
    /// audio manager exists on. False when it never came.
    bool Open(const std::vector<std::string>& prepare) {
        SessionOptions options;
        options.profile = m_Profile;
        options.headless = true;
        options.graphics = false;
        options.audio = false;
        options.virtualNowMicros = 1'773'144'000'000'000;
        options.locale = "en_US";
        auto session = GameSession::Open(options);
        if (session == nullptr) {
            return false;
        }
        driver = std::make_unique<DriveSession>(std::move(session));
        for (const std::string& line : prepare) {
            driver->Execute(line);
        }
        const nlohmann::json consent =
            WaitUntil([](const nlohmann::json& look) { return !FindButton(look, "", "Play").is_null(); });
        if (FindButton(consent, "", "Play").is_null()) {
            return false;
        }
        Tap(FindButton(consent, "", "Play"));
        for (int frame = 0; frame < GameEntry::ENTRY_READY_FRAMES; ++frame) {
            if (AudioManager* audio = AudioManager::Existing()) {
                audio->OnSoundRequested.AddListener({&recorder, &SoundsInPlayRecorder::Effect});
                audio->OnTrackRequested.AddListener({&recorder, &SoundsInPlayRecorder::Track});
                return true;
            }
            driver->Wait(DriveSession::FRAME_SECONDS);
        }
        return false;
    }

    nlohmann::json Look() { return nlohmann::json::parse(driver->Look()); }
    static nlohmann::json FindButton(const nlohmann::json& look, const std::string& panel, const std::string& name) {
        for (const auto& button : look["buttons"]) {
            if (button["panel"] == panel && button["name"] == name) {
                return button;
            }
        }
        return nullptr;
    }
    void Tap(const nlohmann::json& control) { driver->Tap(control["x"].get<float>(), control["y"].get<float>()); }
    /// Waits up to `seconds` for a control and taps it; false when it never showed.
    bool Press(const std::string& panel, const std::string& name, double seconds = 20) {
        for (double waited = 0; waited <= seconds; waited += SOUNDS_IN_PLAY_STEP) {
            const nlohmann::json button = FindButton(Look(), panel, name);
            if (!button.is_null()) {
                Tap(button);
                driver->Wait(SOUNDS_IN_PLAY_STEP);
                return true;
            }
            driver->Wait(SOUNDS_IN_PLAY_STEP);
        }
        return false;
    }
    /// Waits up to `seconds` until `ready` holds for a look; the last look.
    nlohmann::json WaitUntil(const std::function<bool(const nlohmann::json&)>& ready, double seconds = 30) {
        nlohmann::json look = Look();
        for (double waited = 0; waited <= seconds && !ready(look); waited += SOUNDS_IN_PLAY_STEP) {
            driver->Wait(SOUNDS_IN_PLAY_STEP);
            look = Look();
        }
        return look;
    }
    static bool Playable(const nlohmann::json& look) {
        return look["board"].is_object() && look["board"]["input"].get<bool>() && !look["board"]["won"].get<bool>();
    }
    /// Taps every tile of the board round to its solution, stage after stage, until `ended` holds.
    void PlayLevel(const std::function<bool(const nlohmann::json&)>& ended) {
        for (double waited = 0; waited < 300; waited += SOUNDS_IN_PLAY_STEP) {
            const nlohmann::json look = Look();
            if (ended(look)) {
                return;
            }
            if (Playable(look)) {
                for (const auto& cell : look["board"]["cells"]) {
                    const int solution = cell["solution"].get<int>();
                    const int needed = solution < 0 ? 0 : ((solution - cell["turns"].get<int>()) % 4 + 4) % 4;
                    for (int tap = 0; tap < needed; ++tap) {
                        Tap(cell);
                        driver->Wait(0.3);
                    }
                }
            }
            driver->Wait(SOUNDS_IN_PLAY_STEP);
        }
        ADD_FAILURE() << "the level never ended; on screen: " << Look().dump();
    }
    /// Taps each piece of the board that cannot turn.
    void TapFixedPieces() {
        const nlohmann::json look = Look();
        for (const auto& cell : look["board"]["cells"]) {
            const int type = cell["type"].get<int>();
            if (type >= SOUNDS_IN_PLAY_FIRST_FIXED_TYPE && type <= SOUNDS_IN_PLAY_LAST_FIXED_TYPE) {
                Tap(cell);
                driver->Wait(0.5);
            }
        }
    }
    static bool HasPanel(const nlohmann::json& look, const std::string& panel) {
        return std::find(look["panels"].begin(), look["panels"].end(), panel) != look["panels"].end();
    }

    SoundsInPlayRecorder recorder;
    std::unique_ptr<DriveSession> driver;

private:
    std::filesystem::path m_Profile;
};

// A short play-through: the hub and its shop, a standard level that ends on the wheel, the next one with a tap on a
// piece that cannot turn and won on its result scroll, music left to run in the hub and in the game, and a time
// challenge won. Every sound the game
// asks for has a row and a file in the manifest, and every row of the manifest is asked for somewhere on the way.
TEST_F(SoundsInPlay, EverySoundIsHeardAndEverySoundAskedForExists) {
    ASSERT_TRUE(Open({"pref uprogress " + SoundsInPlayProgressBefore(SOUNDS_IN_PLAY_WHEEL_LEVEL)}));
    ASSERT_EQ(WaitUntil([](const nlohmann::json& look) { return look["state"] == "MainHub"; })["state"], "MainHub");

    // The loading screen's music goes on in the hub: the intro, the full theme, then the long loop.
    driver->Wait(130);
    ASSERT_TRUE(Press("MainHub", "m_ShopButton"));
    ASSERT_TRUE(Press("MainHub", "m_GameSectionButton"));

    // A level that ends on the wheel, whose reward panel counts the gold in; the game's music runs on meanwhile.
    ASSERT_TRUE(Press("CarouselMainMenu", "Play"));
    ASSERT_TRUE(Playable(WaitUntil(Playable)));
    driver->Wait(270);
    PlayLevel([](const nlohmann::json& look) {
        return !FindButton(look, "SpinningWheel", "m_ClaimStandardRewardButton").is_null();
    });
    ASSERT_TRUE(Press("SpinningWheel", "m_ClaimStandardRewardButton"));
    driver->Wait(3);
    ASSERT_TRUE(Press("GoldRewardPanel", "m_CloseButton"));

    // The next level, with a tap on a piece that cannot turn, won on its result scroll.
    ASSERT_TRUE(Playable(WaitUntil(Playable)));
    TapFixedPieces();
    PlayLevel([](const nlohmann::json& look) { return !FindButton(look, "GameOver", "m_ContinueButton").is_null(); });
    driver->Wait(4);
    ASSERT_TRUE(Press("GameOver", "m_ContinueButton"));
    driver->Wait(2);

    // A time challenge from the hub.
    for (int back = 0; back < 10 && Look()["state"] != "MainHub"; ++back) {
        driver->Key("back");
        driver->Wait(1);
    }
    ASSERT_EQ(WaitUntil([](const nlohmann::json& look) { return look["state"] == "MainHub"; })["state"], "MainHub");
    ASSERT_TRUE(Press("MainHub", "m_ChallengeModeButton"));
    ASSERT_TRUE(Press("CarouselMainMenu", "Time"));
    ASSERT_TRUE(Press("TimeChallengeLevelMenu", "ChallengeLevelButton"));
    ASSERT_TRUE(Press("TimeChallengeInfoPanel", "Play"));
    ASSERT_TRUE(Playable(WaitUntil(Playable)));
    PlayLevel([](const nlohmann::json& look) { return HasPanel(look, "GameOverTimeChallenge"); });
    driver->Wait(6);

    const nlohmann::json manifest = nlohmann::json::parse(std::ifstream(SOUNDS_IN_PLAY_MANIFEST));
    const std::filesystem::path folder = std::filesystem::path(SOUNDS_IN_PLAY_MANIFEST).parent_path();
    auto rowsOf = [&](const char* bank) {
        std::set<std::string> names;
        for (const auto& row : manifest[bank]) {
            const std::string name = row["name"];
            EXPECT_TRUE(std::filesystem::is_regular_file(folder / row["file"].get<std::string>())) << name;
            names.insert(name);
        }
        return names;
    };
    for (const auto& [bank, asked] : {std::pair{"effects", &recorder.effects}, std::pair{"music", &recorder.tracks}}) {
        SCOPED_TRACE(bank);
        const std::set<std::string> rows = rowsOf(bank);
        for (const auto& [name, count] : *asked) {
            EXPECT_TRUE(rows.contains(name)) << "the game asks for " << name << ", which the manifest lacks";
        }
        for (const std::string& name : rows) {
            EXPECT_TRUE(asked->contains(name)) << name << " is never asked for";
        }
    }
    // The level sounds follow every level, not only the first of a scene: three levels started, two of them won on
    // their scroll (the wheel's gold panel adds its own).
    EXPECT_GE(recorder.effects["Lvl_Start"], 3);
    EXPECT_GE(recorder.effects["Lvl_Complete"], 3);
}

} // namespace
} // namespace Orvel
