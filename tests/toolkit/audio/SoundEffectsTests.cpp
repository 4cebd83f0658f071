/*
 * Plays effects through an audio manager and checks which pooled source each one gets, what clip,
 * volume and pitch that source ends up with, and what is logged. The fixture writes the tone files
 * before a manager exists; a test then sets up its manager, plays sounds, steps frames where time
 * matters, and inspects the pool through two small helpers. Later tests reach the same pool
 * indirectly, by raising star and level events that audio components listen to, or measure the
 * rendered samples. The manifest test at the end needs no manager and parses text directly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/log/Log.h"
#include "toolkit/audio/AudioTestRig.h"
#include "toolkit/audio/FilledStarAudio.h"
#include "toolkit/audio/OrvelGameFlowAudio.h"

namespace AudioRigTests {

// All the tones share this frequency, so a measured frequency divided by it is the playback rate
// itself.
constexpr double EFFECT_HZ = 600.0;
// Covers the 33 frames the rendering test plays per effect, but is shorter than the 150 frames of
// the star test, which can therefore tell a looping source from one that plays once.
constexpr double LONG_EFFECT_SECONDS = 2.0;

class SoundEffects : public AudioRig {
protected:
    SoundEffects() {
        // These are clip files, not always names to play: Twin_First and Twin_Second both belong
        // to the effect Twin. Not_Shipped is left out, and its source is expected to come without
        // a clip.
        for (const char* name : {"Pipe_Rotation", "Lvl_Start", "Lvl_Complete", "Star_Fill_Loop", "Star_Fill_End_01",
                                 "Full_Tone", "Half_Tone", "Quiet_Row", "Twin_First", "Twin_Second", "Busy_1", "Busy_2",
                                 "Busy_3", "Busy_4", "Busy_5"}) {
            WriteTone(std::string("Effects/") + name + ".wav", EFFECT_HZ, LONG_EFFECT_SECONDS);
        }
    }

    // Gives -1 for a source outside the pool, which is also how a null result of PlaySound shows
    // up in the growth test.
    int PoolIndex(const Orvel::AudioManager& manager, const Engine::AudioSource* source) const {
        const auto& pool = manager.AudioSourcesPool();
        const auto found = std::find_if(pool.begin(), pool.end(), [source](const auto& h) { return h == source; });
        return found == pool.end() ? -1 : static_cast<int>(found - pool.begin());
    }

    int CountPlaying(const Orvel::AudioManager& manager, const std::string& clipName) const {
        int count = 0;
        for (const auto& handle : manager.AudioSourcesPool()) {
            // The clip is tested before its name is read, because a pooled source may have none.
            count += handle->IsPlaying() && handle->Clip() && handle->Clip()->Name() == clipName ? 1 : 0;
        }
        return count;
    }
};

TEST_F(SoundEffects, BankRowsDecideClipAndVolume) {
    auto& manager = CreateManager();
    struct Case {
        const char* name;
        // False means PlaySound must return null; clip and volume are then not compared.
        bool returned;
        const char* clip; ///< empty: the source is handed out without a clip and stays silent
        float volume;
    };
    // A row of volume 0 keeps the source's volume; of two rows of one name the later gives the clip, the earlier
    // the volume.
    for (const Case& c :
         {Case{"Pipe_Rotation", true, "Pipe_Rotation", 0.7f}, Case{"Quiet_Row", true, "Quiet_Row", 1.0f},
          Case{"Twin", true, "Twin_Second", 0.25f}, Case{"Not_Shipped", true, "", 0.6f},
          Case{"Unknown", false, "", 0.0f}, Case{"pipe_rotation", false, "", 0.0f}}) {
        SCOPED_TRACE(c.name);
        // The last two names have no matching row: one is unknown, the other differs from
        // Pipe_Rotation only in case, so the lookup is case-sensitive.
        Engine::AudioSource* source = manager.PlaySound(c.name, false);
        ASSERT_EQ(source != nullptr, c.returned);
        if (source == nullptr) {
            continue;
        }
        EXPECT_EQ(source->Clip() ? source->Clip()->Name() : "", c.clip);
        // A case with an expected clip must also be playing; the one with an empty clip must be
        // silent although it got a source.
        EXPECT_EQ(source->IsPlaying(), *c.clip != '\0');
        EXPECT_FLOAT_EQ(source->Volume(), c.volume);
        // Without random pitch the rate is exactly 1.
        EXPECT_FLOAT_EQ(source->Pitch(), 1.0f);
    }
}

TEST_F(SoundEffects, WithoutBanksNothingPlays) {
    Log::Capture log;
    auto& manager = CreateManager(false);
    EXPECT_EQ(manager.PlaySound("Pipe_Rotation", false), nullptr);
    // Counts cannot be negative, so a sum of 0 means neither a warning nor an error: missing banks
    // are a quiet condition, unlike a full pool, which warns.
    EXPECT_EQ(log.Count(Log::Level::Warning) + log.Count(Log::Level::Error), 0);
}

TEST_F(SoundEffects, AtFiveCopiesASixthRestartsOneOfThem) {
    auto& manager = CreateManager();
    std::vector<Engine::AudioSource*> copies;
    // The first five plays take the pool's sources 0 to 4 in order, which also fills the limit of
    // equal sounds.
    for (int index = 0; index < Orvel::AudioManager::DEFAULT_MAX_SAME_SOUNDS; ++index) {
        copies.push_back(manager.PlaySound("Pipe_Rotation", true));
        EXPECT_EQ(PoolIndex(manager, copies.back()), index);
    }
    // Moves the playback positions on, so that a time below 0.01 afterwards can only come from a
    // restart.
    Frames(10);
    // The first source behind the five copies. It must stay unused, which shows that the limit
    // leads to a restart although the pool still has room.
    Engine::AudioSource* idle = manager.AudioSourcesPool()[copies.size()].Get();
    for (int round = 0; round < 4; ++round) {
        Engine::AudioSource* restarted = manager.PlaySound("Pipe_Rotation", true);
        // Which copy is restarted is left open; the test only demands that it is one of the five.
        ASSERT_NE(std::find(copies.begin(), copies.end(), restarted), copies.end());
        EXPECT_LT(restarted->Time(), 0.01);
        EXPECT_GE(restarted->Pitch(), Orvel::AudioManager::RANDOM_PITCH_MIN);
        EXPECT_LE(restarted->Pitch(), Orvel::AudioManager::RANDOM_PITCH_MAX);
        EXPECT_FALSE(idle->IsPlaying());
        EXPECT_EQ(idle->Clip(), nullptr);
    }
    EXPECT_EQ(CountPlaying(manager, "Pipe_Rotation"), Orvel::AudioManager::DEFAULT_MAX_SAME_SOUNDS);
}

TEST_F(SoundEffects, ThePoolGrowsByFiveUpToTwentyAndThenGivesUp) {
    auto& manager = CreateManager();
    // Per play: the pool's size after it and the index of the source it used (-1: none).
    const std::vector<std::pair<int, int>> expected{
        {7, 0},   {7, 1},   {7, 2},   {7, 3},   {7, 4},   {7, 5},   {7, 6},   {12, 11}, {12, 7},  {12, 8}, {12, 9},
        {12, 10}, {17, 16}, {17, 12}, {17, 13}, {17, 14}, {17, 15}, {20, 19}, {20, 17}, {20, 18}, {20, -1}};
    Log::Capture log;
    for (std::size_t play = 0; play < expected.size(); ++play) {
        // Five different effects in turn, so that none reaches its own limit of copies.
        const std::string name = "Busy_" + std::to_string(play % 5 + 1);
        Engine::AudioSource* source = manager.PlaySound(name, false);
        EXPECT_EQ(static_cast<int>(manager.AudioSourcesPool().size()), expected[play].first) << "play " << play;
        EXPECT_EQ(PoolIndex(manager, source), expected[play].second) << "play " << play;
    }
    // Play 20 is the one that fails, and 20 % 5 + 1 gives Busy_1.
    EXPECT_TRUE(log.Contains("warning: Can't play : Busy_1\n"));
    EXPECT_EQ(log.Count(Log::Level::Warning), 1);
}

TEST_F(SoundEffects, TheSoundSwitchIsStoredAndSilencesThePool) {
    // Has to be stored before the manager is created, since the test expects the new manager to
    // start out muted.
    store.SetInt("soundState", 1);
    auto& manager = CreateManager();
    EXPECT_TRUE(manager.IsSoundMuted());
    EXPECT_EQ(manager.PlaySound("Pipe_Rotation", false), nullptr);
    for (const bool muted : {false, true, false}) {
        SCOPED_TRACE(muted ? "muted" : "unmuted");
        // In the first and third round the manager is still muted here and nothing plays; in the
        // second a source is active when the mute arrives.
        manager.PlaySound("Half_Tone", false);
        manager.SetSoundMute(muted);
        // The stored value is 1 for muted and 0 for audible, although the key speaks of a sound
        // state.
        EXPECT_EQ(std::get<std::int64_t>(store.Saved().at("soundState")), muted ? 1 : 0);
        for (const auto& source : manager.AudioSourcesPool()) {
            // Unmuting gives each source volume 1, not the volume of its last row: the source that
            // played Pipe_Rotation at 0.7 in the first round is back at 1 in the third.
            EXPECT_FLOAT_EQ(source->Volume(), muted ? 0.0f : 1.0f);
        }
        EXPECT_EQ(manager.PlaySound("Pipe_Rotation", false) == nullptr, muted);
    }
}

TEST_F(SoundEffects, StopSoundStopsOnlyAnOlderChildSourceAndAlwaysLogs) {
    // Built by hand instead of through CreateManager, because the child group and its source have
    // to exist under the manager before wiring is finished.
    Engine::Object& object = runtime->CreateObject("AudioManager");
    object.BeginWiring();
    auto& manager = object.AddComponent<Orvel::AudioManager>();
    manager.SetSoundBankFile({MANIFEST});
    Engine::Object& group = runtime->CreateObject("ActionSounds", &object);
    auto& click = runtime->CreateObject("Click", &group).AddComponent<Engine::AudioSource>();
    click.SetClip(LoadTone("Effects/Full_Tone.wav", false));
    object.FinishWiring();
    Frame();
    click.Play();
    Engine::AudioSource* pooled = manager.PlaySound("Full_Tone", false);

    Log::Capture log;
    // The pooled source plays this very effect and must keep playing; stopping by name reaches the
    // child object called Click, not the pool.
    manager.StopSound("Full_Tone");
    manager.StopSound("Click");
    EXPECT_FALSE(click.IsPlaying());
    EXPECT_TRUE(pooled->IsPlaying());
    // Compared before the lookups below, because the failing one adds an error line. The capture
    // began after PlaySound, so the text holds just the two stop messages.
    EXPECT_EQ(log.Text(), "info: StopSound : Full_Tone\ninfo: StopSound : Click\n");
    EXPECT_EQ(manager.GetSoundByName("Click", Orvel::AudioManager::SoundType::ACTION), &click);
    EXPECT_EQ(manager.GetSoundByName("Click", Orvel::AudioManager::SoundType::THEME), nullptr);
    EXPECT_TRUE(log.Contains("error: Sound : Click has not been found in THEME"));
}

/// Stand-ins for the result star and the puzzle controller, raising the events those classes raise.
class TestStar final : public Engine::Component, public Orvel::IFilledStarEvents {};
class TestGame final : public Orvel::IGameLevelEvents {};
class TestController final : public Engine::Component, public Orvel::IGameLevelEventsHolder {
public:
    // Not owned, and null until the test sets it, which it does before adding the audio component
    // that needs the events.
    TestGame* game = nullptr;
    Orvel::IGameLevelEvents* GameLevelEvents() const override { return game; }
};

TEST_F(SoundEffects, AStarLoopsWhileItFillsAndStrikesWhenFull) {
    auto& manager = CreateManager();
    for (const bool destroyWhileFilling : {false, true}) {
        SCOPED_TRACE(destroyWhileFilling ? "destroyed while filling" : "filled");
        Engine::Object& object = runtime->CreateObject("Star");
        auto& star = object.AddComponent<TestStar>();
        object.AddComponent<Orvel::FilledStarAudio>();
        // Gives the audio component a frame to start listening before the event is raised.
        Frame();
        star.OnAnimationStart.Invoke();
        EXPECT_EQ(CountPlaying(manager, "Star_Fill_Loop"), 1);
        Frames(150); // longer than the clip: the row makes it loop
        EXPECT_EQ(CountPlaying(manager, "Star_Fill_Loop"), 1);
        if (destroyWhileFilling) {
            object.Destroy();
        } else {
            star.OnAnimationComplete.Invoke();
        }
        Frame();
        EXPECT_EQ(CountPlaying(manager, "Star_Fill_Loop"), 0);
        // The closing sound belongs to the completion event alone; a star destroyed while filling
        // just falls silent.
        EXPECT_EQ(CountPlaying(manager, "Star_Fill_End_01"), destroyWhileFilling ? 0 : 1);
        // The closing sound lasts two seconds and would otherwise still be counted in the second
        // round, which expects none.
        manager.Reset();
        // In the other round the star is already gone.
        if (!destroyWhileFilling) {
            object.Destroy();
            Frame();
        }
    }
}

TEST_F(SoundEffects, TheGameFlowSoundsFollowTheLevels) {
    auto& manager = CreateManager();
    TestGame game;
    Engine::Object& object = runtime->CreateObject("Controller");
    object.AddComponent<TestController>().game = &game;
    object.AddComponent<Orvel::OrvelGameFlowAudio>();
    Frame();
    // One start sound plays before any event is raised, so the component plays it when it starts;
    // the event below adds the second.
    EXPECT_EQ(CountPlaying(manager, "Lvl_Start"), 1);
    game.OnLevelStart.Invoke();
    game.OnLevelComplete.Invoke(3);
    EXPECT_EQ(CountPlaying(manager, "Lvl_Start"), 2);
    EXPECT_EQ(CountPlaying(manager, "Lvl_Complete"), 1);

    object.Destroy();
    Frame();
    // The game outlives the object, so the component has to take its listeners off the events
    // itself.
    EXPECT_EQ(game.OnLevelStart.ListenerCount(), 0u);
    EXPECT_EQ(game.OnLevelComplete.ListenerCount(), 0u);
}

TEST_F(SoundEffects, RenderedEffectsHaveTheirVolumeAndPitch) {
    auto& manager = CreateManager();
    // These frames are rendered but left out, so the start of a sound does not distort the
    // measurement.
    constexpr int SETTLE_FRAMES = 3;
    constexpr int MEASURED_FRAMES = 30;
    // Steps the runtime and collects what it renders, so it measures everything audible at that
    // moment; other sounds must be stopped first.
    auto measure = [this](double& rms, double& frequency) {
        Frames(SETTLE_FRAMES);
        std::vector<float> samples;
        for (int frame = 0; frame < MEASURED_FRAMES; ++frame) {
            const auto chunk = Frame();
            samples.insert(samples.end(), chunk.begin(), chunk.end());
        }
        rms = Rms(samples);
        frequency = MeasuredFrequency(samples);
    };
    double fullRms = 0.0;
    double fullFrequency = 0.0;
    Engine::AudioSource* reference = manager.PlaySound("Full_Tone", false);
    measure(fullRms, fullFrequency);
    // Otherwise the reference tone would be mixed into the first case.
    reference->Stop();
    // A sine of amplitude A has an RMS of A divided by the square root of 2. A failure ends the
    // test here, since the cases below divide by this value.
    ASSERT_NEAR(fullRms, TONE_AMPLITUDE / std::numbers::sqrt2, 0.01);
    ASSERT_NEAR(fullFrequency / EFFECT_HZ, 1.0, 0.01);

    struct Case {
        const char* name;
        bool randomPitch;
        float listener;
        // Expected level relative to the full tone, which is the row's volume times the
        // listener's: 0.5 * 1 for Half_Tone and 1 * 0.5 for the last case.
        double volume;
    };
    for (const Case& c : {Case{"Half_Tone", false, 1.0f, 0.5}, Case{"Full_Tone", true, 1.0f, 1.0},
                          Case{"Pipe_Rotation", true, 1.0f, 0.7}, Case{"Full_Tone", false, 0.5f, 0.5}}) {
        SCOPED_TRACE(testing::Message() << c.name << (c.randomPitch ? ", random pitch" : "") << ", listener "
                                        << c.listener);
        // Set in each case, so no case depends on the listener volume of the one before.
        manager.SetVolume(c.listener);
        Engine::AudioSource* source = manager.PlaySound(c.name, c.randomPitch);
        double rms = 0.0;
        double frequency = 0.0;
        measure(rms, frequency);
        EXPECT_NEAR(rms / fullRms, c.volume, 0.01);
        // At a pitch of 0.95, for example, the 600 Hz tone has to be heard at 570 Hz.
        EXPECT_NEAR(frequency / EFFECT_HZ, source->Pitch(), 0.01);
        if (c.randomPitch) {
            EXPECT_GE(source->Pitch(), Orvel::AudioManager::RANDOM_PITCH_MIN);
            EXPECT_LT(source->Pitch(), 0.99f); // this run's draws are below 1, so the rate really changed
        }
        manager.Reset();
    }
}

TEST(SoundManifest, KeepsWhatItCanReadAndLogsTheRest) {
    struct Case {
        const char* text;
        int effects; ///< rows, or -1 for no bank
        int music;
        int errors;
    };
    // An empty array is a bank with 0 rows, a missing key is no bank at all. In the second text
    // one of three music entries survives and two errors are logged. An object in place of the
    // array, a root that is no object, and broken JSON each give no bank and one error.
    for (const Case& c : {Case{R"({"effects": [{"name": "A", "file": "a.ogg"}], "music": []})", 1, 0, 0},
                          Case{R"({"music": [{"name": "T", "volume": "loud"}, {"file": "x.ogg"}, 3]})", -1, 1, 2},
                          Case{R"({"effects": {"name": "A"}})", -1, -1, 1}, Case{R"([1, 2])", -1, -1, 1},
                          Case{"{ not json", -1, -1, 1}}) {
        SCOPED_TRACE(c.text);
        Log::Capture log;
        const Orvel::SoundBankFile banks = Orvel::SoundBankFile::Parse(c.text, "test.json");
        EXPECT_EQ(banks.Effects ? static_cast<int>(banks.Effects->SoundDefinitions.size()) : -1, c.effects);
        EXPECT_EQ(banks.Music ? static_cast<int>(banks.Music->SoundDefinitions.size()) : -1, c.music);
        EXPECT_EQ(log.Count(Log::Level::Error), c.errors);
        // An empty bank has no front row to read.
        if (banks.Music && c.music > 0) {
            // The unreadable volume "loud" becomes 0, which for playback means that the source's
            // own volume is kept.
            EXPECT_EQ(banks.Music->SoundDefinitions.front().Volume, 0.0f);
        }
    }
}

} // namespace AudioRigTests
