#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "puzzle/board/PuzzleTypes.h"

namespace Orvel {

/// A set of cell sides, bit d for the side `FlowDirEnum` d.
using SideMask = std::uint8_t;

constexpr SideMask SideBit(int side) {
    return static_cast<SideMask>(1u << side);
}
constexpr int OppositeSide(int side) {
    return (side + 2) % 4;
}
SideMask RotateSides(SideMask sides, int clockwiseTurns);
Vec2Int StepOf(int side);

/// The passages of a piece in one orientation: one or two groups of sides that fluid joins.
struct PieceShape {
    int groupCount = 0;
    std::array<SideMask, 2> groups{};

    /// Index of the group that holds `side`, or -1.
    int GroupWith(int side) const;
};

/// The shape of a kind turned clockwise `orientation` quarter turns from its unturned form.
PieceShape ShapeOf(EPipeType kind, int orientation);

/// Number of distinct orientations of a kind (crossing 1, straight and double curve 2, others 4).
int SymmetryPeriod(EPipeType kind);

/// Taps that take a piece of this kind from one orientation to one that carries fluid like `to`.
int TapsBetween(EPipeType kind, int from, int to);

/// The one-way connections of each part of a piece in its unturned form, as its elements list them.
std::vector<std::vector<FlowConnection>> PartConnections(EPipeType kind);

} // namespace Orvel
