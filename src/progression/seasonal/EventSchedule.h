#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/data/Fields.h"

namespace Platform {
class Clock;
}

namespace Engine {
class Image;
}

namespace Orvel {

enum class EventType : std::int32_t { None = 0, Christmas = 1 };

/// One image that a seasonal event changes: the sprite it takes and whether it is shown during the event.
struct EventStatusImage {
    bool HasActiveCurrentEventImage = false;
    Engine::Handle<Engine::Image> CurrentEventImage;
    Engine::SpriteName CurrentEventSprite;
};

/// The look of one seasonal event, and the calendar of the events, by the UTC month: Christmas in December, snow
/// in December and January. Each operation reads the given clock, or the running engine's.
struct EventSchedule {
    Orvel::EventType EventType = Orvel::EventType::None;
    std::vector<Orvel::EventStatusImage> EventStatusImage;

    static bool IsChristmasTime(const Platform::Clock* clock = nullptr);
    static Orvel::EventType GetEventType(const Platform::Clock* clock = nullptr);
    static bool GetActiveEvent(Orvel::EventType type, const Platform::Clock* clock = nullptr);
    /// Whether the main hub opens its falling snow.
    static bool CanSnowPanelBeCreated(const Platform::Clock* clock = nullptr);
};

} // namespace Orvel

template <> struct Engine::EnumNames<Orvel::EventType> {
    static constexpr std::array<std::pair<std::string_view, Orvel::EventType>, 2> Names{{
        {"None", Orvel::EventType::None},
        {"Christmas", Orvel::EventType::Christmas},
    }};
};
