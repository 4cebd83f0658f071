/*
 * Keeps the open panels in a map by id and places each new one under a canvas, sized and sorted.
 * CreatePanel instantiates the prefab, registers the panel and listens for its close event, which
 * leads to HandlePanelClosed and drops the entry. ReLayerPanels works out the stacking afresh,
 * first from the current layer's list and then from the pairs in m_InFrontOf. The map and the
 * canvas list hold handles, so an entry can outlive its object and is checked before use.
 */
#include "ui/panels/UIManager.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/Fields.h"
#include "engine/ui/RectTransform.h"
#include "platform/log/Log.h"
#include "shell/app/OrvelApp.h"
#include "ui/layers/UICanvas.h"
#include "ui/panels/UIPrefabHolder.h"

namespace Orvel {

void UIManager::DescribeFields(Engine::Fields& fields) {
    fields.Optional("ScreenSpaceOverlayCanvas", screenSpaceOverlayCanvas);
    fields.Optional("SetOrientation", SetOrientation);
}

bool UIManager::UseUIAspectFit() {
    // Without the app object (a scene shown on its own) the settings' default holds: on.
    return !OrvelApp::HasInstance() || OrvelApp::Instance().GetSettings().UseUIAspectFit;
}

UIPanel* UIManager::CreatePanel(PanelID id) {
    // There is one panel per id, so a second request returns the open one. An entry whose panel
    // has died counts as closed and is overwritten below.
    if (UIPanel* open = GetPanel(id)) {
        return open;
    }
    Engine::Object* object = UIPrefabHolder::InstantiatePrefabPanel(id);
    if (object == nullptr) {
        return nullptr;
    }
    UIPanel* panel = object->GetComponent<UIPanel>();
    if (panel == nullptr) {
        Log::Error("Prefab : " + UIPrefabHolder::GetPathToPrefab(id) + " has no panel");
        // Without this the useless instance would stay in the scene with nothing tracking it.
        object->Destroy();
        return nullptr;
    }
    m_AttachedPanels[id] = Engine::Handle<UIPanel>(panel);
    Engine::Canvas* canvas = GetCanvas(panel->GetOrientation());
    if (canvas == nullptr) {
        Log::Error("Couldn't find canvas for panel : {} with orientation : {}", PanelIdName(id),
                   OrientationName(panel->GetOrientation()));
    } else {
        object->SetParent(&canvas->GetObject(), false);
        // Scale and position are relative to the parent, so they are set after it.
        object->SetLocalScale({1, 1, 1});
        object->SetLocalPosition({0, 0, 0});
    }
    // Close sends this id and the listener erases by it, so it must be set before the panel can
    // close.
    panel->SetPanelID(id);
    panel->OnPanelClose.AddListener(ZarnTools::Callback<PanelID>(this, &UIManager::HandlePanelClosed));
    RebuildUIPanelLayout(*panel);
    // This finds panels through the map, so it has to follow the registration above.
    ReLayerPanels();
    OnPanelCreated.Invoke(*panel);
    return panel;
}

void UIManager::HandlePanelClosed(PanelID id) {
    m_AttachedPanels.erase(id);
    // A pair ends when either of its panels closes; reopening the panel does not bring it back.
    std::erase_if(m_InFrontOf, [id](const auto& pair) { return pair.first == id || pair.second == id; });
}

void UIManager::ShowInFrontOf(PanelID front, PanelID behind) {
    // The pair may name panels that are not open yet; ReLayerPanels skips it until both are.
    m_InFrontOf.emplace_back(front, behind);
    ReLayerPanels();
}

UIPanel* UIManager::GetPanel(PanelID id) const {
    auto it = m_AttachedPanels.find(id);
    return it == m_AttachedPanels.end() ? nullptr : it->second.Get();
}

bool UIManager::ClosePanel(PanelID id) {
    auto it = m_AttachedPanels.find(id);
    if (it == m_AttachedPanels.end()) {
        Log::Warning(" Tried to close panel {} that does not exist!", PanelIdName(id));
        return false;
    }
    // The handle is copied because erasing destroys the entry. Erasing comes before Close, whose
    // event reaches HandlePanelClosed; the erase there then finds nothing, and the pairs are still
    // removed.
    Engine::Handle<UIPanel> panel = it->second;
    m_AttachedPanels.erase(it);
    if (UIPanel* live = panel.Get()) {
        live->Close();
    }
    return true;
}

bool UIManager::IsPanelVisible(PanelID id) const {
    const UIPanel* panel = GetPanel(id);
    return panel != nullptr && panel->IsVisible();
}

void UIManager::SetLayer(std::unique_ptr<UILayer> layer) {
    // The new order shows at the next ReLayerPanels; this call does not start one.
    m_CurrentLayer = std::move(layer);
}

void UIManager::ReLayerPanels() {
    if (!m_CurrentLayer) {
        return;
    }
    const std::vector<PanelID>& order = m_CurrentLayer->OrdersPanel();
    const int count = static_cast<int>(order.size());
    for (int i = 0; i < count; ++i) {
        UIPanel* panel = GetPanel(order[static_cast<std::size_t>(i)]);
        if (panel == nullptr) {
            continue;
        }
        Engine::Object& object = panel->GetObject();
        if (auto* canvas = object.GetComponent<Engine::Canvas>()) {
            canvas->SetOverrideSorting(true);
            canvas->SetSortingOrder(i);
        }
        const Engine::Vec3 position = object.LocalPosition();
        // Later panels get a higher z: in a list of three the values are -3, -2 and -1. A closed
        // panel keeps its slot, so the others' numbers do not shift.
        object.SetLocalPosition({position.x, position.y, static_cast<float>(i - count)});
    }
    // Same order as the panel behind, and later among the canvas's children, so drawn and touched first.
    for (const auto& [front, behind] : m_InFrontOf) {
        // Pairs are applied in the order they were added, so in a chain the rearmost pair should
        // come first: the next one then copies a sorting order that is already final.
        UIPanel* top = GetPanel(front);
        UIPanel* below = GetPanel(behind);
        auto* topCanvas = top != nullptr ? top->GetObject().GetComponent<Engine::Canvas>() : nullptr;
        auto* belowCanvas = below != nullptr ? below->GetObject().GetComponent<Engine::Canvas>() : nullptr;
        if (topCanvas == nullptr || belowCanvas == nullptr) {
            continue;
        }
        topCanvas->SetOverrideSorting(true);
        topCanvas->SetSortingOrder(belowCanvas->SortingOrder());
        top->GetObject().SetAsLastSibling();
        const Engine::Vec3 position = top->GetObject().LocalPosition();
        top->GetObject().SetLocalPosition({position.x, position.y, below->GetObject().LocalPosition().z});
    }
}

void UIManager::RegisterCanvas(UICanvas& canvas) {
    for (const auto& registered : m_Canvases) {
        // A repeated registration keeps the canvas's first place, which matters because GetCanvas
        // takes the first match.
        if (registered == &canvas) {
            return;
        }
    }
    m_Canvases.emplace_back(canvas);
}

void UIManager::UnRegisterCanvas(UICanvas& canvas) {
    std::erase_if(m_Canvases, [&](const auto& registered) { return registered == &canvas; });
}

Engine::Canvas* UIManager::GetCanvas(Orvel::Orientation orientation) const {
    for (const auto& registered : m_Canvases) {
        if (UICanvas* canvas = registered.Get(); canvas != nullptr && canvas->GetOrientation() == orientation) {
            return canvas->Canvas();
        }
    }
    // No live registered canvas has this orientation, so the overlay canvas stands in; it can be
    // null.
    return screenSpaceOverlayCanvas.Get();
}

void UIManager::RebuildUIPanelLayout(UIPanel& panel) {
    if (!UseUIAspectFit()) {
        return;
    }
    if (auto* rect = panel.GetObject().GetComponent<Engine::RectTransform>()) {
        const Engine::Vec2 size = rect->SizeDelta();
        // The height follows from the width: at a ratio of 1.5, a width of 1000 gets a height of
        // 1500.
        rect->SetSizeDelta({size.x, size.x * m_ScreenAspectRatio});
    }
}

void UIManager::RebuildAllUIPanelsLayout() {
    for (const auto& [id, panel] : m_AttachedPanels) {
        if (UIPanel* live = panel.Get()) {
            RebuildUIPanelLayout(*live);
        }
    }
}

void UIManager::SetScreenOrientation(Orvel::Orientation orientation) {
    // OnUpdate calls this each time, so without the test the event would fire on every update.
    if (orientation == m_ScreenOrientation) {
        return;
    }
    // The desktop window is always portrait; the orientation is only recorded and announced.
    m_ScreenOrientation = orientation;
    OnScreenOrientationChanged.Invoke(orientation);
}

void UIManager::OnStart() {
    const Engine::Screen& screen = GetRuntime().GetScreen();
    SetScreenOrientation(screen.width > screen.height ? Orvel::Orientation::Landscape : Orvel::Orientation::Portrait);
    // This is height over width, cast before dividing: 1920 by 1080 gives about 1.78, where
    // integers would give 1.
    m_ScreenAspectRatio = static_cast<float>(screen.height) / static_cast<float>(screen.width);
}

void UIManager::OnUpdate() {
    SetScreenOrientation(SetOrientation);
}

std::vector<UIPanel*> UIManager::OpenPanels() const {
    std::vector<UIPanel*> panels;
    for (const auto& [id, panel] : m_AttachedPanels) {
        if (UIPanel* live = panel.Get()) {
            panels.push_back(live);
        }
    }
    return panels;
}

} // namespace Orvel
