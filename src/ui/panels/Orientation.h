#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/data/Fields.h"

namespace Orvel {

/// The screen orientation a panel, canvas or interface camera is made for.
enum class Orientation { Portrait = 0, Landscape = 1 };

inline std::string_view OrientationName(Orientation orientation) {
    return orientation == Orientation::Landscape ? "Landscape" : "Portrait";
}

} // namespace Orvel

template <> struct Engine::EnumNames<Orvel::Orientation> {
    static constexpr std::array<std::pair<std::string_view, Orvel::Orientation>, 2> Names{
        {{"Portrait", Orvel::Orientation::Portrait}, {"Landscape", Orvel::Orientation::Landscape}}};
};
