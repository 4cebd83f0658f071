#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {

/// The developer's showcase of the shared look: every control, texts in several languages, and the simple popup
/// behind one button. No screen of the game opens it; the engine's window test and the driver load its scene.
/// A page-turn panel opened over it turns a photograph of the showcase away, taken through `PageCamera`.
class ShowcasePanel : public UIPanel {
public:
    void DescribeFields(Engine::Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void HandleAskPressed();
    void HandlePanelCreated(UIPanel& panel);
    Engine::Routine TurnPageAway(Engine::Handle<UIPanel> panel);

    Engine::Handle<Engine::Button> m_AskButton;
    Engine::Handle<Engine::Camera> m_PageCamera;
};

} // namespace Orvel
