#pragma once

#include "engine/core/Component.h"

namespace Orvel {

/// A badge or note beside a button, shown and hidden by the panel that holds it.
class UIButtonInfoView : public Engine::Component {
public:
    void Show() { SetVisibility(true); }
    void Hide() { SetVisibility(false); }
    void SetVisibility(bool visible);
};

} // namespace Orvel
