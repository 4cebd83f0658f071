#pragma once

#include "engine/core/Handle.h"
#include "toolkit/events/Event.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {

class UIButton;

/// A pause screen over a level: one button leaves for the hub, the other goes back to the board.
class UIPauseGamePanel : public UIPanel {
public:
    ZarnTools::Event<> m_OnBackToMenu;
    ZarnTools::Event<> m_OnResumeGame;

    void DescribeFields(Engine::Fields& fields) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void HandleBackToMenuPressed(UIButton& /*button*/) { m_OnBackToMenu.Invoke(); }
    void HandleResumePressed(UIButton& /*button*/) { m_OnResumeGame.Invoke(); }

    Engine::Handle<UIButton> m_BackToMenuButton;
    Engine::Handle<UIButton> m_ResumeButton;
};

} // namespace Orvel
