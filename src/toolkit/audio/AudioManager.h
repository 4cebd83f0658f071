#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/data/Fields.h"
#include "toolkit/audio/AudioPlaylist.h"
#include "toolkit/audio/SoundBankDefinition.h"
#include "toolkit/core/Singleton.h"
#include "toolkit/events/Event.h"

namespace Orvel {

/// The game's sound: short effects played by name on a pool of sources that grows on demand, with a cap on copies
/// of one sound, the background music stepped through a playlist on two sources that cross-fade, and the sound and
/// music switches kept in the preference store. The banks come from the sound manifest named by `SoundBankFile`.
class AudioManager final : public ZarnTools::Singleton<AudioManager> {
public:
    /// The groups of the older lookup of sources by name.
    enum class SoundType { ACTION = 0, THEME = 1, ALL = 2 };

    static constexpr std::string_view THEME_SOUNDS_GROUP = "ThemeSounds";
    static constexpr std::string_view ACTION_SOUNDS_GROUP = "ActionSounds";
    static constexpr int DEFAULT_MAX_SAME_SOUNDS = 5;
    static constexpr int DEFAULT_MAX_AUDIO_SOURCES = 20;
    static constexpr int DEFAULT_POOL_COUNT = 7;
    static constexpr int DEFAULT_ADDED_IF_NONE_AVAILABLE = 5;
    static constexpr float RANDOM_PITCH_MIN = 0.8f;
    static constexpr float RANDOM_PITCH_MAX = 1.0f;
    static constexpr float DEFAULT_MUSIC_VOLUME = 0.5f;
    /// A music source this close to its clip's end has played it out.
    static constexpr double TRACK_END_MARGIN = 0.1;
    static constexpr float RANDOM_LENGTH_MIN_SECONDS = 15.0f;
    static constexpr float RANDOM_LENGTH_MAX_SECONDS = 30.0f;

    AudioManager();
    ~AudioManager() override;

    void DescribeFields(Engine::Fields& fields) override;

    // Effects
    /// Plays a named effect on a pooled source, at a random pitch from 0.8 to 1 when asked; returns that source (to
    /// stop a loop later), or null when sound is off, the name is unknown or no source is free.
    Engine::AudioSource* PlaySound(std::string_view sound, bool useRandomPitch);
    /// Stops the older child source of that name; pooled sources are not touched.
    void StopSound(std::string_view name);
    /// Stores the sound switch and applies it to the pool.
    void SetSoundMute(bool isMuted);
    bool IsSoundMuted() const { return m_IsSoundMuted; }

    // Music
    /// Switches to another playlist; the same object, or one whose items all belong to the current one, changes
    /// nothing.
    void SetBackgroundPlaylist(std::shared_ptr<AudioPlaylist> playlist);
    /// Stores the music switch and applies it to both music sources (a muted track runs on silently).
    void SetMusicMute(bool isMuted);
    bool IsMusicMuted() const { return m_IsMusicMuted; }
    /// Fills the music rows still without a clip from downloaded clips of the same name.
    void ApplyDownloadedBackgroundMusic(const std::vector<std::shared_ptr<Engine::AudioClip>>& downloadedClips);
    bool WasBackgroundMusicDownloaded() const { return m_WasBackgroundMusicDownloaded; }
    /// The per-frame music step.
    void ProcessBackgroundMusicPlayList();
    /// The other slot's item when the current item is the primary one; no caller needs it.
    std::shared_ptr<PlayListItem> GetNextPlayListItem() const;

    // Present for the older sound setup; the game calls none of these.
    void SetVolume(float volume);
    void SetMute(bool isMute);
    void Reset();
    void StopAll();
    Engine::AudioSource* GetSoundByName(std::string_view name, SoundType soundType);
    void PlayOneShot(std::string_view name, SoundType soundType);
    void AddToPlayList(std::string_view soundName);
    void RemoveFromPlayList(std::string_view soundName);
    void ClearPlaylist();
    void PlaySoundLegacy(std::string_view name, bool overwrite);

    /// Raised with every name `PlaySound` is asked for, known or not, before it plays anything.
    ZarnTools::Event<std::string_view> OnSoundRequested;
    /// Raised with every playlist item's name whose track the music is about to start, known or not.
    ZarnTools::Event<std::string_view> OnTrackRequested;

    // Read-outs, and the settings a scene gives
    const std::shared_ptr<AudioPlaylist>& BackgroundPlaylist() const { return backgroundPlaylist; }
    const std::vector<Engine::Handle<Engine::AudioSource>>& AudioSourcesPool() const { return m_AudioSourcesPool; }
    Engine::AudioSource* BackgroundMusicAudioSource() const { return m_BackgroundMusicAudioSource.Get(); }
    Engine::AudioSource* SecondaryBackgroundMusicAudioSource() const { return m_SecondaryBackgroundMusicAS.Get(); }
    Engine::AudioSource* CurrentMusicAudioSource() const { return m_CurrentMusicAudioSource.Get(); }
    const std::shared_ptr<PlayListItem>& PrimaryAudioListItem() const { return m_PrimaryAudioListItem; }
    const std::shared_ptr<PlayListItem>& SecondaryAudioListItem() const { return m_SecondaryAudioListItem; }
    int BackgroundMusicIndex() const { return m_BackgroundMusicIdx; }
    float BackgroundMusicCooldown() const { return m_BackgroundMusicCd; }
    const std::optional<SoundBankDefinition>& MainSoundBank() const { return m_MainSoundBankDefinition; }
    const std::optional<SoundBankDefinition>& BackgroundMusicBank() const { return m_BackgroundMusicBankDefinition; }
    void SetSoundBankFile(Engine::TextFileName file) { m_SoundBankFile = std::move(file); }
    void SetAudioSourcePrefab(Engine::TemplateName prefab) { m_AudioSourcePrefab = std::move(prefab); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    enum class MusicSlot { Primary, Secondary };

    // Effects
    void InitSounds();
    void LoadSoundBanks();
    void EnsureMusicSources();
    void LoadSoundsFromDefinition();
    void InitializeAudioSourcesPool();
    Engine::AudioSource* GetAvailableAudioSource();
    Engine::AudioSource* AddAudioSources(int _addedSourcesNum);
    Engine::AudioSource* CreatePooledSource();
    int CalculateSameSoundsCount(const std::shared_ptr<Engine::AudioClip>& clip);
    float PitchFor(bool useRandomPitch);
    void ProcessLegacyPlayList();

    // Music
    Engine::AudioSource* GetNextMusicAudioSource() const;
    void PlayNextBackgroundMusicTrack(Engine::AudioSource& source, MusicSlot slot);
    void FadeIn(PlayListItem& item, Engine::AudioSource& source) const;
    void FadeOut(PlayListItem& item, Engine::AudioSource& source) const;
    /// Drops a single-shot item whose track has played out on its source, and empties its slot.
    void RemovePlayedSingleShot(std::shared_ptr<PlayListItem>& slotItem, Engine::Handle<Engine::AudioSource>& source);
    /// Runs the item's fades against the source its track plays on; false when it never started.
    bool Fade(PlayListItem& item, Engine::AudioSource* source) const;

    std::map<std::string, Engine::Handle<Engine::AudioSource>, std::less<>> themeSounds;
    std::map<std::string, Engine::Handle<Engine::AudioSource>, std::less<>> actionSounds;
    std::map<std::string, Engine::Handle<Engine::AudioSource>, std::less<>> soundList;
    std::map<std::string, std::shared_ptr<Engine::AudioClip>, std::less<>> m_AllSounds;
    Engine::TextFileName m_SoundBankFile;
    std::optional<SoundBankDefinition> m_MainSoundBankDefinition;
    std::optional<SoundBankDefinition> m_BackgroundMusicBankDefinition;
    bool m_WasBackgroundMusicDownloaded = false;
    int m_MaxSameSoundsCount = DEFAULT_MAX_SAME_SOUNDS;
    int m_MaxAudioSourcesCount = DEFAULT_MAX_AUDIO_SOURCES;
    int m_AudioSourcesPoolCount = DEFAULT_POOL_COUNT;
    int m_AudioSourcesAddedIfNoAvailable = DEFAULT_ADDED_IF_NONE_AVAILABLE;
    Engine::Handle<Engine::AudioSource> m_BackgroundMusicAudioSource;
    Engine::Handle<Engine::AudioSource> m_SecondaryBackgroundMusicAS;
    Engine::TemplateName m_AudioSourcePrefab;
    Engine::Handle<Engine::Object> m_AudioSourcesPoolRoot;
    std::vector<Engine::Handle<Engine::AudioSource>> m_AudioSourcesPool;
    std::vector<Engine::AudioSource*> m_TheSameSoundSources;
    std::vector<std::string> m_CurrentPlayList;
    int currentlyPlayingInPlayList = -1;
    float lastVolume = 1.0f;
    bool m_IsSoundMuted = false;

    Engine::Handle<Engine::AudioSource> m_CurrentMusicAudioSource;
    std::shared_ptr<AudioPlaylist> backgroundPlaylist;
    std::shared_ptr<PlayListItem> m_PrimaryAudioListItem;
    std::shared_ptr<PlayListItem> m_SecondaryAudioListItem;
    std::shared_ptr<PlayListItem> m_CurrentPlayListItem;
    /// The sources on which the slots' tracks were started; empty while a slot's track has not started.
    Engine::Handle<Engine::AudioSource> m_PrimaryItemSource;
    Engine::Handle<Engine::AudioSource> m_SecondaryItemSource;
    int m_BackgroundMusicIdx = 0;
    float m_BackgroundMusicCd = 0.0f;
    bool m_IsMusicMuted = false;
    float m_DefaultMusicVolume = DEFAULT_MUSIC_VOLUME;
};

} // namespace Orvel
