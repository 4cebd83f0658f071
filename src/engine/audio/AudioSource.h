#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "platform/audio/AudioTypes.h"

namespace Platform {
class AudioDevice;
}

namespace Engine {

/// Plays one clip at a time on the runtime's sound device (the `Platform::AudioDevice` service), with its own
/// volume, pitch and looping. Without a device, or without a clip, it stays silent and never reports playing.
class AudioSource final : public Component {
public:
    void DescribeFields(Fields& fields) override;

    const std::shared_ptr<AudioClip>& Clip() const { return m_Clip; }
    /// A different clip stops what plays.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float Volume() const { return m_Volume; }
    /// 0 to 1; applies at once to what plays.
    void SetVolume(float volume);
    float Pitch() const { return m_Pitch; }
    /// Playback-rate multiplier: 2 is an octave up and twice as fast.
    void SetPitch(float pitch);
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop);

    /// Plays the clip from its start, cutting off what played.
    void Play();
    /// Also silences the clips fired with `PlayOneShot`.
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    bool IsPaused() const;
    /// Fires a clip once over whatever this source plays, at this source's volume (times `volumeScale`) and pitch.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

    /// Seconds into the clip. A clip that played to its end stays at its end (its length) until it plays again;
    /// a stopped source is at 0.
    double Time() const;
    /// Moves within a playing or paused clip.
    void SetTime(double seconds);

protected:
    void OnDestroy() override;

private:
    enum class State { Stopped, Playing, Paused, Ended };

    Platform::AudioDevice* Device() const;
    Platform::VoiceId Start(Platform::AudioDevice& device, const AudioClip& clip, const Platform::PlayOptions& options);
    /// Notices a clip that finished on its own.
    void Refresh() const;

    std::shared_ptr<AudioClip> m_Clip;
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    bool m_Loop = false;
    Platform::AudioDevice* m_VoiceDevice = nullptr;
    Platform::VoiceId m_Voice;
    mutable State m_State = State::Stopped;
    std::vector<Platform::VoiceId> m_OneShots;
};

} // namespace Engine
