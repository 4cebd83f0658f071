/*
 * Converts between a level record and a grid of cells, and checks the record on the way in.
 * FromLevel places the pieces first, then links teleporters, then compares the solution with the
 * finished board, since each stage relies on the one before. Faults are collected as text and
 * never stop the reading, so a board comes back even from a bad record and the caller has to look
 * at the list. ToLevel goes the other way, and the remaining methods answer simple questions by
 * cell index.
 */
#include "puzzle/solver/BoardModel.h"

#include <cmath>

#include <fmt/format.h>

namespace Orvel {

namespace BoardModelReading {
/// How far a piece may sit from its cell's centre, in world units.
constexpr float CENTRE_TOLERANCE = 1.0f;

} // namespace BoardModelReading

BoardModel BoardModel::FromLevel(const LevelDefiniton& level, std::vector<std::string>& faults) {
    using namespace BoardModelReading;
    BoardModel board;
    // Holds the partner cell that each teleporter names: -1 where none was recorded, -2 where the
    // named cell lies off the board. Both are negative and so fail the pairing test below.
    std::vector<int> partnerCells(BOARD_CELLS, -1);
    for (size_t i = 0; i < level.PipeInfos.size(); ++i) {
        const PipeInfo& pipe = level.PipeInfos[i];
        const int kindValue = static_cast<int>(pipe.PipeType);
        if (!IsKnownPieceKind(kindValue)) {
            faults.push_back(fmt::format("piece {} is of no known kind ({})", i, kindValue));
            continue;
        }
        const Vec2Int cell = CellOfPosition(pipe.PipeXPosition, pipe.PipeYPosition);
        // The raw coordinates are tested for negative values as well, whatever cell CellOfPosition
        // makes of them.
        if (!IsOnBoard(cell) || pipe.PipeXPosition < 0 || pipe.PipeYPosition < 0) {
            faults.push_back(
                fmt::format("piece {} at ({}, {}) is off the board", i, pipe.PipeXPosition, pipe.PipeYPosition));
            continue;
        }
        // An off-centre piece is reported but still placed in its cell, unlike the faults around
        // it that drop the piece.
        if (std::fabs(pipe.PipeXPosition - CellCentre(cell.x)) > CENTRE_TOLERANCE ||
            std::fabs(pipe.PipeYPosition - CellCentre(cell.y)) > CENTRE_TOLERANCE) {
            faults.push_back(fmt::format("piece {} at ({}, {}) is not at the centre of a cell", i, pipe.PipeXPosition,
                                         pipe.PipeYPosition));
        }
        BoardCell& target = board.cells[CellIndex(cell)];
        // The first piece in the record keeps the cell; later ones are reported and left out.
        if (!target.IsEmpty()) {
            faults.push_back(fmt::format("piece {} shares cell ({}, {}) with another piece", i, cell.x, cell.y));
            continue;
        }
        target.kind = pipe.PipeType;
        target.orientation = TurnsOfAngle(pipe.PipeZRotation);
        target.fluid = pipe.AcceptedFluid;
        const bool needsFluid = pipe.PipeType == EPipeType::Valve || pipe.PipeType == EPipeType::Exit;
        const int fluidValue = static_cast<int>(pipe.AcceptedFluid);
        // The piece stays on the board with the value it came with; only the fault is noted.
        if (needsFluid && (fluidValue < 1 || fluidValue > FLUID_COLOUR_COUNT)) {
            faults.push_back(fmt::format("{} at ({}, {}) has no fluid colour",
                                         pipe.PipeType == EPipeType::Valve ? "valve" : "exit", cell.x, cell.y));
        }
        // Clears any fluid stored with other kinds, so that it cannot make two equal boards
        // differ, for example in BoardSignature.
        if (!needsFluid) {
            target.fluid = FluidType::NONE;
        }
        if (pipe.PipeType == EPipeType::Teleporter) {
            const Vec2Int other{pipe.ConnectedTeleporterXPosition, pipe.ConnectedTeleporterYPosition};
            partnerCells[CellIndex(cell)] = IsOnBoard(other) ? CellIndex(other) : -2;
        }
    }
    // Linking needs its own pass, because a teleporter may name a partner that comes later in the
    // record.
    for (int cell = 0; cell < BOARD_CELLS; ++cell) {
        if (board.cells[cell].kind != EPipeType::Teleporter) {
            continue;
        }
        const int other = partnerCells[cell];
        // Both ends must name each other. If cell 5 names 9 and 9 names 5, they are paired; if 9
        // names 12 instead, cell 5 is reported and its partner stays -1. Ruling out the cell
        // itself matters because a self-link would name itself back.
        const bool paired = other >= 0 && other != cell && board.cells[other].kind == EPipeType::Teleporter &&
                            partnerCells[other] == cell;
        if (!paired) {
            const Vec2Int at = CellOfIndex(cell);
            faults.push_back(fmt::format("teleporter at ({}, {}) has no partner that names it back", at.x, at.y));
            continue;
        }
        board.cells[cell].partner = other;
    }
    // The entries are read by cell index, so an array of another length is reported once and not
    // examined further.
    if (level.Solutions.size() != static_cast<size_t>(BOARD_CELLS)) {
        faults.push_back(fmt::format("the solution has {} entries, not {}", level.Solutions.size(), BOARD_CELLS));
    } else {
        for (int cell = 0; cell < BOARD_CELLS; ++cell) {
            const int value = level.Solutions[cell];
            const BoardCell& piece = board.cells[cell];
            const Vec2Int at = CellOfIndex(cell);
            // From 0 to 3 an entry is the orientation a pipe should end in, -1 marks a tappable
            // tile whose turn does not matter, and -2 a cell with nothing to tap. The tests form
            // one chain, so a cell adds one fault at most.
            if (value < -2 || value > 3) {
                faults.push_back(fmt::format("solution value {} at ({}, {}) is out of range", value, at.x, at.y));
            } else if (value == -1 && !piece.IsTappable()) {
                faults.push_back(fmt::format("solution marks ({}, {}) as free, but it cannot be tapped", at.x, at.y));
            } else if (value >= 0 && !piece.IsPipe()) {
                faults.push_back(fmt::format("solution turns ({}, {}), which holds no pipe", at.x, at.y));
            } else if (value >= 0 && !piece.IsTappable() && TapsBetween(piece.kind, piece.orientation, value) != 0) {
                // A fixed pipe may carry an orientation as long as TapsBetween finds that no taps
                // are needed to reach it.
                faults.push_back(fmt::format("solution turns the fixed piece at ({}, {})", at.x, at.y));
            } else if (value == -2 && piece.IsTappable()) {
                faults.push_back(fmt::format("solution skips the tile at ({}, {}) that can be tapped", at.x, at.y));
            }
        }
    }
    return board;
}

// Writes the solution array as given, without checking it against the board.
LevelDefiniton BoardModel::ToLevel(const std::vector<int>& solutions) const {
    LevelDefiniton level;
    level.Solutions = solutions;
    int minX = BOARD_COLUMNS;
    int minY = BOARD_ROWS;
    int maxX = -1;
    int maxY = -1;
    for (int i = 0; i < BOARD_CELLS; ++i) {
        const BoardCell& cell = cells[i];
        if (cell.IsEmpty()) {
            continue;
        }
        const Vec2Int at = CellOfIndex(i);
        minX = std::min(minX, at.x);
        minY = std::min(minY, at.y);
        maxX = std::max(maxX, at.x);
        maxY = std::max(maxY, at.y);
        PipeInfo pipe;
        pipe.PipeType = cell.kind;
        pipe.AcceptedFluid = cell.fluid;
        pipe.PipeXPosition = CellCentre(at.x);
        pipe.PipeYPosition = CellCentre(at.y);
        pipe.PipeZRotation = AngleOfTurns(cell.orientation);
        if (cell.partner >= 0) {
            // The partner is stored as whole cell coordinates, not as a cell centre like the
            // piece's own position, which is the form FromLevel reads back.
            pipe.ConnectedTeleporterXPosition = CellOfIndex(cell.partner).x;
            pipe.ConnectedTeleporterYPosition = CellOfIndex(cell.partner).y;
        }
        pipe.IsFixed = !cell.IsTappable();
        level.PipeInfos.push_back(pipe);
    }
    // The resolution spans from the first to the last used column, gaps included: columns 2 to 5
    // give 4. If maxX is still -1 the board is empty and the size is 0.
    level.BoardXResolution = maxX < 0 ? 0 : maxX - minX + 1;
    level.BoardYResolution = maxY < 0 ? 0 : maxY - minY + 1;
    return level;
}

// Gives one entry per cell, in the same indexing as a solution array.
std::vector<int> BoardModel::Orientations() const {
    std::vector<int> result(BOARD_CELLS, 0);
    for (int i = 0; i < BOARD_CELLS; ++i) {
        result[i] = cells[i].orientation;
    }
    return result;
}

std::vector<int> BoardModel::ExitCells() const {
    std::vector<int> result;
    for (int i = 0; i < BOARD_CELLS; ++i) {
        if (cells[i].kind == EPipeType::Exit) {
            result.push_back(i);
        }
    }
    return result;
}

std::vector<int> BoardModel::ValveCells() const {
    std::vector<int> result;
    for (int i = 0; i < BOARD_CELLS; ++i) {
        if (cells[i].kind == EPipeType::Valve) {
            result.push_back(i);
        }
    }
    return result;
}

int BoardModel::Neighbour(int cell, int side) {
    // The step is taken in coordinates, not on the index, so that leaving through a side is caught
    // by IsOnBoard and does not land in another row.
    const Vec2Int at = CellOfIndex(cell) + StepOf(side);
    return IsOnBoard(at) ? CellIndex(at) : -1;
}

} // namespace Orvel
