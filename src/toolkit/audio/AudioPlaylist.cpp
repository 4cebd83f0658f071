/*
 * Supplies the track lists that the audio manager steps through. Each Playlist override hands a
 * fixed set of templates to FillWhenEmpty, which turns them into shared items once and afterwards
 * returns the same list, even after single shots have been removed from it.
 */
#include "toolkit/audio/AudioPlaylist.h"

#include <algorithm>

namespace Orvel {
namespace PlaylistTracks {

// These names must equal the row names in the music bank, since a track is looked up by exact
// name.
constexpr const char* TITLE_INTRO = "TITLE_THEME_Intro";
constexpr const char* TITLE_FULL = "TITLE_THEME_THEME_full";
constexpr const char* TITLE_LOOP_LONG = "TITLE_THEME_LOOP_long";
constexpr const char* TITLE_LOOP_SHORT = "TITLE_THEME_LOOP_short";
constexpr const char* GAMEPLAY_A = "GAMEPLAY_A_v1";
constexpr const char* GAMEPLAY_B = "GAMEPLAY_B_v1";
constexpr const char* GAMEPLAY_C = "GAMEPLAY_C_v1";
constexpr const char* CHALLENGE = "GAMEPLAY_MUSIC_B_v0";

// The intro fades out over its last stretch, fast, while the full theme rises under it.
constexpr float INTRO_OUTRO_SECONDS = 11.75f;
constexpr float INTRO_OUTRO_SPEED = 4.0f;
constexpr float FULL_INTRO_SECONDS = 1.5f;

PlayListItem Plain(const char* name) {
    return PlayListItem{.Name = name};
}

} // namespace PlaylistTracks

// Matches the pointer, not the name; an item that is not in the list changes nothing.
void AudioPlaylist::RemoveItemFromPlayList(const std::shared_ptr<PlayListItem>& item) {
    const auto found = std::find(m_PlayList.begin(), m_PlayList.end(), item);
    if (found != m_PlayList.end()) {
        m_PlayList.erase(found);
    }
}

// Existing items are never rebuilt, because the manager recognises them by pointer. The result
// points into this object and must not outlive it.
AudioPlaylist::Items* AudioPlaylist::FillWhenEmpty(const std::vector<PlayListItem>& items) {
    if (m_PlayList.empty()) {
        for (const PlayListItem& item : items) {
            m_PlayList.push_back(std::make_shared<PlayListItem>(item));
        }
    }
    return &m_PlayList;
}

AudioPlaylist::Items* LoadingScreenPlaylist::Playlist() {
    using namespace PlaylistTracks;
    // Once both single shots have played out, the two loops remain and alternate.
    return FillWhenEmpty({
        {.Name = TITLE_INTRO,
         .IsSingleShot = true,
         .CrossFadeOutroDuration = INTRO_OUTRO_SECONDS,
         .CrossFadeSpeed = INTRO_OUTRO_SPEED},
        {.Name = TITLE_FULL, .IsSingleShot = true, .CrossFadeIntroDuration = FULL_INTRO_SECONDS},
        Plain(TITLE_LOOP_LONG),
        Plain(TITLE_LOOP_SHORT),
    });
}

AudioPlaylist::Items* MainMenuPlaylist::Playlist() {
    using namespace PlaylistTracks;
    return FillWhenEmpty({Plain(TITLE_LOOP_LONG), Plain(TITLE_LOOP_SHORT)});
}

AudioPlaylist::Items* OrvelGamePlaylist::Playlist() {
    using namespace PlaylistTracks;
    return FillWhenEmpty({Plain(TITLE_LOOP_SHORT), Plain(GAMEPLAY_A), Plain(GAMEPLAY_B), Plain(GAMEPLAY_C)});
}

AudioPlaylist::Items* OrvelChallengeGamePlaylist::Playlist() {
    using namespace PlaylistTracks;
    return FillWhenEmpty({Plain(CHALLENGE)});
}

} // namespace Orvel
