#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Orvel {

/// One track of a playlist, with the fades that carry it into and out of its neighbours.
struct PlayListItem {
    /// The track's row in the music bank.
    std::string Name;
    /// Leaves its playlist once it has played to its end.
    bool IsSingleShot = false;
    /// Seconds of the fade-in ramp from the start; 0 for none.
    float CrossFadeIntroDuration = 0.0f;
    /// Seconds before the clip's end in which the fade-out runs; 0 for none.
    float CrossFadeOutroDuration = 0.0f;
    /// Slope factor of both ramps.
    float CrossFadeSpeed = 1.0f;
    bool UseRandomLoopCount = false;
    bool IsFadingIn = false;
    bool IsFadingOut = false;
};

/// The tracks of one screen, in order. The audio manager steps through them; each playlist object has its own items,
/// compared by identity.
class AudioPlaylist {
public:
    using Items = std::vector<std::shared_ptr<PlayListItem>>;

    virtual ~AudioPlaylist() = default;

    virtual bool HasRandomLength() const { return false; }
    /// The items, made on the first read that finds the list empty; null for a playlist that names none.
    virtual Items* Playlist() { return nullptr; }

    void RemoveItemFromPlayList(const std::shared_ptr<PlayListItem>& item);

protected:
    /// Fills the list with new items when it is empty, and returns it.
    Items* FillWhenEmpty(const std::vector<PlayListItem>& items);

    Items m_PlayList;
};

/// The loading screen: the intro, the full theme fading in under its end, then the two title loops.
class LoadingScreenPlaylist final : public AudioPlaylist {
public:
    Items* Playlist() override;
};

/// The main hub, and the manager's first playlist.
class MainMenuPlaylist final : public AudioPlaylist {
public:
    Items* Playlist() override;
};

/// The levels of every mode.
class OrvelGamePlaylist final : public AudioPlaylist {
public:
    Items* Playlist() override;
};

/// A playlist for the challenges that no screen sets.
class OrvelChallengeGamePlaylist final : public AudioPlaylist {
public:
    Items* Playlist() override;
};

} // namespace Orvel
