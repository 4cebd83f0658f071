/*
 * Makes a canvas known to the UI manager from start until destruction and gives access to the
 * canvas and rectangle on its object. Both are kept in handles after the first lookup, so repeated
 * calls do not search the object again while the handles hold.
 */
#include "ui/layers/UICanvas.h"

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

void UICanvas::DescribeFields(Engine::Fields& fields) {
    fields.Optional("CanvasType", m_CanvasType);
    fields.Optional("Orientation", m_Orientation);
    fields.Optional("LandscapeCanvasSize", LandscapeCanvasSize);
    fields.Optional("PortraitCanvasSize", PortraitCanvasSize);
}

void UICanvas::OnCreate() {
    m_Canvas = GetObject().GetComponent<Engine::Canvas>();
}

void UICanvas::OnStart() {
    if (UIManager* manager = UIManager::Instance()) {
        manager->RegisterCanvas(*this);
    }
}

void UICanvas::OnDestroy() {
    if (UIManager* manager = UIManager::Existing()) {
        manager->UnRegisterCanvas(*this);
    }
}

Engine::Canvas* UICanvas::Canvas() {
    // Covers a call made before OnCreate has run, and a handle that no longer tests true.
    if (!m_Canvas) {
        m_Canvas = GetObject().GetComponent<Engine::Canvas>();
    }
    return m_Canvas.Get();
}

Engine::RectTransform* UICanvas::RectTransform() {
    if (!m_RectTransform) {
        m_RectTransform = GetObject().GetComponent<Engine::RectTransform>();
    }
    return m_RectTransform.Get();
}

void UICanvas::HandleScreenOrientationChanged(Orvel::Orientation orientation) {
    if (Engine::RectTransform* rect = RectTransform()) {
        rect->SetSizeDelta(orientation == Orvel::Orientation::Landscape ? LandscapeCanvasSize : PortraitCanvasSize);
        rect->Apply();
    }
}

void UICanvas::DoStuff() {
    std::vector<Engine::Canvas*> canvases;
    GetObject().GetComponentsInChildren(canvases, true);
    for (Engine::Canvas* canvas : canvases) {
        Engine::Object& object = canvas->GetObject();
        // World x and z are kept. The position is read inside the loop, not collected beforehand,
        // because moving one canvas also moves the canvases nested below it.
        const Engine::Vec3 world = object.WorldPosition();
        object.SetWorldPosition({world.x, 0, world.z});
    }
}

} // namespace Orvel
