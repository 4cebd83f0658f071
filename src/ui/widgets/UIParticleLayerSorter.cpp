/*
 * Sets a particle system's sorting order from the canvas of the panel it sits in. All the work
 * happens once, in OnStart, and without a particle system or a panel canvas the order is left
 * untouched.
 */
#include "ui/widgets/UIParticleLayerSorter.h"

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "platform/log/Log.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {

void UIParticleLayerSorter::DescribeFields(Engine::Fields& fields) {
    fields.Optional("Offset", m_Offset);
}

void UIParticleLayerSorter::OnStart() {
    m_ParticleSystem = Engine::Handle<Engine::ParticleSystem>(GetObject().GetComponent<Engine::ParticleSystem>());
    if (m_ParticleSystem.IsEmpty()) {
        return;
    }
    // Starts at the parent and stops at the nearest panel, even if that panel has no canvas.
    for (Engine::Object* object = GetObject().Parent(); object != nullptr; object = object->Parent()) {
        if (object->GetComponent<UIPanel>() != nullptr) {
            m_RootUIPanelCanvas = Engine::Handle<Engine::Canvas>(object->GetComponent<Engine::Canvas>());
            break;
        }
    }
    // The particle system draws itself: it is its own renderer.
    m_ParticleSystemRenderer = Engine::Handle<Engine::Drawable>(m_ParticleSystem.Get());
    if (m_ParticleSystemRenderer.IsEmpty()) {
        Log::Error("Can not find particle system renderer");
        return;
    }
    if (const Engine::Canvas* canvas = m_RootUIPanelCanvas.Get()) {
        // The offset is relative: canvas order 10 with offset 2 gives 12.
        m_ParticleSystemRenderer->SetSortingOrder(canvas->SortingOrder() + m_Offset);
    }
}

} // namespace Orvel
