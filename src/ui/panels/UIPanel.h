#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "toolkit/events/Event.h"
#include "ui/panels/Orientation.h"
#include "ui/panels/PanelID.h"
#include "ui/panels/UIBehaviour.h"

namespace Orvel {

/// Base of every screen and popup. The UI manager builds a panel from its layout, registers it under its
/// identifier and forgets it when it closes; a closed panel is destroyed.
class UIPanel : public UIBehaviour {
public:
    ZarnTools::Event<PanelID> OnPanelClose;
    ZarnTools::Event<PanelID> OnPanelShow;
    ZarnTools::Event<PanelID> OnPanelHide;

    void DescribeFields(Engine::Fields& fields) override;

    virtual void Show();
    virtual void Hide();
    virtual void Close();

    Orvel::Orientation GetOrientation() const { return m_Orientation; }
    bool IsVisible() const;
    PanelID GetPanelID() const { return m_PanelId; }
    void SetPanelID(PanelID id) { m_PanelId = id; }
    Engine::CanvasGroup* PanelCanvasGroup() const { return m_CanvasGroup.Get(); }

protected:
    /// Creation hook: keeps the canvas group of the panel's object. Derived panels call it first.
    void OnCreate() override;
    void OnStart() override {}
    void OnUpdate() override {}

    Orvel::Orientation m_Orientation = Orvel::Orientation::Portrait;
    bool m_ShouldBeVisibleOnStart = false;
    ZarnTools::EventBinder eventBinder;
    Engine::Handle<Engine::CanvasGroup> m_CanvasGroup;
    PanelID m_PanelId = PanelID::Invalid;
};

} // namespace Orvel
