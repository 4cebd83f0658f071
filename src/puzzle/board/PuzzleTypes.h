#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Math.h"

/// The words of the puzzle shared by the board, the level records and the solver.
namespace Orvel {

using Engine::Vec2Int;

/// The side of a cell through which fluid enters or leaves; also a direction of travel.
enum class FlowDirEnum : std::int32_t { NORTH = 0, EAST = 1, SOUTH = 2, WEST = 3, INVALID = 2147483647 };

/// The kind of a level piece, as level records write it.
enum class EPipeType : std::int32_t {
    Valve = 0,
    Straight = 1,
    Curved = 2,
    TPipe = 3,
    Exit = 4,
    Teleporter = 5,
    DoubleCurved = 6,
    Crossed = 7,
    StraightFixed = 8,
    DoubleCurvedFixed = 9,
    CurvedFixed = 10,
    TPipeFixed = 11,
    CrossedFixed = 12,
    None = 13,
};

/// NONE means an element holds no fluid; the five others are the fluid colours.
enum class FluidType : std::int32_t { NONE = 0, TYPE_A = 1, TYPE_B = 2, TYPE_C = 3, TYPE_D = 4, TYPE_E = 5 };

constexpr int FLUID_COLOUR_COUNT = 5;
constexpr int BOARD_COLUMNS = 8;
constexpr int BOARD_ROWS = 12;
constexpr int BOARD_CELLS = BOARD_COLUMNS * BOARD_ROWS;
/// Width of a board cell in world units.
constexpr int PIPE_SIZE = 84;

/// An opening of an element: entrance and exit side (INVALID for one-sided pieces).
struct FlowConnection {
    FlowDirEnum flowEntranceDir = FlowDirEnum::INVALID;
    FlowDirEnum flowExitDir = FlowDirEnum::INVALID;
    constexpr bool operator==(const FlowConnection&) const = default;
};

/// Direction arithmetic: unit steps (x east, y north), opposites and clockwise turns.
struct FlowDirection {
    static constexpr Vec2Int NORTH{0, 1};
    static constexpr Vec2Int SOUTH{0, -1};
    static constexpr Vec2Int WEST{-1, 0};
    static constexpr Vec2Int EAST{1, 0};
    static constexpr Vec2Int INVALID{0, 0};

    static constexpr bool IsValid(FlowDirEnum v) {
        return v == FlowDirEnum::NORTH || v == FlowDirEnum::EAST || v == FlowDirEnum::SOUTH || v == FlowDirEnum::WEST;
    }

    static constexpr Vec2Int ToFlowDirection(FlowDirEnum v) {
        switch (v) {
        case FlowDirEnum::NORTH:
            return NORTH;
        case FlowDirEnum::EAST:
            return EAST;
        case FlowDirEnum::SOUTH:
            return SOUTH;
        case FlowDirEnum::WEST:
            return WEST;
        default:
            return INVALID;
        }
    }

    static constexpr FlowDirEnum ToFlowDirEnum(Vec2Int v) {
        if (v == NORTH) {
            return FlowDirEnum::NORTH;
        }
        if (v == EAST) {
            return FlowDirEnum::EAST;
        }
        if (v == SOUTH) {
            return FlowDirEnum::SOUTH;
        }
        if (v == WEST) {
            return FlowDirEnum::WEST;
        }
        return FlowDirEnum::INVALID;
    }

    static constexpr Vec2Int OppositeDirection(Vec2Int v) { return {-v.x, -v.y}; }

    static constexpr FlowDirEnum ToOppositeFlowDirEnum(FlowDirEnum v) {
        return ToFlowDirEnum(OppositeDirection(ToFlowDirection(v)));
    }

    static constexpr FlowDirEnum RotateClockwise(FlowDirEnum v) {
        if (!IsValid(v)) {
            return FlowDirEnum::INVALID;
        }
        return static_cast<FlowDirEnum>((static_cast<int>(v) + 1) % 4);
    }

    static constexpr FlowDirEnum RotateClockwise(FlowDirEnum v, int rotationsCount) {
        for (int i = 0; i < rotationsCount; ++i) {
            v = RotateClockwise(v);
        }
        return v;
    }

    static constexpr Vec2Int RotateClockwise(Vec2Int v) { return ToFlowDirection(RotateClockwise(ToFlowDirEnum(v))); }
};

/// True for the kinds that a tap turns.
constexpr bool IsTappableKind(EPipeType type) {
    return type == EPipeType::Straight || type == EPipeType::Curved || type == EPipeType::TPipe ||
           type == EPipeType::DoubleCurved || type == EPipeType::Crossed;
}

/// True for the pipe kinds, turnable or fixed (not valves, exits, teleporters).
constexpr bool IsPipeKind(EPipeType type) {
    return IsTappableKind(type) || type == EPipeType::StraightFixed || type == EPipeType::DoubleCurvedFixed ||
           type == EPipeType::CurvedFixed || type == EPipeType::TPipeFixed || type == EPipeType::CrossedFixed;
}

constexpr bool IsKnownPieceKind(int value) {
    return value >= static_cast<int>(EPipeType::Valve) && value < static_cast<int>(EPipeType::None);
}

/// Index of a cell in level data (y * 8 + x).
constexpr int CellIndex(Vec2Int cell) {
    return cell.y * BOARD_COLUMNS + cell.x;
}
constexpr Vec2Int CellOfIndex(int index) {
    return {index % BOARD_COLUMNS, index / BOARD_COLUMNS};
}
constexpr bool IsOnBoard(Vec2Int cell) {
    return cell.x >= 0 && cell.x < BOARD_COLUMNS && cell.y >= 0 && cell.y < BOARD_ROWS;
}

} // namespace Orvel
