#pragma once

#include "engine/core/Handle.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {

class PopupAnimation;

/// A panel that carries the popup animation its layout gives it.
class UIBasePopup : public UIPanel {
public:
    void DescribeFields(Engine::Fields& fields) override;

    PopupAnimation* GetPopupAnimation() const { return m_PopupAnimation.Get(); }

protected:
    Engine::Handle<PopupAnimation> m_PopupAnimation;
};

} // namespace Orvel
