#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <tuple>

namespace Engine {

void SortDrawItems(std::vector<DrawItem>& items) {
    // The sequence makes every key unique, so an unstable sort keeps scene order without a stable sort's buffer.
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        return std::make_tuple(a.drawable->SortingLayer(), a.drawable->SortingOrder(), a.sequence) <
               std::make_tuple(b.drawable->SortingLayer(), b.drawable->SortingOrder(), b.sequence);
    });
}

} // namespace Engine
