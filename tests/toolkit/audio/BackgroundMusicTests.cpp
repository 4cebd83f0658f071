/*
 * Checks how the music manager adopts playlists, picks one of its two sources, waits between
 * tracks, fades, mutes and takes in downloaded clips. A test hands a playlist to a new manager,
 * runs frames, and then reads the sources, the log, the playlist itself or the rendered sound. The
 * manager removes single shots from the very list the test holds, so its size shows what has been
 * played out. Tests that loop over cases reset the toolkit's statics first and destroy the manager
 * last, so that one case does not leak into the next.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/log/Log.h"
#include "toolkit/audio/AudioTestRig.h"

namespace AudioRigTests {

// A frame holds 8 cycles of the first tone and 20 of the second, so measuring one picks up next to
// nothing of the other while both sound.
constexpr double TRACK_A_HZ = 480.0; // whole cycles in a frame of 800 samples, as is the other tone
constexpr double TRACK_B_HZ = 1200.0;
constexpr double TRACK_A_SECONDS = 2.0;
constexpr double TRACK_B_SECONDS = 3.0;
constexpr double SHORT_TRACK_SECONDS = 1.0;
constexpr float MUSIC_VOLUME = Orvel::AudioManager::DEFAULT_MUSIC_VOLUME;

/// A playlist of given items that, unlike the game's, is not filled again once single shots have emptied it.
class TestPlaylist final : public Orvel::AudioPlaylist {
public:
    explicit TestPlaylist(const std::vector<Orvel::PlayListItem>& items) {
        for (const Orvel::PlayListItem& item : items) {
            m_PlayList.push_back(std::make_shared<Orvel::PlayListItem>(item));
        }
    }
    // Takes the item objects themselves rather than copies, so two playlists can hold the same
    // items.
    explicit TestPlaylist(Items items) { m_PlayList = std::move(items); }
    // Hands out the list itself, so items removed through the pointer are gone from the test's
    // view as well.
    Items* Playlist() override { return &m_PlayList; }
};

class BackgroundMusic : public AudioRig {
protected:
    // The files are written before Start creates the manager that reads the manifest. Late_Track
    // gets none here, and ATrackWaitsForItsDownloadedClip relies on that.
    BackgroundMusic() {
        WriteTone("Music/Track_A.wav", TRACK_A_HZ, TRACK_A_SECONDS);
        WriteTone("Music/Track_B.wav", TRACK_B_HZ, TRACK_B_SECONDS);
        WriteTone("Music/Track_C.wav", 720.0, SHORT_TRACK_SECONDS);
        WriteTone("Music/Loud_Track.wav", 960.0, SHORT_TRACK_SECONDS);
    }

    // The manager's first frame runs before the playlist is set, so none of its tracks has started
    // on return; a test must run a frame for that. The two source pointers are good until the
    // manager's object is destroyed, and a further call replaces them.
    Orvel::AudioManager& Start(const std::vector<Orvel::PlayListItem>& items) {
        auto& manager = CreateManager();
        playlist = std::make_shared<TestPlaylist>(items);
        manager.SetBackgroundPlaylist(playlist);
        primary = manager.BackgroundMusicAudioSource();
        secondary = manager.SecondaryBackgroundMusicAudioSource();
        return manager;
    }

    // A source without a clip gives an empty name, so a comparison fails instead of reading
    // through null.
    static std::string ClipOf(const Engine::AudioSource* source) {
        return source->Clip() ? source->Clip()->Name() : "";
    }

    /// The tracks started so far, in order, as the log tells them.
    static std::vector<std::string> TracksStarted(const Log::Capture& log) {
        constexpr std::string_view MARK = "[Theme] Now playing... ";
        std::vector<std::string> tracks;
        for (std::size_t at = log.Text().find(MARK); at != std::string::npos; at = log.Text().find(MARK, at + 1)) {
            const std::size_t from = at + MARK.size();
            // The title runs to the end of its line. Without a newline the count becomes huge, and
            // substr stops at the end of the text.
            tracks.push_back(log.Text().substr(from, log.Text().find('\n', from) - from));
        }
        return tracks;
    }

    std::shared_ptr<TestPlaylist> playlist;
    Engine::AudioSource* primary = nullptr;
    Engine::AudioSource* secondary = nullptr;
};

TEST_F(BackgroundMusic, APlaylistIsAdoptedOnlyWhenItIsNewAndStartsOnTheOtherSource) {
    auto& manager = Start({{.Name = "Track_C"}, {.Name = "Track_A"}});
    Frame();
    ASSERT_TRUE(primary->IsPlaying());
    EXPECT_EQ(ClipOf(primary), "Track_C");

    // The same object, or another one holding only the current items, changes nothing.
    manager.SetBackgroundPlaylist(playlist);
    manager.SetBackgroundPlaylist(std::make_shared<TestPlaylist>(*playlist->Playlist()));
    manager.SetBackgroundPlaylist(std::make_shared<Orvel::AudioPlaylist>());
    EXPECT_EQ(manager.BackgroundPlaylist(), playlist);
    EXPECT_TRUE(primary->IsPlaying());

    const auto next = std::make_shared<TestPlaylist>(std::vector<Orvel::PlayListItem>{{.Name = "Track_A"}});
    manager.SetBackgroundPlaylist(next);
    EXPECT_EQ(manager.BackgroundPlaylist(), next);
    // Adopting a playlist silences the old track at once, while the new one starts in the next
    // frame's step. In between neither source plays.
    EXPECT_FALSE(primary->IsPlaying());
    EXPECT_FALSE(secondary->IsPlaying());
    Frame();
    EXPECT_TRUE(secondary->IsPlaying());
    EXPECT_EQ(ClipOf(secondary), "Track_A");
    EXPECT_FALSE(primary->IsPlaying());
}

TEST_F(BackgroundMusic, ASingleShotLeavesAfterItsEndWithoutSkippingItsSuccessor) {
    Log::Capture log;
    // The game's clock runs ahead of the sound's, so the cooldown of the first track is over before it ends.
    constexpr float AHEAD = 1.05f;
    stepSeconds = ToolkitTests::FRAME * AHEAD;
    auto& manager = Start({{.Name = "Track_C", .IsSingleShot = true}, {.Name = "Track_A"}, {.Name = "Track_B"}});
    // The third title is due after 1 s of Track_C and 2 s of Track_A, about 180 frames of sound,
    // so 400 leaves ample room.
    ASSERT_TRUE(FramesUntil([&] { return TracksStarted(log).size() == 3; }, 400));
    EXPECT_EQ(TracksStarted(log), (std::vector<std::string>{"Track_C", "Track_A", "Track_B"}));
    // Removing Track_C moves Track_A from position 1 to 0. An index not corrected for that would
    // pass over Track_A, which the list of started tracks rules out.
    ASSERT_EQ(playlist->Playlist()->size(), 2u);
    EXPECT_EQ(playlist->Playlist()->front()->Name, "Track_A");
    // Track_B sits at position 1 and has started, yet the index already reads 0.
    EXPECT_EQ(manager.BackgroundMusicIndex(), 0);
}

TEST_F(BackgroundMusic, ACooldownFollowsATrackUnlessTheNextItemIsTheSameTrack) {
    struct Case {
        std::vector<Orvel::PlayListItem> items;
        float cooldown;
    };
    // A lone item is followed by itself and has no cooldown. With Track_A next, the cooldown is
    // Track_C's length of 1 s.
    for (const Case& c : {Case{{{.Name = "Track_C"}}, 0.0f},
                          Case{{{.Name = "Track_C"}, {.Name = "Track_A"}}, static_cast<float>(SHORT_TRACK_SECONDS)}}) {
        SCOPED_TRACE(testing::Message() << c.items.size() << " items");
        // The store is attached after the reset, so that the reset cannot undo it.
        ZarnTools::ResetStatics();
        ZarnTools::SaveManager::Get().SetStore(&store);
        Log::Capture log;
        auto& manager = Start(c.items);
        Frame();
        EXPECT_NEAR(manager.BackgroundMusicCooldown(), c.cooldown, 1e-4);
        // Played out, the track follows itself at once, on one source at a time.
        for (int frame = 0; frame < 90; ++frame) {
            Frame();
            ASSERT_FALSE(primary->IsPlaying() && secondary->IsPlaying()) << "frame " << frame;
        }
        // 91 frames are about 1.5 s: the first track has ended after 1 s, and the second, of 1 s
        // or 2 s, is still running. A third start would mean that one was cut short.
        EXPECT_EQ(TracksStarted(log).size(), 2u);
        // The frame after Destroy lets the runtime act on it before the next case adds another
        // manager to the same runtime.
        manager.GetObject().Destroy();
        Frame();
    }
}

TEST_F(BackgroundMusic, ARowVolumeHoldsWithoutFadesAndAnyFadeCapsItAtHalf) {
    struct Case {
        const char* what;
        Orvel::PlayListItem item;
        float volume;
    };
    for (const Case& c : {Case{"no fade", {.Name = "Loud_Track"}, 0.8f},
                          Case{"fade-in", {.Name = "Loud_Track", .CrossFadeIntroDuration = 0.1f}, MUSIC_VOLUME},
                          Case{"fade-out", {.Name = "Loud_Track", .CrossFadeOutroDuration = 0.1f}, MUSIC_VOLUME}}) {
        SCOPED_TRACE(c.what);
        ZarnTools::ResetStatics();
        ZarnTools::SaveManager::Get().SetStore(&store);
        auto& manager = Start({c.item});
        // Half a second into a track of 1 s is past the 0.1 s fade-in and well before the 0.1 s
        // fade-out, so the volume is read on its level stretch.
        Frames(30);
        ASSERT_TRUE(primary->IsPlaying());
        EXPECT_FLOAT_EQ(primary->Volume(), c.volume);
        manager.GetObject().Destroy();
        Frame();
    }
}

TEST_F(BackgroundMusic, AnEmptiedPlaylistPlaysNothing) {
    auto& manager = Start({{.Name = "Track_C", .IsSingleShot = true}});
    // 90 frames are 1.5 s, enough for the track of 1 s to end and be removed.
    Frames(90);
    EXPECT_TRUE(playlist->Playlist()->empty());
    EXPECT_FALSE(primary->IsPlaying());
    EXPECT_FALSE(secondary->IsPlaying());
    EXPECT_EQ(manager.PrimaryAudioListItem(), nullptr);
}

TEST_F(BackgroundMusic, MutedMusicStartsNothingAndUnmutedResumes) {
    // The saved state is set before the manager exists, so it has to come up muted by itself.
    store.SetInt("musicState", 1);
    auto& manager = Start({{.Name = "Track_C"}});
    Frames(10);
    EXPECT_TRUE(manager.IsMusicMuted());
    EXPECT_FALSE(primary->IsPlaying());
    // Unmuting comes first because it starts the track that the muted pass then expects to find
    // still running.
    for (const bool muted : {false, true}) {
        SCOPED_TRACE(muted ? "muted" : "unmuted");
        manager.SetMusicMute(muted);
        // The saved value and both volumes are checked before the next frame: the setter must
        // change them at once, on the idle source too.
        EXPECT_EQ(std::get<std::int64_t>(store.Saved().at("musicState")), muted ? 1 : 0);
        EXPECT_FLOAT_EQ(primary->Volume(), muted ? 0.0f : MUSIC_VOLUME);
        EXPECT_FLOAT_EQ(secondary->Volume(), muted ? 0.0f : MUSIC_VOLUME);
        Frame();
        EXPECT_TRUE(primary->IsPlaying()) << "a muted track runs on silently";
    }
}

TEST_F(BackgroundMusic, ATrackWaitsForItsDownloadedClip) {
    auto& manager = Start({{.Name = "Late_Track", .IsSingleShot = true}});
    Frames(5);
    EXPECT_FALSE(primary->IsPlaying());
    EXPECT_EQ(manager.BackgroundMusicIndex(), 0);
    EXPECT_EQ(playlist->Playlist()->size(), 1u) << "a track that never started is not played out";

    // Another folder keeps the new Track_A from overwriting the file under Music. A clip is named
    // after its file without the extension, so both clips bear the names of bank entries.
    WriteTone("Downloads/Late_Track.wav", 720.0, SHORT_TRACK_SECONDS);
    WriteTone("Downloads/Track_A.wav", 720.0, SHORT_TRACK_SECONDS);
    // Kept for comparison: Track_A already has a clip, and the download must not replace it,
    // whereas Late_Track has none and takes the downloaded one.
    const auto shipped = manager.BackgroundMusicBank()->GetSoundDefinition("Track_A")->AudioClip;
    Log::Capture log;
    manager.ApplyDownloadedBackgroundMusic(
        {LoadTone("Downloads/Late_Track.wav", true), LoadTone("Downloads/Track_A.wav", true)});
    EXPECT_TRUE(log.Contains("info: Applied downloaded audio clips\n"));
    EXPECT_TRUE(manager.WasBackgroundMusicDownloaded());
    EXPECT_EQ(manager.BackgroundMusicBank()->GetSoundDefinition("Track_A")->AudioClip, shipped);
    Frame();
    EXPECT_TRUE(primary->IsPlaying());
    EXPECT_EQ(ClipOf(primary), "Late_Track");
}

TEST_F(BackgroundMusic, RenderedTracksCrossFadeAlongTheirRamps) {
    constexpr float OUTRO = 1.0f;
    constexpr float INTRO = 1.0f;
    constexpr double FRAME_SECONDS = 1.0 / 60.0;
    constexpr double TOLERANCE = 0.005;
    constexpr double STOPPED_TRACK_TOLERANCE = 0.01;
    const double outroStart = TRACK_A_SECONDS - OUTRO;
    // The fade falls from 0.5 at full-scale speed, so it is over halfway through its window. With
    // the window opening at 1.0 s, the level is 0.25 at 1.25 s and 0 from 1.5 s on, though the
    // track runs to 2.0 s.
    auto outgoing = [&](double t) {
        return t > outroStart ? std::clamp(0.5 - (t - outroStart) / OUTRO, 0.0, 0.5) : 0.5;
    };
    auto incoming = [&](double t) {
        // The rise stops at 0.5 after half the intro: 0.25 s gives 0.25, and from 0.5 s on the
        // level holds. Started together, the two ramps add up to about 0.5.
        return std::clamp(t / INTRO, 0.0, 0.5);
    };

    // Set after a track played on the primary source, the playlist's first track starts on the secondary one.
    for (const bool afterAnotherTrack : {false, true}) {
        SCOPED_TRACE(afterAnotherTrack ? "after another track" : "first music");
        ZarnTools::ResetStatics();
        ZarnTools::SaveManager::Get().SetStore(&store);
        auto& manager = Start({{.Name = "Track_C"}});
        // Without this frame Track_C never starts, and the new playlist begins on the primary
        // source.
        if (afterAnotherTrack) {
            Frame();
        }
        playlist = std::make_shared<TestPlaylist>(
            std::vector<Orvel::PlayListItem>{{.Name = "Track_A", .IsSingleShot = true, .CrossFadeOutroDuration = OUTRO},
                                             {.Name = "Track_B", .CrossFadeIntroDuration = INTRO}});
        manager.SetBackgroundPlaylist(playlist);
        Engine::AudioSource* out = afterAnotherTrack ? secondary : primary;
        Engine::AudioSource* in = afterAnotherTrack ? primary : secondary;

        // The levels at which the last frame ended. The outgoing track starts at full level, so
        // its check in frame 0 uses the current level twice instead of this zero; the incoming one
        // does rise from zero.
        double lastA = 0.0;
        double lastB = 0.0;
        bool incomingStarted = false;
        // 150 frames are 2.5 s, which covers all of Track_A and about 1.5 s of Track_B.
        for (int frame = 0; frame < 150; ++frame) {
            // State and times are read before the frame, because the step inside it sets the
            // volumes from these positions. In frame 0 the track has yet to start but will sound
            // within that frame, hence the exception.
            const bool aPlaying = frame == 0 || out->IsPlaying();
            const double tA = out->Time();
            const double tB = in->Time();
            const std::span<const float> sound = Frame();
            // The incoming track starts at the first frame of the outgoing one's fade-out window, silent.
            const bool startedNow = !incomingStarted && in->IsPlaying();
            // The start must fall in the first frame whose position is past 1.0 s: this one is
            // beyond it, the one a sixtieth of a second earlier was not.
            if (startedNow) {
                EXPECT_GT(tA, outroStart);
                EXPECT_LE(tA - FRAME_SECONDS, outroStart);
                incomingStarted = true;
            }
            const double a = aPlaying ? outgoing(tA) : 0.0;
            const double b = incomingStarted && !startedNow ? incoming(tB) : 0.0;
            // A change of volume glides in over the frame from the last frame's level.
            ASSERT_NEAR(ToneAmplitude(sound, TRACK_A_HZ), TONE_AMPLITUDE * (a + (frame == 0 ? a : lastA)) / 2,
                        TOLERANCE)
                << "frame " << frame << ", outgoing at " << tA;
            // In the first frame the track that the playlist replaced fades out over a few milliseconds, and a
            // little of it reads at the incoming track's pitch.
            const double toleranceB = frame == 0 && afterAnotherTrack ? STOPPED_TRACK_TOLERANCE : TOLERANCE;
            // A level gliding evenly through the frame measures as the mean of its two ends. At
            // 0.25 s the incoming level goes from 0.2333 to 0.25, so the tone should read 0.8 *
            // 0.4833 / 2, about 0.193.
            ASSERT_NEAR(ToneAmplitude(sound, TRACK_B_HZ), TONE_AMPLITUDE * (b + lastB) / 2, toleranceB)
                << "frame " << frame << ", incoming at " << tB;
            lastA = a;
            lastB = b;
        }
        EXPECT_TRUE(incomingStarted);
        EXPECT_EQ(playlist->Playlist()->size(), 1u) << "the outgoing single shot has left";
        manager.GetObject().Destroy();
        Frame();
    }
}

} // namespace AudioRigTests
