#pragma once

#include "ui/panels/UIPanel.h"

namespace Orvel {

/// The workshop behind the main hub, opened and closed with it; its layout dresses it for the season.
class UIBackgroundPanel : public UIPanel {};

} // namespace Orvel
