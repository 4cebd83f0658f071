/*
 * Settles what an object's components say about its size into single numbers for a layout group.
 * Each property is resolved separately, so the minimum may come from one component and the
 * preferred size from another.
 */
#include "engine/ui/LayoutSource.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

namespace LayoutSourceDetail {

/// The value the sources agree on for one property: highest priority first, then the largest.
template <class Read> float Resolve(const Object& object, Read read) {
    float value = 0;
    int bestPriority = -1;
    bool found = false;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        const auto* source = dynamic_cast<const LayoutSource*>(&component);
        if (source == nullptr || !component.IsEnabled()) {
            continue;
        }
        const float candidate = read(*source);
        // Skipped before priorities are compared, so a high-priority source with nothing to say
        // does not hide the others. Offers of 50 and 80 at priority 0 and 60 at priority 1 give
        // 60; if the last were -1, the result would be 80.
        if (candidate < 0) {
            continue;
        }
        const int priority = source->LayoutPriority();
        if (!found || priority > bestPriority) {
            value = candidate;
            bestPriority = priority;
            found = true;
        } else if (priority == bestPriority) {
            value = std::max(value, candidate);
        }
    }
    return value;
}

} // namespace LayoutSourceDetail

LayoutSizes LayoutSizes::Of(const Object& object, int axis) {
    using LayoutSourceDetail::Resolve;
    LayoutSizes sizes;
    sizes.min = Resolve(object, [axis](const LayoutSource& s) { return s.MinSize(axis); });
    // A minimum above the preferred size raises it, so later shrinking runs from preferred down to
    // minimum.
    sizes.preferred =
        std::max(sizes.min, Resolve(object, [axis](const LayoutSource& s) { return s.PreferredSize(axis); }));
    sizes.flexible = Resolve(object, [axis](const LayoutSource& s) { return s.FlexibleSize(axis); });
    return sizes;
}

bool IsLayoutIgnored(const Object& object) {
    if (!object.IsActiveSelf()) {
        return true;
    }
    // One enabled source asking is enough; priorities play no part here.
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        const auto* source = dynamic_cast<const LayoutSource*>(&component);
        if (source != nullptr && component.IsEnabled() && source->IgnoresLayout()) {
            return true;
        }
    }
    return false;
}

} // namespace Engine
