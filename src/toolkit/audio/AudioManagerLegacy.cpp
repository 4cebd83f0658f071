/*
 * Works on two levels: SetVolume and SetMute change the listener's volume and share lastVolume,
 * while the other methods reach single sources through handles. A handle is tested before its
 * source is used, so a name whose source is gone counts as not found. The name list advances by at
 * most one entry per call of ProcessLegacyPlayList, which therefore has to be called again and
 * again.
 */
#include "engine/audio/AudioListener.h"
#include "toolkit/audio/AudioManager.h"
#include "toolkit/log/LogUtil.h"
#include "toolkit/save/SaveManager.h"

// The older sound setup: sources looked up by name under the manager's child groups, a name list stepped through
// frame by frame, and switches on the listener's volume. The game uses none of it but the stop by name.
namespace Orvel {
namespace LegacySounds {

const char* TypeName(AudioManager::SoundType type) {
    switch (type) {
    case AudioManager::SoundType::ACTION:
        return "ACTION";
    case AudioManager::SoundType::THEME:
        return "THEME";
    case AudioManager::SoundType::ALL:
        return "ALL";
    }
    return "";
}

void LogPlain(const std::string& message) {
    if (const LogUtil* log = LogUtil::Get()) {
        log->Log(message);
    }
}

void LogError(const std::string& message) {
    if (const LogUtil* log = LogUtil::Get()) {
        log->LogError(message);
    }
}

} // namespace LegacySounds

// Keeps the volume that was in force before the change, not the new one; SetMute(false) later goes
// back to that value.
void AudioManager::SetVolume(float volume) {
    lastVolume = Engine::AudioListener::Volume(GetRuntime());
    Engine::AudioListener::SetVolume(GetRuntime(), volume);
}

// Swaps the listener's volume with lastVolume. From 0.8, muting sets 0 and keeps 0.8; the unmute
// that follows sets 0.8 and keeps 0. The swap relies on mute and unmute taking turns.
void AudioManager::SetMute(bool isMute) {
    const float previous = Engine::AudioListener::Volume(GetRuntime());
    Engine::AudioListener::SetVolume(GetRuntime(), isMute ? 0.0f : lastVolume);
    lastVolume = previous;
    ZarnTools::SaveManager::Get().SetMusicState(isMute);
}

void AudioManager::Reset() {
    for (const Engine::Handle<Engine::AudioSource>& handle : m_AudioSourcesPool) {
        if (Engine::AudioSource* source = handle.Get()) {
            source->Stop();
        }
    }
}

void AudioManager::StopAll() {
    for (const auto& [name, handle] : soundList) {
        if (Engine::AudioSource* source = handle.Get()) {
            source->Stop();
        }
    }
}

// Returns null both for an unknown name and for a known one whose handle is empty, and logs the
// same error for the two. The maps compare with std::less<>, so the string_view is looked up
// without building a string.
Engine::AudioSource* AudioManager::GetSoundByName(std::string_view name, SoundType soundType) {
    const std::map<std::string, Engine::Handle<Engine::AudioSource>, std::less<>>* sounds = nullptr;
    switch (soundType) {
    case SoundType::ACTION:
        sounds = &actionSounds;
        break;
    case SoundType::THEME:
        sounds = &themeSounds;
        break;
    case SoundType::ALL:
        sounds = &soundList;
        break;
    }
    // Reached with an enum value outside the three cases, since the switch has no default.
    if (sounds == nullptr) {
        LegacySounds::LogError("Bad soundType !");
        return nullptr;
    }
    const auto found = sounds->find(name);
    Engine::AudioSource* source = found != sounds->end() ? found->second.Get() : nullptr;
    if (source == nullptr) {
        LegacySounds::LogError("Sound : " + std::string(name) + " has not been found in " +
                               LegacySounds::TypeName(soundType));
    }
    return source;
}

void AudioManager::PlayOneShot(std::string_view name, SoundType soundType) {
    if (Engine::AudioSource* source = GetSoundByName(name, soundType)) {
        source->PlayOneShot(source->Clip());
    }
}

void AudioManager::AddToPlayList(std::string_view soundName) {
    m_CurrentPlayList.emplace_back(soundName);
}

// Removes every entry equal to the name, not just the first. The playing index stays as it is.
void AudioManager::RemoveFromPlayList(std::string_view soundName) {
    std::erase(m_CurrentPlayList, soundName);
}

void AudioManager::ClearPlaylist() {
    m_CurrentPlayList.clear();
    // With -1 the next step computes (-1 + 1) % count, so a refilled list starts at entry 0.
    currentlyPlayingInPlayList = -1;
}

void AudioManager::PlaySoundLegacy(std::string_view name, bool overwrite) {
    const auto found = soundList.find(name);
    Engine::AudioSource* source = found != soundList.end() ? found->second.Get() : nullptr;
    if (source != nullptr && (overwrite || !source->IsPlaying())) {
        source->Play();
    }
}

void AudioManager::ProcessLegacyPlayList() {
    if (m_CurrentPlayList.empty()) {
        return;
    }
    const auto count = static_cast<int>(m_CurrentPlayList.size());
    // Gives null for an index outside the list, such as the starting -1, as well as for a name
    // without a live source.
    auto sourceAt = [this, count](int index) -> Engine::AudioSource* {
        if (index < 0 || index >= count) {
            return nullptr;
        }
        const auto found = soundList.find(m_CurrentPlayList[static_cast<std::size_t>(index)]);
        return found != soundList.end() ? found->second.Get() : nullptr;
    };
    if (const Engine::AudioSource* current = sourceAt(currentlyPlayingInPlayList); current && current->IsPlaying()) {
        return;
    }
    // Wraps at the end: with three entries, index 2 is followed by 0. An entry without a source is
    // passed over on the next call, because nothing is found playing there.
    currentlyPlayingInPlayList = (std::max(currentlyPlayingInPlayList, -1) + 1) % count;
    LegacySounds::LogPlain("playList.Count = " + std::to_string(count));
    LegacySounds::LogPlain("currentlyPlayingInPlayList = " + std::to_string(currentlyPlayingInPlayList));
    if (Engine::AudioSource* next = sourceAt(currentlyPlayingInPlayList)) {
        next->Play();
    }
}

} // namespace Orvel
