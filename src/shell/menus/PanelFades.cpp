/*
 * Runs a callback after a panel's fade; without a fader it runs before the helper returns, and an
 * empty callback is skipped.
 */
#include "shell/menus/PanelFades.h"

#include "ui/panels/UIPanel.h"

namespace Orvel {

void FadeInThen(UIPanel& panel, std::function<void()> onDone) {
    if (panel.GetFade() == nullptr) {
        if (onDone) {
            onDone();
        }
        return;
    }
    panel.FadeIn(std::move(onDone), false);
}

void FadeOutThen(UIPanel& panel, std::function<void()> onDone) {
    if (panel.GetFade() == nullptr) {
        if (onDone) {
            onDone();
        }
        return;
    }
    panel.FadeOut(std::move(onDone), false);
}

} // namespace Orvel
