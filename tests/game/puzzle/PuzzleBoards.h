#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "puzzle/solver/BoardText.h"

namespace Orvel {

/// A board from its text form, placed at the bottom-left corner; the test fails on any fault.
inline BoardModel MakeBoard(const std::string& text) {
    std::vector<std::string> faults;
    BoardModel board = BoardText::Parse(text, {0, 0}, faults);
    EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults.front());
    return board;
}

} // namespace Orvel
