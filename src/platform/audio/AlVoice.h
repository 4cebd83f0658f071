#pragma once

#include <cstdint>
#include <memory>

#include <AL/al.h>

#include "platform/audio/AlPcm.h"
#include "platform/audio/AlStream.h"
#include "platform/audio/AudioTypes.h"

namespace Platform {

/// One OpenAL source of the pool, playing either a clip from memory or a stream. Each sound started on it gets a new
/// generation, so that ids of the sounds before it go stale.
class AlVoice {
public:
    /// How long a stopped sound takes to fall silent: cut at once, a wave stopped near its crest clicks.
    static constexpr double STOP_RAMP_SECONDS = 0.005;

    struct Features {
        bool DirectChannels = false; ///< stereo plays straight to the speakers instead of through the panner
        bool Spatialize = false;     ///< mono can be kept out of the panner
    };

    /// A voice with a fresh source; nothing when the library has no more sources to give.
    static std::unique_ptr<AlVoice> Create(const Features& features);
    explicit AlVoice(ALuint source);
    AlVoice(const AlVoice&) = delete;
    AlVoice& operator=(const AlVoice&) = delete;
    ~AlVoice();

    ALuint Source() const { return m_Source; }
    std::uint32_t Generation() const { return m_Generation; }
    /// When the current sound started, counted in sounds; the pool gives the oldest way first.
    std::uint64_t StartOrder() const { return m_StartOrder; }
    ClipId Clip() const { return m_ClipId; }
    bool Looping() const;

    /// Ends whatever played and starts a sound; both return the new generation.
    std::uint32_t PlayClip(ClipId id, const AlClip& clip, const PlayOptions& options, std::uint64_t order);
    std::uint32_t PlayStream(SoundFileReader reader, const AudioSettings& settings, const PlayOptions& options,
                             std::uint64_t order);

    void SetVolume(float volume);
    void SetPitch(float pitch);
    void SetLooping(bool loop);
    /// Ends the sound: a playing one fades out over `STOP_RAMP_SECONDS` and lets go of its source after (in
    /// `Update`). Its id goes stale at once and the voice reads as stopped.
    void Stop();
    /// Ends the sound at once (its clip is about to go, or another sound takes the voice).
    void Cut();
    /// Whether a stopped sound is still fading out.
    bool Fading() const { return m_Fading; }
    void Pause();
    void Resume();
    VoiceState State() const;
    double Position() const;
    void SetPosition(double seconds);

    /// Keeps a stream fed (and restarts it if it ran dry); lets go of one that ended.
    void Update();

private:
    void Begin(const PlayOptions& options, std::uint64_t order);
    /// How far the source has played, in seconds of its sound, as the mixer has taken it.
    double PlayedSeconds() const;

    ALuint m_Source;
    std::uint32_t m_Generation = 0;
    std::uint64_t m_StartOrder = 0;
    ClipId m_ClipId;
    AlClip m_Clip;
    std::unique_ptr<AlStream> m_Stream;
    bool m_StreamPaused = false;
    bool m_Fading = false;
    double m_FadeFrom = 0;
};

} // namespace Platform
