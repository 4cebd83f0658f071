#pragma once

namespace Orvel {

/// What the snapping carousel does each frame.
enum class ECarouselMode {
    /// Eases the strip towards the current element.
    SnapToIndex = 0,
    /// The finger holds the strip; the current element follows the nearest one.
    Dragging = 1,
    /// The finger let go; the nearest element becomes current and the strip snaps to it.
    Braking = 2,
};

} // namespace Orvel
