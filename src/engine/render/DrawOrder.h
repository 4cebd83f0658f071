#pragma once

#include <vector>

#include "engine/render/Drawable.h"

namespace Engine {

/// A drawable and where it came in the walk of the scenes, for sorting.
struct DrawItem {
    Drawable* drawable = nullptr;
    int sequence = 0;
};

/// Sorts by sorting layer, then sorting order, then scene order (the walk's), as cameras draw; allocates nothing.
void SortDrawItems(std::vector<DrawItem>& items);

} // namespace Engine
