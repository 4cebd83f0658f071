#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Fields.h"

namespace Orvel {

class SkinsManager;

enum class ESkinType : std::int32_t { PipeEnding = 0, Background = 1, Header = 2 };

/// One skin of the database. A pipe-ending skin holds three sprites (straight, curved, valve); background and
/// header skins one. An id of 0 or below is a free default; any other skin is owned after its adverts.
class SkinItemData {
public:
    static constexpr std::string_view OWNED_SAVE_STRING = "skin_{0}_owned";
    static constexpr std::string_view RVWATCHED_SAVE_STRING = "skin_{0}_ads_watched";

    int Id = 0;
    ESkinType SkinType = ESkinType::PipeEnding;
    int RvsToWatch = 0;
    /// Sprite names.
    std::vector<std::string> Sprites;

    /// Adverts watched for the skin; absent or unreadable reads as 0.
    int RvsWatched() const;
    bool Owned() { return IsOwned(); }
    /// True for a default; otherwise rewrites the owned flag from the adverts watched and returns it.
    bool IsOwned();
    void UpdateState();
    /// Counts one advert; when it makes the skin owned, the gameplay core's manager raises its state event.
    void PerformAdWatched(SkinsManager& gameplayCoreSkins);
    /// A default becomes owned; any other skin loses its adverts and its ownership.
    void ClearData();

    std::string OwnedKey() const;
    std::string WatchedKey() const;
};

} // namespace Orvel

template <> struct Engine::EnumNames<Orvel::ESkinType> {
    using E = Orvel::ESkinType;
    static constexpr std::array<std::pair<std::string_view, E>, 3> Names{{
        {"PipeEnding", E::PipeEnding},
        {"Background", E::Background},
        {"Header", E::Header},
    }};
};
