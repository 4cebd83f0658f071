/*
 * Hands out the shared popup and black screen, creating and showing them on demand, and chains the
 * black screen's fades.
 */
#include "screens/common/UIBlackScreenPanel.h"
#include "ui/panels/UIManager.h"
#include "ui/popups/UISimplePopup.h"

namespace Orvel {

UISimplePopup* UIManager::GetSimplePopupPanel() {
    // A visible popup is returned as it is, so Show does not send its event again.
    if (auto* visible = GetPanel<UISimplePopup>(PanelID::SimplePopup); visible != nullptr && visible->IsVisible()) {
        return visible;
    }
    // This reuses a hidden popup or builds one; the cast gives null for a panel of another type.
    auto* popup = CreatePanel<UISimplePopup>(PanelID::SimplePopup);
    if (popup != nullptr) {
        popup->Show();
    }
    return popup;
}

UIBlackScreenPanel* UIManager::GetBlackScreenPanel() {
    if (auto* visible = GetPanel<UIBlackScreenPanel>(PanelID::BlackScreen);
        visible != nullptr && visible->IsVisible()) {
        return visible;
    }
    auto* panel = CreatePanel<UIBlackScreenPanel>(PanelID::BlackScreen);
    if (panel != nullptr) {
        panel->Show();
    }
    return panel;
}

void UIManager::BlackScreenFadeIn(DoneCallback onDone) {
    // If there is no black screen, onDone is not called.
    if (UIBlackScreenPanel* panel = GetBlackScreenPanel()) {
        panel->FadeIn(std::move(onDone), false);
    }
}

void UIManager::BlackScreenFadeOut(DoneCallback onDone) {
    if (UIBlackScreenPanel* panel = GetBlackScreenPanel()) {
        panel->FadeOut(std::move(onDone), false);
    }
}

void UIManager::BlackScreenFadeInOut(DoneCallback afterFadeIn, DoneCallback afterFadeOut) {
    BlackScreenFadeIn([this, afterFadeIn = std::move(afterFadeIn), afterFadeOut = std::move(afterFadeOut)] {
        if (afterFadeIn) {
            afterFadeIn();
        }
        // The fade-out starts once afterFadeIn has returned, so work done there stays covered.
        BlackScreenFadeOut(afterFadeOut);
    });
}

} // namespace Orvel
