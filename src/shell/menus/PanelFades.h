#pragma once

#include <functional>

namespace Orvel {

class UIPanel;

/// Fades a panel in (not instantly) and then runs `onDone`; a panel without a fader shows at once.
void FadeInThen(UIPanel& panel, std::function<void()> onDone);
/// Fades a panel out (not instantly) and then runs `onDone`; a panel without a fader is done at once.
void FadeOutThen(UIPanel& panel, std::function<void()> onDone);

} // namespace Orvel
