#pragma once

#include "engine/core/Handle.h"
#include "shell/games/GameScreens.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class RectTransform;
}

namespace Orvel {

class UIButton;

/// The small companion of the level panel that points at a hint; its close button hides it.
class UIHintsPanel : public UIPanel, public HintsPanelView {
public:
    void DescribeFields(Engine::Fields& fields) override;

    void SetHintArrowPosition() override;
    void ClosePanel() { Hide(); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void HandleClosePressed(UIButton& /*button*/) { ClosePanel(); }

    Engine::Handle<UIButton> m_CloseHintPanel;
    Engine::Handle<Engine::RectTransform> arrow;
    Engine::Handle<Engine::RectTransform> mainParent;
};

} // namespace Orvel
