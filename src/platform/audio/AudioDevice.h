#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioTypes.h"

namespace Platform {

/// The game's sound output: clips held in memory, a pool of voices playing them, and music streamed from files.
/// Every call comes from the main thread, and `Update` runs once a frame.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// False for the device that plays nothing.
    virtual bool HasOutput() const = 0;

    /// Loads a short Ogg Vorbis or WAV file whole. Returns an empty id, and logs why, when it cannot be read.
    virtual ClipId LoadClip(const std::string& path) = 0;
    /// Stops every voice playing the clip and frees it.
    virtual void UnloadClip(ClipId clip) = 0;
    /// The clip's length at normal pitch; 0 for an empty or unknown id.
    virtual double ClipSeconds(ClipId clip) const = 0;

    /// Starts a clip on a free voice, taking the oldest one when all are busy.
    virtual VoiceId Play(ClipId clip, const PlayOptions& options = {}) = 0;
    /// Starts streaming a file, decoded a little at a time in `Update`. Returns an empty id, and logs why, when the
    /// file cannot be read or every stream voice is busy.
    virtual VoiceId PlayStream(const std::string& path, const PlayOptions& options = {}) = 0;

    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetLooping(VoiceId voice, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual VoiceState State(VoiceId voice) const = 0;
    bool IsPlaying(VoiceId voice) const { return State(voice) == VoiceState::Playing; }
    /// Seconds into the sound (within the current lap of a looping one).
    virtual double Position(VoiceId voice) const = 0;
    virtual void SetPosition(VoiceId voice, double seconds) = 0;

    /// Scales every voice; 0 to 1.
    virtual void SetMasterVolume(float volume) = 0;
    virtual float MasterVolume() const = 0;

    /// Refills the streams' buffers and frees the voices that finished.
    virtual void Update() = 0;
};

/// Opens the sound output named in the settings (the default one when empty). Without one it logs a single line and
/// returns a device that plays nothing, so the game goes on silently.
std::unique_ptr<AudioDevice> OpenAudioDevice(const AudioSettings& settings = {});

} // namespace Platform
