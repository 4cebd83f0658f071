/*
 * Builds a text that is equal for boards that differ only by a shift, a turn, a mirroring, a
 * renaming of fluids or the current orientation of tappable pieces. BoardSignature finds the box
 * around the pieces, has Encode write it in each of the eight symmetries and keeps the smallest
 * text. Encode moves the cells while MapOrientation and MapSide move the directions, and the two
 * must follow the same convention or the texts stop matching.
 */
#include "puzzle/solver/BoardSignature.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

namespace Orvel {

namespace BoardSignatureForm {

/// One of the eight ways to turn or mirror a box of cells.
struct Symmetry {
    // Clockwise quarter turns from 0 to 3, applied after the mirroring.
    int turns;
    bool mirrored;
};

int MapSide(int side, Symmetry symmetry) {
    // Mirroring swaps sides 1 and 3 and leaves 0 and 2 in place. Side 1, mirrored and then turned
    // once, goes to 3 and then to 0.
    const int mirrored = symmetry.mirrored ? (4 - side) % 4 : side;
    return (mirrored + symmetry.turns) % 4;
}

SideMask MapSides(SideMask sides, Symmetry symmetry) {
    SideMask result = 0;
    for (int side = 0; side < 4; ++side) {
        if ((sides & SideBit(side)) != 0) {
            result |= SideBit(MapSide(side, symmetry));
        }
    }
    return result;
}

/// The orientation that a piece has once the board is turned or mirrored.
int MapOrientation(const BoardCell& cell, Symmetry symmetry) {
    // Pieces other than pipes have a single opening, given by the orientation itself, so it maps
    // like any side.
    if (!cell.IsPipe()) {
        return MapSide(cell.orientation, symmetry);
    }
    const PieceShape shape = ShapeOf(cell.kind, cell.orientation);
    for (int o = 0; o < 4; ++o) {
        const PieceShape candidate = ShapeOf(cell.kind, o);
        bool same = true;
        for (int g = 0; g < shape.groupCount; ++g) {
            const SideMask mapped = MapSides(shape.groups[g], symmetry);
            // The groups may come out in the other order after mapping, so each is looked for in
            // both places. The lowest orientation that fits wins, which gives one number to
            // orientations that look alike.
            same = same && (candidate.groups[0] == mapped || candidate.groups[1] == mapped);
        }
        if (same) {
            return o;
        }
    }
    return 0;
}

std::string Encode(const BoardModel& board, Symmetry symmetry, int minX, int minY, int width, int height) {
    // The box turned a quarter clockwise swaps width and height: (x, y) -> (y, width - 1 - x).
    const bool swapped = symmetry.turns % 2 == 1;
    const int outWidth = swapped ? height : width;
    const int outHeight = swapped ? width : height;
    // Lists the board index for each place of the turned box. The mapping reaches every place
    // exactly once, so no -1 is left when the list is read.
    std::vector<int> source(static_cast<size_t>(outWidth * outHeight), -1);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int px = symmetry.mirrored ? width - 1 - x : x;
            int py = y;
            int w = width;
            int h = height;
            for (int t = 0; t < symmetry.turns; ++t) {
                const int nx = py;
                // The width used here is that of the box as turned so far, hence the swap after
                // each turn. In a box 3 wide and 2 high, one turn takes (0, 0) to (0, 2) and (2,
                // 0) to (0, 0).
                const int ny = w - 1 - px;
                px = nx;
                py = ny;
                std::swap(w, h);
            }
            source[static_cast<size_t>(py) * static_cast<size_t>(outWidth) + static_cast<size_t>(px)] =
                CellIndex({minX + x, minY + y});
        }
    }
    // Fluids and pairs are numbered by first appearance in this reading order, so boards with
    // exchanged colours get the same text. The numbering starts afresh for every symmetry.
    std::map<int, int> fluidNames;
    std::map<int, int> pairNames;
    std::string text = fmt::format("{}x{}:", outWidth, outHeight);
    for (int index : source) {
        const BoardCell& cell = board.cells[index];
        if (cell.IsEmpty()) {
            text += ".,";
            continue;
        }
        text += std::to_string(static_cast<int>(cell.kind));
        if (cell.fluid != FluidType::NONE) {
            const int fluid = static_cast<int>(cell.fluid);
            if (!fluidNames.count(fluid)) {
                // The right side of the assignment is evaluated first, so the size is read before
                // the new key is added and the first fluid becomes 1.
                fluidNames[fluid] = static_cast<int>(fluidNames.size()) + 1;
            }
            text += fmt::format("f{}", fluidNames[fluid]);
        }
        if (cell.partner >= 0) {
            // The lower of the two cell indices stands for the pair, so both ends look up the same
            // number.
            const int pair = std::min(index, cell.partner);
            if (!pairNames.count(pair)) {
                pairNames[pair] = static_cast<int>(pairNames.size()) + 1;
            }
            text += fmt::format("p{}", pairNames[pair]);
        }
        // Only fixed pieces record an orientation, because tapping changes that of the others.
        if (!cell.IsTappable()) {
            text += fmt::format("o{}", MapOrientation(cell, symmetry));
        }
        text += ",";
    }
    return text;
}

} // namespace BoardSignatureForm

std::string BoardSignature(const BoardModel& board) {
    int minX = BOARD_COLUMNS, minY = BOARD_ROWS, maxX = -1, maxY = -1;
    for (int i = 0; i < BOARD_CELLS; ++i) {
        if (!board.cells[i].IsEmpty()) {
            const Vec2Int at = CellOfIndex(i);
            minX = std::min(minX, at.x);
            maxX = std::max(maxX, at.x);
            minY = std::min(minY, at.y);
            maxY = std::max(maxY, at.y);
        }
    }
    // Without this early return the box would have a negative size.
    if (maxX < 0) {
        return "empty";
    }
    std::string best;
    for (int turns = 0; turns < 4; ++turns) {
        for (bool mirrored : {false, true}) {
            const std::string text =
                BoardSignatureForm::Encode(board, {turns, mirrored}, minX, minY, maxX - minX + 1, maxY - minY + 1);
            // Encoded text always starts with the box size, so an empty best can only mean that
            // nothing has been tried yet. The comparison goes by characters, not by size: "10x2:"
            // comes before "2x10:".
            if (best.empty() || text < best) {
                best = text;
            }
        }
    }
    return best;
}

} // namespace Orvel
