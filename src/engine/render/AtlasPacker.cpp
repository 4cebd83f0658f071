/*
 * Packs rectangles into atlas pages. PackAtlas sorts the items and tries each page width in turn;
 * PackInto places them in that order, each on the first page with room. A page is a Skyline, which
 * remembers only how far down each column is filled, so gaps closed off beneath a block aren't
 * used again.
 */
#include "engine/render/AtlasPacker.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace Engine {

namespace AtlasPackerDetail {

/// A run of columns whose free space starts at row `y` (rows counted from the page's top).
struct Segment {
    int x = 0;
    int y = 0;
    int width = 0;
};

/// The free outline of one page.
class Skyline {
public:
    explicit Skyline(int side) : m_Side(side), m_Segments{{0, 0, side}} {}

    /// The lowest place for a block (its top left), or false when the page has no room for it.
    bool Find(int width, int height, int& bestX, int& bestY) const {
        int bestBottom = std::numeric_limits<int>::max();
        for (std::size_t i = 0; i < m_Segments.size(); ++i) {
            const int x = m_Segments[i].x;
            // Segments run left to right, so once a block sticks out here, it does at the later
            // ones too.
            if (x + width > m_Side) {
                break;
            }
            // The block must clear every segment it spans: over segments at rows 10 and 30 it
            // starts at row 30.
            int y = 0;
            for (std::size_t j = i; j < m_Segments.size() && m_Segments[j].x < x + width; ++j) {
                y = std::max(y, m_Segments[j].y);
            }
            // The strict comparison lets the leftmost of equally good places win.
            if (y + height <= m_Side && y + height < bestBottom) {
                bestBottom = y + height;
                bestX = x;
                bestY = y;
            }
        }
        return bestBottom != std::numeric_limits<int>::max();
    }

    // Marks the columns from x as filled down to bottom. On an empty page 100 wide, Add(0, 40, 20)
    // turns {0, 0, 100} into {0, 20, 40} and {40, 0, 60}.
    void Add(int x, int width, int bottom) {
        std::vector<Segment> next;
        for (const Segment& s : m_Segments) {
            if (s.x + s.width <= x || s.x >= x + width) {
                next.push_back(s);
                continue;
            }
            if (s.x < x) {
                next.push_back({s.x, s.y, x - s.x});
            }
            // Adds the new segment once, at the first old one it overlaps; afterwards the last
            // entry ends beyond x and the test fails.
            if (next.empty() || next.back().x + next.back().width <= x) {
                next.push_back({x, bottom, width});
            }
            if (s.x + s.width > x + width) {
                next.push_back({x + width, s.y, s.x + s.width - x - width});
            }
        }
        m_Segments.clear();
        for (const Segment& s : next) {
            // Neighbours that start at the same row merge, so the list holds only real steps in
            // the outline.
            if (!m_Segments.empty() && m_Segments.back().y == s.y) {
                m_Segments.back().width += s.width;
            } else {
                m_Segments.push_back(s);
            }
        }
        m_Used = std::max(m_Used, bottom);
    }

    int Used() const { return m_Used; }

private:
    int m_Side;
    // Sorted by x, without gaps or overlaps, and together as wide as the page; Find relies on
    // this.
    std::vector<Segment> m_Segments;
    int m_Used = 0;
};

AtlasLayout PackInto(std::span<const AtlasItemSize> sizes, std::span<const std::size_t> order, int side,
                     const AtlasPackSettings& settings) {
    // Extrusion counts on both sides, padding once: with the default 2 and 2, a 100 by 50 picture
    // takes 106 by 56.
    const int margin = 2 * settings.extrude + settings.padding;
    AtlasLayout layout;
    layout.placements.resize(sizes.size());
    std::vector<Skyline> pages;
    for (const std::size_t item : order) {
        const int width = sizes[item].width + margin;
        const int height = sizes[item].height + margin;
        // Leaves page at -1. Without this skip the loop below would add pages forever, as not even
        // an empty one has room.
        if (width > side || height > side) {
            continue;
        }
        AtlasPlacement& placement = layout.placements[item];
        // Starts from the first page for each item, so smaller ones can still fill room left on
        // earlier pages.
        for (std::size_t p = 0; placement.page < 0; ++p) {
            if (p == pages.size()) {
                pages.emplace_back(side);
            }
            int x = 0;
            int y = 0;
            if (pages[p].Find(width, height, x, y)) {
                pages[p].Add(x, width, y + height);
                placement = {static_cast<int>(p), x + settings.extrude, y + settings.extrude};
            }
        }
    }
    for (const Skyline& page : pages) {
        const int step = std::max(1, settings.heightStep);
        // Rounds up to a whole step but never past side: 300 used rows with a step of 128 give
        // 384.
        layout.pages.push_back({side, std::min(side, (page.Used() + step - 1) / step * step)});
    }
    return layout;
}

} // namespace AtlasPackerDetail

AtlasLayout PackAtlas(std::span<const AtlasItemSize> sizes, const AtlasPackSettings& settings) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto large = [&](std::size_t item) {
        return std::max(sizes[item].width, sizes[item].height) >= settings.largeSide;
    };
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        // Being large outweighs the group, so a large picture of a low group still comes after the
        // small ones of later groups.
        if (large(a) != large(b)) {
            return large(b);
        }
        if (sizes[a].group != sizes[b].group) {
            return sizes[a].group < sizes[b].group;
        }
        if (sizes[a].height != sizes[b].height) {
            return sizes[a].height > sizes[b].height;
        }
        if (sizes[a].width != sizes[b].width) {
            return sizes[a].width > sizes[b].width;
        }
        // std::sort doesn't keep the order of equals, so the index settles it.
        return a < b;
    });
    AtlasLayout layout;
    for (const int side : settings.pageSizes) {
        layout = AtlasPackerDetail::PackInto(sizes, order, side, settings);
        const bool allPlaced = std::all_of(layout.placements.begin(), layout.placements.end(),
                                           [](const AtlasPlacement& placement) { return placement.page >= 0; });
        // The page count alone isn't enough, since pictures too large for this side are left out
        // of it. If no side passes, the last attempt is returned.
        if (allPlaced && layout.pages.size() <= 1) {
            break;
        }
    }
    return layout;
}

} // namespace Engine
