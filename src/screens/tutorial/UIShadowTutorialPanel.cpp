/*
 * Moves the lit cut-out to a normalized position, using the tutorial dialog's conversion so both
 * agree on places.
 */
#include "screens/tutorial/UIShadowTutorialPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/tutorial/UITutorialDialog.h"

namespace Orvel {

void UIShadowTutorialPanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("Cutout", m_Cutout);
}

void UIShadowTutorialPanel::Initialize(float x, float y) {
    Engine::Image* cutout = m_Cutout.Get();
    if (cutout == nullptr) {
        return;
    }
    // For example, (0.5, 0.5) becomes (0, 0), the centre.
    const Engine::Vec2 position = UITutorialDialog::ReferencePosition(x, y);
    if (auto* rect = cutout->GetObject().GetComponent<Engine::RectTransform>()) {
        rect->SetAnchoredPosition(position);
    } else {
        // Without a RectTransform the same offset becomes a local position.
        cutout->GetObject().SetLocalPosition({position.x, position.y, 0});
    }
}

} // namespace Orvel
