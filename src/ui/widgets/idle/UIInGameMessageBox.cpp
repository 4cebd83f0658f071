/*
 * Shows and hides a message box by pairing its object's active state with an optional fade;
 * without a fade, both take effect at once.
 */
#include "ui/widgets/idle/UIInGameMessageBox.h"

#include "engine/core/Object.h"
#include "ui/panels/Fade.h"

namespace Orvel {

void UIInGameMessageBox::Show() {
    GetObject().SetActive(true);
    if (Orvel::Fade* fade = GetFade()) {
        fade->FadeIn(nullptr, false, 0, false);
    }
}

void UIInGameMessageBox::Hide(bool instantly) {
    Orvel::Fade* fade = GetFade();
    if (instantly || fade == nullptr) {
        GetObject().SetActive(false);
        return;
    }
    // The box may be destroyed before the fade ends, so the callback holds a handle, not this.
    const Engine::Handle<UIInGameMessageBox> self(this);
    fade->FadeOut(
        [self] {
            if (UIInGameMessageBox* box = self.Get()) {
                box->GetObject().SetActive(false);
            }
        },
        false, HIDE_DELAY, false);
}

} // namespace Orvel
