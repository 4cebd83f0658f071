#include "platform/audio/NullAudioDevice.h"

#include <algorithm>

#include "platform/audio/SoundFileReader.h"

namespace Platform {

ClipId NullAudioDevice::LoadClip(const std::string& path) {
    // Only the header is read: enough to report a missing file and to know the length.
    std::optional<SoundFileReader> reader = SoundFileReader::Open(path);
    if (!reader) {
        return {};
    }
    const ClipId id{m_NextClip++};
    m_ClipSeconds.emplace(id.Value, reader->Format().Seconds());
    return id;
}

double NullAudioDevice::ClipSeconds(ClipId clip) const {
    const auto found = m_ClipSeconds.find(clip.Value);
    return found == m_ClipSeconds.end() ? 0.0 : found->second;
}

VoiceId NullAudioDevice::PlayStream(const std::string& path, const PlayOptions&) {
    SoundFileReader::Open(path);
    return {};
}

void NullAudioDevice::SetMasterVolume(float volume) {
    m_MasterVolume = std::clamp(volume, 0.0f, 1.0f);
}

} // namespace Platform
