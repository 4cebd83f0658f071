/*
 * Shows, hides and closes a panel, sending each event before the change itself, with the id the
 * manager assigned.
 */
#include "ui/panels/UIPanel.h"

#include "engine/core/Object.h"
#include "engine/data/Fields.h"

namespace Orvel {

void UIPanel::DescribeFields(Engine::Fields& fields) {
    fields.Optional("Orientation", m_Orientation);
}

void UIPanel::OnCreate() {
    m_CanvasGroup = GetObject().GetComponent<Engine::CanvasGroup>();
}

void UIPanel::Show() {
    OnPanelShow.Invoke(m_PanelId);
    if (Engine::CanvasGroup* group = m_CanvasGroup.Get()) {
        group->SetAlpha(1);
    }
    GetObject().SetActive(true);
}

void UIPanel::Hide() {
    OnPanelHide.Invoke(m_PanelId);
    if (Engine::CanvasGroup* group = m_CanvasGroup.Get()) {
        group->SetAlpha(0);
    }
    GetObject().SetActive(false);
}

void UIPanel::Close() {
    // Listeners run while the object still exists. They are then removed, so a second Close would
    // notify nobody.
    OnPanelClose.Invoke(m_PanelId);
    OnPanelClose.RemoveAllListeners();
    GetObject().Destroy();
}

bool UIPanel::IsVisible() const {
    // Inactive parents count too; alpha does not.
    return GetObject().IsActiveInHierarchy();
}

} // namespace Orvel
