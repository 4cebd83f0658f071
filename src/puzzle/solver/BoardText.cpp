/*
 * Translates boards to and from their text form. Parse cuts the text into rows of words, turns
 * each word into a cell with ParseToken, and links teleporters in a second pass, because a partner
 * is known only once both ends are read. Write goes the other way: it finds the rectangle of used
 * cells, numbers the teleporter pairs and has TokenOf name each cell. Both directions use one
 * letter table for the pipes, so a new pipe kind needs an entry there.
 */
#include "puzzle/solver/BoardText.h"

#include <algorithm>
#include <map>
#include <sstream>

#include <fmt/format.h>

namespace Orvel {

namespace BoardTextForm {
struct KindLetter {
    char letter;
    EPipeType kind;
};
constexpr KindLetter PIPE_LETTERS[] = {
    {'S', EPipeType::Straight},     {'C', EPipeType::Curved},     {'T', EPipeType::TPipe},
    {'D', EPipeType::DoubleCurved}, {'X', EPipeType::Crossed},    {'s', EPipeType::StraightFixed},
    {'c', EPipeType::CurvedFixed},  {'t', EPipeType::TPipeFixed}, {'d', EPipeType::DoubleCurvedFixed},
    {'x', EPipeType::CrossedFixed},
};

// A "." succeeds without touching cell or pair, so the caller must pass fresh ones. "C2" gives a
// curve with orientation 2, while "C4" matches nothing because digit returns -1 for it.
bool ParseToken(const std::string& token, BoardCell& cell, int& pair) {
    const auto digit = [](char c) {
        return c >= '0' && c <= '3' ? c - '0' : -1;
    };
    if (token == ".") {
        return true;
    }
    for (const KindLetter& entry : PIPE_LETTERS) {
        if (token.size() == 2 && token[0] == entry.letter && digit(token[1]) >= 0) {
            cell.kind = entry.kind;
            cell.orientation = digit(token[1]);
            return true;
        }
    }
    if (token.size() == 3 && (token[0] == 'V' || token[0] == 'E') && token[1] >= 'a' && token[1] <= 'e' &&
        digit(token[2]) >= 0) {
        cell.kind = token[0] == 'V' ? EPipeType::Valve : EPipeType::Exit;
        // Fluids count from 1, so 'a' becomes 1 and 'c' becomes 3.
        cell.fluid = static_cast<FluidType>(token[1] - 'a' + 1);
        cell.orientation = digit(token[2]);
        return true;
    }
    if (token.size() == 3 && token[0] == 'P' && token[1] >= '1' && token[1] <= '9' && digit(token[2]) >= 0) {
        cell.kind = EPipeType::Teleporter;
        pair = token[1] - '0';
        cell.orientation = digit(token[2]);
        return true;
    }
    return false;
}

// The orientation comes in separately, so a solution can be written without changing the board's
// own cells.
std::string TokenOf(const BoardCell& cell, int orientation, int pair) {
    switch (cell.kind) {
    case EPipeType::None:
        return ".";
    case EPipeType::Valve:
    case EPipeType::Exit:
        return fmt::format("{}{}{}", cell.kind == EPipeType::Valve ? 'V' : 'E',
                           static_cast<char>('a' + static_cast<int>(cell.fluid) - 1), orientation);
    case EPipeType::Teleporter:
        return fmt::format("P{}{}", pair, orientation);
    default:
        break;
    }
    for (const KindLetter& entry : PIPE_LETTERS) {
        if (entry.kind == cell.kind) {
            return fmt::format("{}{}", entry.letter, orientation);
        }
    }
    return "?";
}
} // namespace BoardTextForm

BoardModel BoardText::Parse(std::string_view text, Vec2Int origin, std::vector<std::string>& faults) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string word; words >> word;) {
            row.push_back(word);
        }
        // Blank lines are dropped and take up no row; an empty row in the middle of a board has to
        // be written with dots.
        if (!row.empty()) {
            rows.push_back(std::move(row));
        }
    }
    BoardModel board;
    std::map<int, std::vector<int>> pairs;
    for (size_t line = 0; line < rows.size(); ++line) {
        // The text runs downwards while y grows upwards: with three rows and origin.y 2, the lines
        // land on y 4, 3 and 2.
        const int y = origin.y + static_cast<int>(rows.size() - 1 - line);
        for (size_t column = 0; column < rows[line].size(); ++column) {
            const Vec2Int at{origin.x + static_cast<int>(column), y};
            BoardCell cell;
            int pair = 0;
            if (!BoardTextForm::ParseToken(rows[line][column], cell, pair)) {
                faults.push_back(fmt::format("unknown cell \"{}\"", rows[line][column]));
                continue;
            }
            if (cell.IsEmpty()) {
                continue;
            }
            // Only real pieces are tested, so dots may reach past the edge. The test must come
            // before CellIndex is used to store the cell.
            if (!IsOnBoard(at)) {
                faults.push_back(fmt::format("cell ({}, {}) is off the board", at.x, at.y));
                continue;
            }
            board.cells[CellIndex(at)] = cell;
            if (pair > 0) {
                pairs[pair].push_back(CellIndex(at));
            }
        }
    }
    for (const auto& [pair, members] : pairs) {
        // A number used once or three times is reported and its teleporters stay on the board
        // unlinked.
        if (members.size() != 2) {
            faults.push_back(fmt::format("teleporter pair {} has {} teleporters", pair, members.size()));
            continue;
        }
        board.cells[members[0]].partner = members[1];
        board.cells[members[1]].partner = members[0];
    }
    return board;
}

std::string BoardText::Write(const BoardModel& board, const std::vector<int>& orientations) {
    // The limits start inside out, so the first piece sets all four. On an empty board maxY stays
    // below minY and the text comes out empty.
    int minX = BOARD_COLUMNS, minY = BOARD_ROWS, maxX = -1, maxY = -1;
    std::map<int, int> pairOf;
    int pairs = 0;
    for (int i = 0; i < BOARD_CELLS; ++i) {
        if (board.cells[i].IsEmpty()) {
            continue;
        }
        const Vec2Int at = CellOfIndex(i);
        minX = std::min(minX, at.x);
        maxX = std::max(maxX, at.x);
        minY = std::min(minY, at.y);
        maxY = std::max(maxY, at.y);
        // Both ends get their number when the first is met, and the second is then skipped.
        // Numbers follow cell order, so a lone pair read as P7 is written as P1.
        if (board.cells[i].kind == EPipeType::Teleporter && !pairOf.count(i)) {
            pairOf[i] = ++pairs;
            pairOf[board.cells[i].partner] = pairs;
        }
    }
    std::string text;
    for (int y = maxY; y >= minY; --y) {
        std::string line;
        for (int x = minX; x <= maxX; ++x) {
            const int i = CellIndex({x, y});
            const std::string token =
                BoardTextForm::TokenOf(board.cells[i], orientations[i], pairOf.count(i) ? pairOf[i] : 0);
            line += fmt::format("{:<4}", token);
        }
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        text += line + "\n";
    }
    return text;
}

} // namespace Orvel
