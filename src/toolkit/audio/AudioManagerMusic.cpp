/*
 * Runs the music as a state machine stepped by ProcessBackgroundMusicPlayList, which counts down
 * the cooldown, drops finished single shots, starts a track if none plays, then fades both slots.
 * PlayNextBackgroundMusicTrack ties the playlist index, the slot's item and the source together,
 * and the fades and the removal depend on that tie. Muting silences the sources without stopping
 * them and suspends all steps but the countdown.
 */
#include <algorithm>

#include "engine/core/Runtime.h"
#include "platform/log/Log.h"
#include "toolkit/audio/AudioManager.h"
#include "toolkit/save/SaveManager.h"

// The background music: two sources, P (primary) and S (secondary), and two slots of playlist items. A track starts
// on whichever source did not play the last one; an item's fade-out starts the next track in the other slot, so that
// the two overlap. Each slot's item is faded, and found played out, on the source its track was started on.
namespace Orvel {

// Swaps the playlist unless the new one brings no item that the current one lacks. Items are
// compared as pointers, so another playlist object with the same track names still counts as new.
// An empty incoming list passes all_of and changes nothing.
void AudioManager::SetBackgroundPlaylist(std::shared_ptr<AudioPlaylist> playlist) {
    if (playlist == nullptr || playlist == backgroundPlaylist) {
        return;
    }
    const AudioPlaylist::Items* incoming = playlist->Playlist();
    const AudioPlaylist::Items* current = backgroundPlaylist ? backgroundPlaylist->Playlist() : nullptr;
    if (incoming == nullptr) {
        return;
    }
    const bool allContained = std::all_of(incoming->begin(), incoming->end(), [current](const auto& item) {
        return current != nullptr && std::find(current->begin(), current->end(), item) != current->end();
    });
    if (allContained) {
        return;
    }
    // A cleared index and cooldown let the next processing step start the new list at its first
    // item without waiting, provided the music is not muted.
    m_BackgroundMusicIdx = 0;
    m_BackgroundMusicCd = 0.0f;
    for (Engine::AudioSource* source : {m_BackgroundMusicAudioSource.Get(), m_SecondaryBackgroundMusicAS.Get()}) {
        if (source != nullptr) {
            source->Stop();
        }
    }
    // Both tracks were cut: the old items have nothing left to fade or end, and must not touch the new tracks.
    m_PrimaryAudioListItem.reset();
    m_SecondaryAudioListItem.reset();
    m_PrimaryItemSource.Reset();
    m_SecondaryItemSource.Reset();
    backgroundPlaylist = std::move(playlist);
}

void AudioManager::SetMusicMute(bool isMuted) {
    ZarnTools::SaveManager::Get().SetMusicState(isMuted);
    m_IsMusicMuted = isMuted;
    const float volume = isMuted ? 0.0f : m_DefaultMusicVolume;
    for (Engine::AudioSource* source : {m_BackgroundMusicAudioSource.Get(), m_SecondaryBackgroundMusicAS.Get()}) {
        if (source != nullptr) {
            source->SetVolume(volume);
        }
    }
}

void AudioManager::ApplyDownloadedBackgroundMusic(
    const std::vector<std::shared_ptr<Engine::AudioClip>>& downloadedClips) {
    for (const std::shared_ptr<Engine::AudioClip>& clip : downloadedClips) {
        if (!clip || !m_BackgroundMusicBankDefinition) {
            continue;
        }
        for (SoundDefinition& row : m_BackgroundMusicBankDefinition->SoundDefinitions) {
            // A row that already has a clip keeps it; downloads fill just the gaps, matched by
            // exact name.
            if (row.Name == clip->Name() && !row.AudioClip) {
                row.AudioClip = clip;
            }
        }
    }
    Log::Info("Applied downloaded audio clips");
    m_WasBackgroundMusicDownloaded = true;
}

std::shared_ptr<PlayListItem> AudioManager::GetNextPlayListItem() const {
    return m_CurrentPlayListItem == m_PrimaryAudioListItem ? m_SecondaryAudioListItem : m_PrimaryAudioListItem;
}

// Returns the primary source whenever the current one is not the primary, which also covers the
// time before the first track.
Engine::AudioSource* AudioManager::GetNextMusicAudioSource() const {
    return m_CurrentMusicAudioSource == m_BackgroundMusicAudioSource ? m_SecondaryBackgroundMusicAS.Get()
                                                                     : m_BackgroundMusicAudioSource.Get();
}

void AudioManager::ProcessBackgroundMusicPlayList() {
    if (m_BackgroundMusicCd > 0.0f) {
        m_BackgroundMusicCd -= GetRuntime().GetTime().DeltaTime();
    }
    Engine::AudioSource* primary = m_BackgroundMusicAudioSource.Get();
    // Both handles are checked here because the result of GetNextMusicAudioSource is dereferenced
    // further down.
    if (primary == nullptr || m_SecondaryBackgroundMusicAS.IsEmpty()) {
        return;
    }
    // Played-out single shots leave before the next track is chosen, so that the index points past them.
    if (!m_IsMusicMuted) {
        RemovePlayedSingleShot(m_PrimaryAudioListItem, m_PrimaryItemSource);
        RemovePlayedSingleShot(m_SecondaryAudioListItem, m_SecondaryItemSource);
    }
    const Engine::AudioSource* current = m_CurrentMusicAudioSource.Get();
    const bool trackPlaying = primary->IsPlaying() || (current != nullptr && current->IsPlaying());
    // The ordinary start needs silence and a spent cooldown. The start from a fade-out below
    // ignores the cooldown, as it must come while the old track is still playing.
    if (!trackPlaying && !m_IsMusicMuted && m_BackgroundMusicCd <= 0.0f) {
        PlayNextBackgroundMusicTrack(*GetNextMusicAudioSource(), MusicSlot::Primary);
    }
    if (m_IsMusicMuted) {
        return;
    }
    if (const std::shared_ptr<PlayListItem> item = m_PrimaryAudioListItem) {
        // FadeOut rewrites the flag on each call, so its old value is read first. Just the change
        // from false to true starts the next track; without this test every step of the outro
        // would start another.
        const bool wasFadingOut = item->IsFadingOut;
        if (Fade(*item, m_PrimaryItemSource.Get()) && !wasFadingOut && item->IsFadingOut) {
            PlayNextBackgroundMusicTrack(*GetNextMusicAudioSource(), MusicSlot::Secondary);
        }
    }
    // A track started a few lines above gets its first fade in this same call, so one with a
    // fade-in begins near volume 0 instead of sounding at its full volume first.
    if (const std::shared_ptr<PlayListItem> item = m_SecondaryAudioListItem) {
        Fade(*item, m_SecondaryItemSource.Get());
    }
}

// FadeIn runs before FadeOut, so the outro has the last word on the volume where the two ramps
// overlap. False means that the slot has no source and the item's flags were left alone.
bool AudioManager::Fade(PlayListItem& item, Engine::AudioSource* source) const {
    if (source == nullptr) {
        return false;
    }
    FadeIn(item, *source);
    FadeOut(item, *source);
    return true;
}

// Being silent is not enough: the source must also stand within TRACK_END_MARGIN of the clip's
// end, so a track stopped halfway keeps its place in the list.
void AudioManager::RemovePlayedSingleShot(std::shared_ptr<PlayListItem>& slotItem,
                                          Engine::Handle<Engine::AudioSource>& source) {
    const Engine::AudioSource* played = source.Get();
    if (!slotItem || !slotItem->IsSingleShot || played == nullptr || played->IsPlaying()) {
        return;
    }
    const double length = played->Clip() ? played->Clip()->Length() : 0.0;
    if (length - played->Time() >= TRACK_END_MARGIN) {
        return;
    }
    // Erasing the item shifts the later ones down by one. With intro, full, long, short and the
    // index at 2 (long), removing the intro puts long at 1, where the index now points. If the
    // index had wrapped to 0 it becomes -1, which the next start raises to 0.
    --m_BackgroundMusicIdx;
    if (backgroundPlaylist) {
        backgroundPlaylist->RemoveItemFromPlayList(slotItem);
    }
    slotItem.reset();
    source.Reset();
}

void AudioManager::PlayNextBackgroundMusicTrack(Engine::AudioSource& source, MusicSlot slot) {
    if (!m_BackgroundMusicBankDefinition) {
        return;
    }
    AudioPlaylist::Items* items = backgroundPlaylist ? backgroundPlaylist->Playlist() : nullptr;
    // A playlist without items plays nothing.
    if (items == nullptr || items->empty()) {
        return;
    }
    const auto count = static_cast<int>(items->size());
    // Brings the index back into range after removals or a negative step: -1 becomes 0, and 3 in a
    // list of three becomes 0.
    m_BackgroundMusicIdx = std::max(m_BackgroundMusicIdx, 0) % count;
    const bool primary = slot == MusicSlot::Primary;
    std::shared_ptr<PlayListItem>& slotItem = primary ? m_PrimaryAudioListItem : m_SecondaryAudioListItem;
    Engine::Handle<Engine::AudioSource>& slotSource = primary ? m_PrimaryItemSource : m_SecondaryItemSource;
    slotItem = (*items)[static_cast<std::size_t>(m_BackgroundMusicIdx)];
    // The slot stays without a source until a clip is found, so the new item is not faded or
    // removed by the state of an older track.
    slotSource.Reset();
    OnTrackRequested.Invoke(slotItem->Name);
    const SoundDefinition* row = m_BackgroundMusicBankDefinition->GetSoundDefinition(slotItem->Name);
    // Leaves the index where it is, so the next start asks for the same track again, by which time
    // its row may have received a clip.
    if (row == nullptr || !row->AudioClip) {
        return;
    }
    const std::shared_ptr<Engine::AudioClip> clip = row->AudioClip;
    Log::Info("[Theme] Now playing... {}", clip->Name());
    // From here on GetNextMusicAudioSource answers with the other source, which keeps this track
    // untouched when the next one starts.
    m_CurrentMusicAudioSource = &source;
    // The source now carries this slot's track; the other slot's item, if it was on it, has lost its track.
    Engine::Handle<Engine::AudioSource>& otherSource = primary ? m_SecondaryItemSource : m_PrimaryItemSource;
    if (otherSource == &source) {
        otherSource.Reset();
    }
    slotSource = &source;
    // A row volume of 0, which is also what a row without a volume is read as, selects the
    // default.
    source.SetVolume(row->Volume > 0.0f ? row->Volume : m_DefaultMusicVolume);
    source.SetClip(clip);
    source.Play();
    m_BackgroundMusicIdx = (m_BackgroundMusicIdx + 1) % count;
    // The index already points at the next item here. If that item has the same name as this clip,
    // no new cooldown is set, and the repeat may follow as soon as the track has stopped.
    if (clip->Name() != (*items)[static_cast<std::size_t>(m_BackgroundMusicIdx)]->Name) {
        const float extra = backgroundPlaylist->HasRandomLength()
                                ? GetRuntime().GetRandom().Range(RANDOM_LENGTH_MIN_SECONDS, RANDOM_LENGTH_MAX_SECONDS)
                                : 0.0f;
        // Counted from the start of the track: a 60 second clip with 10 extra seconds holds the
        // ordinary start back for 70 seconds, leaving 10 of silence.
        m_BackgroundMusicCd = static_cast<float>(clip->Length()) + extra;
    }
}

// Derives the volume from the playback position, not from elapsed frames. With a 1.5 second intro
// and speed 1, position 0.75 gives 0.5, capped at the default music volume. Past the intro the
// current volume is just clamped and written back.
void AudioManager::FadeIn(PlayListItem& item, Engine::AudioSource& source) const {
    const double time = source.Time();
    item.IsFadingIn = false;
    if (item.CrossFadeIntroDuration <= 0.0f) {
        return;
    }
    float volume = source.Volume();
    if (time < item.CrossFadeIntroDuration) {
        item.IsFadingIn = true;
        volume = static_cast<float>(time / item.CrossFadeIntroDuration * item.CrossFadeSpeed);
    }
    source.SetVolume(std::clamp(volume, 0.0f, m_DefaultMusicVolume));
}

// Subtracts a growing share from the default volume. For a 60 second clip with an 11.75 second
// outro the ramp starts at 48.25; at speed 4 and a default of 1, position 50 gives about 0.4.
void AudioManager::FadeOut(PlayListItem& item, Engine::AudioSource& source) const {
    const double time = source.Time();
    const double length = source.Clip() ? source.Clip()->Length() : 0.0;
    item.IsFadingOut = false;
    if (item.CrossFadeOutroDuration <= 0.0f) {
        return;
    }
    const double start = length - item.CrossFadeOutroDuration;
    float volume = source.Volume();
    if (time > start) {
        item.IsFadingOut = true;
        volume = static_cast<float>(m_DefaultMusicVolume -
                                    (time - start) / item.CrossFadeOutroDuration * item.CrossFadeSpeed);
    }
    source.SetVolume(std::clamp(volume, 0.0f, m_DefaultMusicVolume));
}

} // namespace Orvel
