/*
 * Describes how each kind of piece joins its sides, in two forms. Side masks serve shape
 * comparison, from which the symmetry period and the tap counts follow; lists of one-way
 * connections serve the flow search. Both tables describe the unturned piece and have to agree
 * with each other. Turning a mask clockwise is a rotation of its four bits.
 */
#include "puzzle/solver/PieceShapes.h"

namespace Orvel {

namespace PieceShapeTable {
// Sides are numbered clockwise from north, so one clockwise turn adds 1 to a side, modulo 4.
constexpr SideMask N = SideBit(0);
constexpr SideMask E = SideBit(1);
constexpr SideMask S = SideBit(2);
constexpr SideMask W = SideBit(3);

PieceShape Unturned(EPipeType kind) {
    switch (kind) {
    case EPipeType::Valve:
    case EPipeType::Exit:
    case EPipeType::Teleporter:
        return {1, {N, 0}};
    case EPipeType::Straight:
    case EPipeType::StraightFixed:
        return {1, {static_cast<SideMask>(N | S), 0}};
    case EPipeType::Curved:
    case EPipeType::CurvedFixed:
        return {1, {static_cast<SideMask>(N | E), 0}};
    case EPipeType::TPipe:
    case EPipeType::TPipeFixed:
        // Three parts (west-east, west-north, north-east) that share their sides: one junction.
        return {1, {static_cast<SideMask>(W | N | E), 0}};
    case EPipeType::DoubleCurved:
    case EPipeType::DoubleCurvedFixed:
        return {2, {static_cast<SideMask>(N | E), static_cast<SideMask>(S | W)}};
    case EPipeType::Crossed:
    case EPipeType::CrossedFixed:
        return {2, {static_cast<SideMask>(N | S), static_cast<SideMask>(W | E)}};
    default:
        return {};
    }
}

std::vector<std::vector<FlowConnection>> Parts(EPipeType kind) {
    using D = FlowDirEnum;
    auto both = [](D a, D b) {
        return std::vector<FlowConnection>{{a, b}, {b, a}};
    };
    switch (kind) {
    case EPipeType::Valve:
    case EPipeType::Exit:
    case EPipeType::Teleporter:
        // These pieces have a single opening and no second side, so the connection ends in
        // INVALID.
        return {{{D::NORTH, D::INVALID}}};
    case EPipeType::Straight:
    case EPipeType::StraightFixed:
        return {both(D::NORTH, D::SOUTH)};
    case EPipeType::Curved:
    case EPipeType::CurvedFixed:
        return {both(D::NORTH, D::EAST)};
    case EPipeType::TPipe:
    case EPipeType::TPipeFixed:
        return {both(D::WEST, D::EAST), both(D::WEST, D::NORTH), both(D::NORTH, D::EAST)};
    case EPipeType::DoubleCurved:
    case EPipeType::DoubleCurvedFixed:
        return {both(D::NORTH, D::EAST), both(D::SOUTH, D::WEST)};
    case EPipeType::Crossed:
    case EPipeType::CrossedFixed:
        return {both(D::NORTH, D::SOUTH), both(D::WEST, D::EAST)};
    default:
        return {};
    }
}

// Compares the groups in any order. A double curve turned twice has its two groups swapped, yet it
// carries fluid as before.
bool SameShape(const PieceShape& a, const PieceShape& b) {
    if (a.groupCount != b.groupCount) {
        return false;
    }
    for (int i = 0; i < a.groupCount; ++i) {
        bool found = false;
        for (int j = 0; j < b.groupCount; ++j) {
            found = found || a.groups[i] == b.groups[j];
        }
        if (!found) {
            return false;
        }
    }
    return true;
}
} // namespace PieceShapeTable

SideMask RotateSides(SideMask sides, int clockwiseTurns) {
    // Brings negative turns into 0 to 3 as well: -1 becomes 3.
    const int t = ((clockwiseTurns % 4) + 4) % 4;
    const unsigned wide = static_cast<unsigned>(sides) << t;
    // Bits pushed past west come back in at north. North and west (9) turned once give 18, and
    // folding the high bit back leaves 3, north and east.
    return static_cast<SideMask>((wide | (wide >> 4)) & 0xF);
}

Vec2Int StepOf(int side) {
    return FlowDirection::ToFlowDirection(static_cast<FlowDirEnum>(side));
}

int PieceShape::GroupWith(int side) const {
    // The two groups of a double piece share no side, so the first match is the only one.
    for (int i = 0; i < groupCount; ++i) {
        if ((groups[i] & SideBit(side)) != 0) {
            return i;
        }
    }
    return -1;
}

PieceShape ShapeOf(EPipeType kind, int orientation) {
    PieceShape shape = PieceShapeTable::Unturned(kind);
    for (int i = 0; i < shape.groupCount; ++i) {
        shape.groups[i] = RotateSides(shape.groups[i], orientation);
    }
    return shape;
}

int SymmetryPeriod(EPipeType kind) {
    const PieceShape base = ShapeOf(kind, 0);
    // The smaller period is tried first because a crossing matches after one turn and would match
    // after two as well. A kind without groups also gets 1.
    for (int period : {1, 2}) {
        if (PieceShapeTable::SameShape(base, ShapeOf(kind, period))) {
            return period;
        }
    }
    return 4;
}

int TapsBetween(EPipeType kind, int from, int to) {
    const int period = SymmetryPeriod(kind);
    // A tap only turns clockwise, so a negative difference wraps round. From 3 to 0 a curve
    // (period 4) needs 1 tap; a straight (period 2) also needs 1, from -3 % 2 = -1, plus 2.
    return (((to - from) % period) + period) % period;
}

std::vector<std::vector<FlowConnection>> PartConnections(EPipeType kind) {
    return PieceShapeTable::Parts(kind);
}

} // namespace Orvel
