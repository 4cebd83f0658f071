/*
 * Plays clips and streams on a pool of OpenAL voices that is created once, in the constructor, and
 * split by slot: effects use the slots below m_EffectVoices, streams the rest. A play call picks a
 * slot, starts the voice there and returns the slot together with the generation the voice gave.
 * Later calls pass that id through Find, which turns away ids whose generation no longer matches.
 * OpenAL acts on the current context, so the methods make theirs current before they touch a voice
 * or a buffer.
 */
#include "platform/audio/OpenAlAudioDevice.h"

#include <algorithm>

#include "platform/audio/AlContext.h"
#include "platform/audio/AlPcm.h"
#include "platform/audio/AlVoice.h"
#include "platform/log/Log.h"

namespace Platform {

namespace OpenAlDetail {
// Stands in for a slot when there is none to give; callers must test for it before they index
// m_Voices.
constexpr std::uint32_t NO_VOICE = UINT32_MAX;
}

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open(const AudioSettings& settings, std::string& whyNot) {
    std::unique_ptr<AlContext> context = AlContext::OpenOutput(settings.DeviceName, whyNot);
    if (!context) {
        return nullptr;
    }
    return std::make_unique<OpenAlAudioDevice>(std::move(context), settings);
}

OpenAlAudioDevice::OpenAlAudioDevice(std::unique_ptr<AlContext> context, const AudioSettings& settings)
    : m_Context(std::move(context)), m_Settings(settings) {
    m_Context->MakeCurrent();
    // Switches off attenuation by distance, so a source's position does not make it quieter.
    alDistanceModel(AL_NONE);
    const AlVoice::Features features{m_Context->HasExtension("AL_SOFT_direct_channels"),
                                     m_Context->HasExtension("AL_SOFT_source_spatialize")};
    // At least one effect voice is asked for, and a negative stream count is taken as zero:
    // settings of 0 and -1 ask for 1 + 0 = 1 voice.
    const int wanted = std::max(settings.EffectVoices, 1) + std::max(settings.StreamVoices, 0);
    for (int index = 0; index < wanted; ++index) {
        std::unique_ptr<AlVoice> voice = AlVoice::Create(features);
        // The number of sources is limited by the OpenAL implementation. The voices made so far
        // are kept, and index is then exactly their count.
        if (!voice) {
            Log::Warning("Sound output gives only {} of {} voices", index, wanted);
            break;
        }
        m_Voices.push_back(std::move(voice));
    }
    // Streams keep their share of a short pool; effects get the rest, and at least one.
    const auto streams = static_cast<std::uint32_t>(std::max(settings.StreamVoices, 0));
    const auto total = static_cast<std::uint32_t>(m_Voices.size());
    // With 32 effect and 4 stream voices wanted, a pool of 20 splits into 16 and 4, a pool of 3
    // into 1 and 2. An empty pool gives 0, which TakeEffectVoice tests for.
    m_EffectVoices = total > streams ? total - streams : std::min(total, 1u);
}

OpenAlAudioDevice::~OpenAlAudioDevice() {
    m_Context->MakeCurrent();
    // The voices go before the buffers, because OpenAL refuses to delete a buffer that a source
    // still holds.
    m_Voices.clear();
    for (auto& [id, clip] : m_Clips) {
        alDeleteBuffers(1, &clip->Buffer);
    }
}

ClipId OpenAlAudioDevice::LoadClip(const std::string& path) {
    m_Context->MakeCurrent();
    std::optional<AlClip> clip = LoadAlClip(path);
    if (!clip) {
        return {};
    }
    // Ids count upwards and an unload does not give one back, so an old id finds nothing instead
    // of a newer clip.
    const ClipId id{m_NextClip++};
    m_Clips.emplace(id.Value, std::make_unique<AlClip>(*clip));
    return id;
}

void OpenAlAudioDevice::UnloadClip(ClipId clip) {
    const auto found = m_Clips.find(clip.Value);
    if (found == m_Clips.end()) {
        return;
    }
    m_Context->MakeCurrent();
    // OpenAL will not delete a buffer in use, so the voices on this clip are cut first. The loop
    // runs to the end because one clip can sound on several voices at once.
    for (const auto& voice : m_Voices) {
        if (voice->Clip() == clip) {
            voice->Cut();
        }
    }
    alDeleteBuffers(1, &found->second->Buffer);
    m_Clips.erase(found);
}

double OpenAlAudioDevice::ClipSeconds(ClipId clip) const {
    const auto found = m_Clips.find(clip.Value);
    return found == m_Clips.end() ? 0.0 : found->second->Seconds();
}

VoiceId OpenAlAudioDevice::Play(ClipId clip, const PlayOptions& options) {
    const auto found = m_Clips.find(clip.Value);
    // Tested before a voice is picked, so that an unknown clip does not cost another sound its
    // place.
    if (found == m_Clips.end()) {
        return {};
    }
    m_Context->MakeCurrent();
    const std::uint32_t slot = TakeEffectVoice();
    if (slot == OpenAlDetail::NO_VOICE) {
        return {};
    }
    // Clips and streams share the one rising start count. The generation that comes back goes into
    // the id, for Find to compare later.
    const std::uint32_t generation = m_Voices[slot]->PlayClip(clip, *found->second, options, ++m_StartCount);
    return {slot, generation};
}

VoiceId OpenAlAudioDevice::PlayStream(const std::string& path, const PlayOptions& options) {
    std::optional<SoundFileReader> reader = SoundFileReader::Open(path);
    if (!reader) {
        return {};
    }
    // Refused before a voice is picked, so a file with too many channels takes nothing from the
    // pool.
    if (AlPcm16Format(reader->Format().Channels) == 0) {
        Log::Error("Sound file {} has {} channels; only mono and stereo play", path, reader->Format().Channels);
        return {};
    }
    m_Context->MakeCurrent();
    const std::uint32_t slot = TakeStreamVoice();
    // Unlike an effect, a new stream does not push out one that is still playing.
    if (slot == OpenAlDetail::NO_VOICE) {
        Log::Warning("Every stream voice is busy; {} does not play", path);
        return {};
    }
    const std::uint32_t generation =
        m_Voices[slot]->PlayStream(std::move(*reader), m_Settings, options, ++m_StartCount);
    return {slot, generation};
}

std::uint32_t OpenAlAudioDevice::TakeEffectVoice() {
    if (m_EffectVoices == 0) {
        return OpenAlDetail::NO_VOICE;
    }
    // A free voice if there is one; otherwise the oldest sound gives way, a one-shot before a loop.
    std::uint32_t best = 0;
    // Tuples compare from the left, with false before true, and the lowest rank gives way. A free
    // voice (false, false, false, 9) goes before a fading one (false, true, false, 2), then a busy
    // one-shot (true, false, false, 5), then a busy loop (true, false, true, 1). The start order
    // decides only between voices that are otherwise equal.
    auto rank = [this](std::uint32_t slot) {
        const AlVoice& voice = *m_Voices[slot];
        const bool busy = voice.State() != VoiceState::Stopped;
        // A sound fading out after its stop gives way after the free voices, so that it ends without a click.
        return std::tuple(busy, voice.Fading(), busy && voice.Looping(), voice.StartOrder());
    };
    // Slot 0 is the first candidate, so a pool with one effect voice skips the loop and gives that
    // voice even when it is busy.
    for (std::uint32_t slot = 1; slot < m_EffectVoices; ++slot) {
        if (rank(slot) < rank(best)) {
            best = slot;
        }
    }
    return best;
}

std::uint32_t OpenAlAudioDevice::TakeStreamVoice() {
    // A free voice first; one whose stopped stream still fades out only when there is no other.
    std::uint32_t fading = OpenAlDetail::NO_VOICE;
    // Stream slots begin where the effect slots end; when there are none the loop does not run and
    // the result is NO_VOICE.
    for (auto slot = m_EffectVoices; slot < m_Voices.size(); ++slot) {
        const AlVoice& voice = *m_Voices[slot];
        if (voice.State() == VoiceState::Stopped) {
            if (!voice.Fading()) {
                return slot;
            }
            // Remembers the first fading slot but keeps looking, since a later one may be wholly
            // free.
            fading = fading == OpenAlDetail::NO_VOICE ? slot : fading;
        }
    }
    return fading;
}

AlVoice* OpenAlAudioDevice::Find(VoiceId id) const {
    // The slot is checked against the pool before it is used as an index. The generation keeps an
    // old id from steering the sound that has since taken its slot: id {2, 7} finds nothing once
    // slot 2 stands at generation 8.
    if (!id.IsValid() || id.Slot >= m_Voices.size() || m_Voices[id.Slot]->Generation() != id.Generation) {
        return nullptr;
    }
    // Done here so that the callers can use the voice at once.
    m_Context->MakeCurrent();
    return m_Voices[id.Slot].get();
}

void OpenAlAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (AlVoice* found = Find(voice)) {
        found->SetVolume(volume);
    }
}

void OpenAlAudioDevice::SetPitch(VoiceId voice, float pitch) {
    if (AlVoice* found = Find(voice)) {
        found->SetPitch(pitch);
    }
}

void OpenAlAudioDevice::SetLooping(VoiceId voice, bool loop) {
    if (AlVoice* found = Find(voice)) {
        found->SetLooping(loop);
    }
}

void OpenAlAudioDevice::Stop(VoiceId voice) {
    if (AlVoice* found = Find(voice)) {
        found->Stop();
    }
}

void OpenAlAudioDevice::Pause(VoiceId voice) {
    if (AlVoice* found = Find(voice)) {
        found->Pause();
    }
}

void OpenAlAudioDevice::Resume(VoiceId voice) {
    if (AlVoice* found = Find(voice)) {
        found->Resume();
    }
}

VoiceState OpenAlAudioDevice::State(VoiceId voice) const {
    const AlVoice* found = Find(voice);
    // An id that finds no voice reads as stopped, so a caller may go on asking about a sound whose
    // voice was given away.
    return found ? found->State() : VoiceState::Stopped;
}

double OpenAlAudioDevice::Position(VoiceId voice) const {
    const AlVoice* found = Find(voice);
    return found ? found->Position() : 0.0;
}

void OpenAlAudioDevice::SetPosition(VoiceId voice, double seconds) {
    if (AlVoice* found = Find(voice)) {
        found->SetPosition(seconds);
    }
}

void OpenAlAudioDevice::SetMasterVolume(float volume) {
    // Stores the value in force, not the one asked for: after 1.5, MasterVolume returns 1.
    m_MasterVolume = std::clamp(volume, 0.0f, 1.0f);
    m_Context->MakeCurrent();
    alListenerf(AL_GAIN, m_MasterVolume);
}

void OpenAlAudioDevice::Update() {
    m_Context->MakeCurrent();
    // Stopped voices are updated too, as one may still be fading out.
    for (const auto& voice : m_Voices) {
        voice->Update();
    }
}

} // namespace Platform
