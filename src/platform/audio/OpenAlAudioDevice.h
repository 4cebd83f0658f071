#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace Platform {

class AlContext;
class AlVoice;
struct AlClip;

/// Plays through OpenAL: clips in buffers, a fixed pool of sources for effects and a few more for streams.
class OpenAlAudioDevice : public AudioDevice {
public:
    /// Opens the output named in the settings; nothing, with the reason in `whyNot`, when there is none.
    static std::unique_ptr<OpenAlAudioDevice> Open(const AudioSettings& settings, std::string& whyNot);

    OpenAlAudioDevice(std::unique_ptr<AlContext> context, const AudioSettings& settings);
    OpenAlAudioDevice(const OpenAlAudioDevice&) = delete;
    OpenAlAudioDevice& operator=(const OpenAlAudioDevice&) = delete;
    ~OpenAlAudioDevice() override;

    bool HasOutput() const override { return true; }

    ClipId LoadClip(const std::string& path) override;
    void UnloadClip(ClipId clip) override;
    double ClipSeconds(ClipId clip) const override;

    VoiceId Play(ClipId clip, const PlayOptions& options = {}) override;
    VoiceId PlayStream(const std::string& path, const PlayOptions& options = {}) override;

    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLooping(VoiceId voice, bool loop) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    VoiceState State(VoiceId voice) const override;
    double Position(VoiceId voice) const override;
    void SetPosition(VoiceId voice, double seconds) override;

    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return m_MasterVolume; }

    void Update() override;

protected:
    const AlContext& Context() const { return *m_Context; }

private:
    AlVoice* Find(VoiceId id) const;
    std::uint32_t TakeEffectVoice();
    std::uint32_t TakeStreamVoice();

    std::unique_ptr<AlContext> m_Context;
    AudioSettings m_Settings;
    std::unordered_map<std::uint32_t, std::unique_ptr<AlClip>> m_Clips;
    std::vector<std::unique_ptr<AlVoice>> m_Voices; ///< the effect voices, then the stream voices
    std::uint32_t m_EffectVoices = 0;
    std::uint32_t m_NextClip = 1;
    std::uint64_t m_StartCount = 0;
    float m_MasterVolume = 1.0f;
};

} // namespace Platform
