#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "toolkit/core/Singleton.h"
#include "toolkit/events/Event.h"
#include "ui/layers/UILayer.h"
#include "ui/panels/Orientation.h"
#include "ui/panels/PanelID.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {

class UICanvas;
class UICamera;
class UISimplePopup;
class UIBlackScreenPanel;

/// The registry of open panels: it builds a panel from its layout on first request, places it under the canvas of
/// its orientation, orders all open panels by the current layer, and forgets a panel when it closes.
class UIManager : public ZarnTools::Singleton<UIManager> {
public:
    static constexpr std::string_view FULL_TYPE_NAME = "Orvel.UIManager";
    using DoneCallback = std::function<void()>;

    ZarnTools::Event<Orvel::Orientation> OnScreenOrientationChanged;
    ZarnTools::Event<UIPanel&> OnPanelCreated;

    void DescribeFields(Engine::Fields& fields) override;

    // Panels
    UIPanel* CreatePanel(PanelID id);
    template <class T> T* CreatePanel(PanelID id) { return dynamic_cast<T*>(CreatePanel(id)); }
    UIPanel* GetPanel(PanelID id) const;
    template <class T> T* GetPanel(PanelID id) const { return dynamic_cast<T*>(GetPanel(id)); }
    bool ClosePanel(PanelID id);
    bool IsPanelVisible(PanelID id) const;
    void SetLayer(std::unique_ptr<UILayer> layer);
    void ReLayerPanels();
    /// Shows `front` just in front of `behind`, wherever the layer puts them, for as long as both are open: a question
    /// asked by a panel that the layer ranks above it.
    void ShowInFrontOf(PanelID front, PanelID behind);

    // Shared panels
    UISimplePopup* GetSimplePopupPanel();
    UIBlackScreenPanel* GetBlackScreenPanel();
    void BlackScreenFadeIn(DoneCallback onDone);
    void BlackScreenFadeOut(DoneCallback onDone);
    void BlackScreenFadeInOut(DoneCallback afterFadeIn, DoneCallback afterFadeOut);

    // Canvases and cameras
    void RegisterCanvas(UICanvas& canvas);
    void UnRegisterCanvas(UICanvas& canvas);
    Engine::Canvas* GetCanvas(Orvel::Orientation orientation) const;
    Engine::Canvas* GetCanvas() const { return screenSpaceOverlayCanvas.Get(); }
    void RegisterCamera(UICamera& camera);
    void UnRegisterCamera(UICamera& camera);
    Engine::Camera* GetCamera(Orvel::Orientation orientation) const;
    void SetCameraEnabled(bool isEnabled, Orvel::Orientation orientation);

    // Layout fit and orientation
    void RebuildUIPanelLayout(UIPanel& panel);
    void RebuildAllUIPanelsLayout();
    void SetScreenOrientation(Orvel::Orientation orientation);
    float ScreenAspectRatio() const { return m_ScreenAspectRatio; }

    /// Whether interface and cameras fit the screen's aspect (the settings keep it on).
    static bool UseUIAspectFit();

    /// The panels open now, for the driver's look.
    std::vector<UIPanel*> OpenPanels() const;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void HandlePanelClosed(PanelID id);

    std::map<PanelID, Engine::Handle<UIPanel>> m_AttachedPanels;
    Engine::Handle<Engine::Canvas> screenSpaceOverlayCanvas;
    /// The camera of the newest interface camera.
    Engine::Handle<Engine::Camera> m_UICamera;
    std::unique_ptr<UILayer> m_CurrentLayer;
    std::vector<std::pair<PanelID, PanelID>> m_InFrontOf;
    std::vector<Engine::Handle<Orvel::UICanvas>> m_Canvases;
    std::vector<Engine::Handle<Orvel::UICamera>> m_Cameras;
    Orvel::Orientation m_ScreenOrientation = Orvel::Orientation::Portrait;
    Orvel::Orientation SetOrientation = Orvel::Orientation::Portrait;
    float m_ScreenAspectRatio = 1.777f;
};

} // namespace Orvel
