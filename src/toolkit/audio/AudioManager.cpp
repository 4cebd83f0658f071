/*
 * Plays short effects by name on a pool of reusable audio sources and prepares the two sources
 * used for music. Creation indexes the scene's child sources, loads the sound banks and makes sure
 * the music sources exist; start then restores the saved mute switches, builds the name-to-clip
 * table and fills the pool. PlaySound looks a name up in that table, takes an idle source or grows
 * the pool, and uses the count of copies already playing to choose between that source and
 * restarting a copy. StopSound works on the separate index of child sources.
 */
#include "toolkit/audio/AudioManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "platform/audio/AudioDevice.h"
#include "platform/log/Log.h"
#include "toolkit/core/ToolkitServices.h"
#include "toolkit/log/LogUtil.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel {
namespace AudioManagerNames {
constexpr const char* POOLED_SOURCE = "AudioSource";
constexpr const char* PRIMARY_MUSIC = "BackgroundMusic";
constexpr const char* SECONDARY_MUSIC = "SecondaryBackgroundMusic";
} // namespace AudioManagerNames

// The playlist exists from construction on, before OnCreate or OnStart has run.
AudioManager::AudioManager() : backgroundPlaylist(std::make_shared<MainMenuPlaylist>()) {
}

AudioManager::~AudioManager() = default;

void AudioManager::DescribeFields(Engine::Fields& fields) {
    fields.Optional("SoundBankFile", m_SoundBankFile);
    fields.Optional("MaxSameSoundsCount", m_MaxSameSoundsCount);
    fields.Optional("MaxAudioSourcesCount", m_MaxAudioSourcesCount);
    fields.Optional("AudioSourcesPoolCount", m_AudioSourcesPoolCount);
    fields.Optional("AudioSourcesAddedIfNoAvailable", m_AudioSourcesAddedIfNoAvailable);
    fields.Optional("BackgroundMusicAudioSource", m_BackgroundMusicAudioSource);
    fields.Optional("SecondaryBackgroundMusicAS", m_SecondaryBackgroundMusicAS);
    fields.Optional("AudioSourcePrefab", m_AudioSourcePrefab);
    fields.Optional("AudioSourcesPoolRoot", m_AudioSourcesPoolRoot);
}

void AudioManager::OnCreate() {
    InitSounds();
    // Sized to the cap on copies, so the field must already hold its final value here. The clamp
    // matters because a negative cap cast to size_t would ask for a huge vector; -1 becomes 0.
    m_TheSameSoundSources.assign(static_cast<std::size_t>(std::max(m_MaxSameSoundsCount, 0)), nullptr);
    LoadSoundBanks();
    EnsureMusicSources();
}

void AudioManager::OnStart() {
    Engine::Runtime& runtime = GetRuntime();
    // Read before the next line overwrites the listener's volume with 1.
    lastVolume = Engine::AudioListener::Volume(runtime);
    Engine::AudioListener::SetVolume(runtime, 1.0f);
    ZarnTools::SaveManager& save = ZarnTools::SaveManager::Get();
    const int soundState = save.LoadSoundState();
    const int musicState = save.LoadMusicState();
    // Runs while the pool is still empty, so it only sets the flag and writes the loaded value
    // back; any nonzero saved state means muted.
    SetSoundMute(soundState != 0);
    SetMusicMute(musicState != 0);
    LoadSoundsFromDefinition();
    InitializeAudioSourcesPool();
}

void AudioManager::OnUpdate() {
    ProcessLegacyPlayList();
    ProcessBackgroundMusicPlayList();
}

void AudioManager::OnDestroy() {
    Singleton::OnDestroy();
}

// Indexes the grandchildren of this object that sit under the two named groups. emplace keeps the
// first entry, so a name used in both groups lands in both group maps, but soundList holds only
// the one met first. A child without an AudioSource is still entered, with an empty handle, which
// is why StopSound tests the handle too.
void AudioManager::InitSounds() {
    const Engine::Object& self = GetObject();
    for (std::size_t index = 0; index < self.ChildCount(); ++index) {
        const Engine::Object& group = self.Child(index);
        auto* typed = group.Name() == THEME_SOUNDS_GROUP    ? &themeSounds
                      : group.Name() == ACTION_SOUNDS_GROUP ? &actionSounds
                                                            : nullptr;
        if (typed == nullptr) {
            continue;
        }
        for (std::size_t child = 0; child < group.ChildCount(); ++child) {
            const Engine::Object& sound = group.Child(child);
            Engine::Handle<Engine::AudioSource> source(sound.GetComponent<Engine::AudioSource>());
            typed->emplace(sound.Name(), source);
            soundList.emplace(sound.Name(), source);
        }
    }
}

// Every early return leaves both banks unset. The name table then stays empty, and PlaySound
// raises its event but plays nothing.
void AudioManager::LoadSoundBanks() {
    if (m_SoundBankFile.IsEmpty()) {
        return;
    }
    const ZarnTools::ToolkitServices* services = ZarnTools::ToolkitServices::Find(GetRuntime());
    if (services == nullptr || services->Paths == nullptr) {
        Log::Error("AudioManager: no asset folders to read {} from", m_SoundBankFile.value);
        return;
    }
    SoundBankFile banks =
        SoundBankFile::Load(*services->Paths, m_SoundBankFile.value, GetRuntime().GetService<Platform::AudioDevice>());
    m_MainSoundBankDefinition = std::move(banks.Effects);
    m_BackgroundMusicBankDefinition = std::move(banks.Music);
}

void AudioManager::EnsureMusicSources() {
    auto ensure = [this](Engine::Handle<Engine::AudioSource>& source, const char* name) {
        // A source assigned by the scene is kept; only an empty handle gets a new child object.
        if (!source) {
            source = &GetRuntime().CreateObject(name, &GetObject()).AddComponent<Engine::AudioSource>();
        }
    };
    ensure(m_BackgroundMusicAudioSource, AudioManagerNames::PRIMARY_MUSIC);
    ensure(m_SecondaryBackgroundMusicAS, AudioManagerNames::SECONDARY_MUSIC);
}

void AudioManager::LoadSoundsFromDefinition() {
    if (!m_MainSoundBankDefinition) {
        return;
    }
    for (const SoundDefinition& row : m_MainSoundBankDefinition->SoundDefinitions) {
        // Assignment rather than emplace: of two rows with the same name, the later one wins.
        m_AllSounds[row.Name] = row.AudioClip;
    }
}

void AudioManager::InitializeAudioSourcesPool() {
    for (int index = 0; index < m_AudioSourcesPoolCount; ++index) {
        Engine::AudioSource* source = CreatePooledSource();
        if (source == nullptr) {
            // Stops at the first failure, so a bad template logs one error instead of one per
            // requested source.
            return;
        }
        m_AudioSourcesPool.emplace_back(source);
    }
}

// Makes one source under the pool root, or under this object if no root is set. The caller has to
// add it to m_AudioSourcesPool.
Engine::AudioSource* AudioManager::CreatePooledSource() {
    Engine::Object* root = m_AudioSourcesPoolRoot ? m_AudioSourcesPoolRoot.Get() : &GetObject();
    if (m_AudioSourcePrefab.IsEmpty()) {
        return &GetRuntime().CreateObject(AudioManagerNames::POOLED_SOURCE, root).AddComponent<Engine::AudioSource>();
    }
    const ZarnTools::ToolkitServices* services = ZarnTools::ToolkitServices::Find(GetRuntime());
    Engine::DataLoader* loader = services != nullptr ? services->Loader : nullptr;
    Engine::Object* object = loader != nullptr ? loader->Instantiate(m_AudioSourcePrefab.value, root) : nullptr;
    if (object == nullptr) {
        Log::Error("AudioManager: cannot make a source from the template '{}'", m_AudioSourcePrefab.value);
        return nullptr;
    }
    Engine::AudioSource* source = object->GetComponent<Engine::AudioSource>();
    if (source == nullptr) {
        Log::Error("AudioManager: the template '{}' has no AudioSource on its root", m_AudioSourcePrefab.value);
        // Without this the instantiated object would stay in the scene with nothing in the pool
        // referring to it.
        object->Destroy();
    }
    return source;
}

Engine::AudioSource* AudioManager::PlaySound(std::string_view sound, bool useRandomPitch) {
    OnSoundRequested.Invoke(sound);
    const auto known = m_AllSounds.find(sound);
    if (m_IsSoundMuted || known == m_AllSounds.end()) {
        return nullptr;
    }
    // May grow the pool. Muted and unknown names have already returned, so they never create
    // sources.
    Engine::AudioSource* source = GetAvailableAudioSource();
    const SoundDefinition* row =
        m_MainSoundBankDefinition ? m_MainSoundBankDefinition->GetSoundDefinition(sound) : nullptr;
    if (source == nullptr) {
        Log::Warning("Can't play : {}", sound);
        return nullptr;
    }
    if (row != nullptr && row->Volume > 0.0f) {
        source->SetVolume(row->Volume);
    }
    const std::shared_ptr<Engine::AudioClip>& clip = known->second;
    const int sameCount = CalculateSameSoundsCount(clip);
    Engine::AudioSource* playing = nullptr;
    if (sameCount >= 1) {
        // Only the first sameCount entries were written by the count just made; later ones may be
        // left from another sound. The min also keeps the index inside the vector when more copies
        // play than it can hold.
        const int stored = std::min(sameCount, static_cast<int>(m_TheSameSoundSources.size()));
        playing = m_TheSameSoundSources[static_cast<std::size_t>(GetRuntime().GetRandom().Range(0, stored))];
    }
    // Below the limit the idle source plays; at the limit one of the copies starts again instead.
    Engine::AudioSource* target = sameCount < m_MaxSameSoundsCount ? source : playing;
    // Reached with a cap of 0: no copy is playing and the idle source is not allowed either.
    if (target == nullptr) {
        return nullptr;
    }
    target->SetClip(clip);
    // Set on every play because sources are reused; otherwise an earlier random pitch would carry
    // over.
    target->SetPitch(PitchFor(useRandomPitch));
    target->Play();
    return target;
}

float AudioManager::PitchFor(bool useRandomPitch) {
    return useRandomPitch ? GetRuntime().GetRandom().Range(RANDOM_PITCH_MIN, RANDOM_PITCH_MAX) : 1.0f;
}

// Counts pooled sources playing this very clip object and, as a side effect, records them in
// m_TheSameSoundSources for PlaySound to pick from. Clips are compared by pointer, so two names
// holding the same clip share one cap. Counting goes on after the vector is full.
int AudioManager::CalculateSameSoundsCount(const std::shared_ptr<Engine::AudioClip>& clip) {
    int count = 0;
    for (const Engine::Handle<Engine::AudioSource>& handle : m_AudioSourcesPool) {
        Engine::AudioSource* source = handle.Get();
        if (source == nullptr || source->Clip() != clip || !source->IsPlaying()) {
            continue;
        }
        if (static_cast<std::size_t>(count) < m_TheSameSoundSources.size()) {
            m_TheSameSoundSources[static_cast<std::size_t>(count)] = source;
        }
        ++count;
    }
    return count;
}

Engine::AudioSource* AudioManager::GetAvailableAudioSource() {
    for (const Engine::Handle<Engine::AudioSource>& handle : m_AudioSourcesPool) {
        if (Engine::AudioSource* source = handle.Get(); source != nullptr && !source->IsPlaying()) {
            return source;
        }
    }
    return AddAudioSources(m_AudioSourcesAddedIfNoAvailable);
}

// Adds up to the requested number without passing the cap, and returns the last source made, or
// null if none was. With the default settings a pool of 7 grows to 12, then 17, then 20: the third
// call adds 3, not 5, and a fourth returns null.
Engine::AudioSource* AudioManager::AddAudioSources(int _addedSourcesNum) {
    if (_addedSourcesNum <= 0 || static_cast<int>(m_AudioSourcesPool.size()) >= m_MaxAudioSourcesCount) {
        return nullptr;
    }
    Engine::AudioSource* last = nullptr;
    for (int added = 0;
         added < _addedSourcesNum && static_cast<int>(m_AudioSourcesPool.size()) < m_MaxAudioSourcesCount; ++added) {
        Engine::AudioSource* created = CreatePooledSource();
        if (created == nullptr) {
            // Sources made before the failure stay in the pool, and the last of them is still
            // returned.
            break;
        }
        m_AudioSourcesPool.emplace_back(created);
        last = created;
    }
    return last;
}

// Turns pooled sources down instead of stopping them, so a loop runs on silently and is heard
// again after unmuting.
void AudioManager::SetSoundMute(bool isMuted) {
    ZarnTools::SaveManager::Get().SetSoundState(isMuted);
    m_IsSoundMuted = isMuted;
    for (const Engine::Handle<Engine::AudioSource>& handle : m_AudioSourcesPool) {
        if (Engine::AudioSource* source = handle.Get()) {
            source->SetVolume(isMuted ? 0.0f : 1.0f);
        }
    }
}

void AudioManager::StopSound(std::string_view name) {
    if (const auto found = soundList.find(name); found != soundList.end() && found->second) {
        found->second->Stop();
    }
    if (const LogUtil* log = LogUtil::Get()) {
        log->Log("StopSound : " + std::string(name));
    }
}

} // namespace Orvel
