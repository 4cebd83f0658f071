#pragma once

#include "ui/panels/UIBehaviour.h"

namespace Orvel {

/// A message box inside a screen that fades in and out.
class UIInGameMessageBox : public UIBehaviour {
public:
    static constexpr float HIDE_DELAY = 0.33f;

    void Show();
    /// Hides at once, or fades out after a moment and then hides.
    void Hide(bool instantly);
};

} // namespace Orvel
