#pragma once

#include <string>
#include <vector>

namespace Orvel {

/// What the game tells the driver's `look` about itself: the application state, the visible panels, an advert
/// card, the gold, and the board. Parts of the game fill it; the engine's controls and texts are listed apart.
struct DriverReport {
    std::string state;
    std::vector<std::string> panels;
    /// "rewarded", "interstitial", or empty.
    std::string advert;
    /// Empty until the player's inventory exists.
    std::string gold;
    /// The board as a JSON object, or empty outside a level.
    std::string boardJson;
};

/// Implemented by the game and set as a runtime service, so that the driver can describe the screen.
class DriverReporter {
public:
    virtual ~DriverReporter() = default;
    virtual void Fill(DriverReport& report) const = 0;
    /// The `name` of a control in `look`: the panel field that holds it, when the game knows one.
    virtual std::string ControlFieldName(const void* /*object*/) const { return {}; }
};

} // namespace Orvel
