#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/audio/AudioDevice.h"

namespace Platform {

/// The device of a machine without sound: files are still checked and clips still know their length, but nothing
/// plays, so every voice id it hands out is empty.
class NullAudioDevice final : public AudioDevice {
public:
    bool HasOutput() const override { return false; }

    ClipId LoadClip(const std::string& path) override;
    void UnloadClip(ClipId clip) override { m_ClipSeconds.erase(clip.Value); }
    double ClipSeconds(ClipId clip) const override;

    VoiceId Play(ClipId, const PlayOptions&) override { return {}; }
    VoiceId PlayStream(const std::string& path, const PlayOptions& options) override;

    void SetVolume(VoiceId, float) override {}
    void SetPitch(VoiceId, float) override {}
    void SetLooping(VoiceId, bool) override {}
    void Stop(VoiceId) override {}
    void Pause(VoiceId) override {}
    void Resume(VoiceId) override {}
    VoiceState State(VoiceId) const override { return VoiceState::Stopped; }
    double Position(VoiceId) const override { return 0.0; }
    void SetPosition(VoiceId, double) override {}

    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return m_MasterVolume; }

    void Update() override {}

private:
    std::unordered_map<std::uint32_t, double> m_ClipSeconds;
    std::uint32_t m_NextClip = 1;
    float m_MasterVolume = 1.0f;
};

} // namespace Platform
