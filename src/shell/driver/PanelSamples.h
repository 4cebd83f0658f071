#pragma once

#include "ui/panels/PanelID.h"

namespace Orvel {

class UIPanel;

/// Fills a panel opened on its own with what the game would have given it when it opens the panel itself (an amount,
/// a charge kind, a message), so that every text of it shows. Panels that fill themselves are left as they are.
namespace PanelSamples {

void Fill(UIPanel& panel, PanelID id);

} // namespace PanelSamples

} // namespace Orvel
