#pragma once

#include "ui/panels/UIPanel.h"

namespace Orvel {

/// The full-screen black panel that the UI manager fades between application states. It is never closed.
class UIBlackScreenPanel : public UIPanel {};

} // namespace Orvel
