#pragma once

#include <span>
#include <vector>

namespace Engine {

struct AtlasPackSettings {
    /// Page widths to try, smallest first: the first that holds everything in one page is taken, else the last,
    /// in as many pages as it takes. A page is at most as tall as it is wide.
    std::vector<int> pageSizes{2048, 4096};
    /// Copies of each edge row and column around a picture, so that filtering at its edge reads its own pixels.
    int extrude = 2;
    /// Empty pixels between neighbours' extruded edges.
    int padding = 2;
    /// A page's height is its content's, rounded up to this (so that mipmap levels stay whole).
    int heightStep = 128;
    /// Pictures with a side this long or longer (backdrops) are packed after all others, so that the many small
    /// ones of a screen share the first page and draw together.
    int largeSide = 2048;
};

/// Where one picture goes: its page and the top left corner of its own pixels (inside the extruded edge).
struct AtlasPlacement {
    int page = -1;
    int x = 0;
    int y = 0;
};

struct AtlasPageSize {
    int width = 0;
    int height = 0;
    bool operator==(const AtlasPageSize&) const = default;
};

struct AtlasLayout {
    std::vector<AtlasPageSize> pages;
    /// In the order of the sizes given; page -1 for a picture larger than the largest page.
    std::vector<AtlasPlacement> placements;
};

struct AtlasItemSize {
    int width = 0;
    int height = 0;
    /// Pictures of a lower group are packed first; the interface's own sprites go together on the first page.
    int group = 0;
};

/// Packs pictures into pages along a skyline, small ones before large ones, by group, and tallest first, each where
/// its top edge stays lowest. The same sizes always give the same layout.
AtlasLayout PackAtlas(std::span<const AtlasItemSize> sizes, const AtlasPackSettings& settings);

} // namespace Engine
