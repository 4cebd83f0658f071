#pragma once

#include <string>

namespace Orvel {

class OrvelGameController;

/// The driver's picture of the level being played, as the JSON object of `look`'s "board".
std::string DescribeBoard(const OrvelGameController& controller);

} // namespace Orvel
