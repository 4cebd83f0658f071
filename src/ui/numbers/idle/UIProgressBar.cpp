/*
 * Sets the width of a fill rectangle as a share of its parent's width, which is measured once in
 * OnCreate.
 */
#include "ui/numbers/idle/UIProgressBar.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Orvel {

void UIProgressBar::DescribeFields(Engine::Fields& fields) {
    fields.Optional("Text", m_Text);
    fields.Required("FillRect", m_FillRect);
    fields.Optional("MinimumFill", m_MinimumFill);
}

void UIProgressBar::OnCreate() {
    Engine::RectTransform* fill = m_FillRect.Get();
    Engine::Object* parent = fill != nullptr ? fill->GetObject().Parent() : nullptr;
    m_FillRoot = Engine::Handle<Engine::RectTransform>(parent != nullptr ? parent->GetComponent<Engine::RectTransform>()
                                                                         : nullptr);
    // A later resize of the parent does not change this full width. Without a parent rectangle it
    // is 0, and so is the bar.
    m_MaximumWidth = m_FillRoot ? m_FillRoot->Size().x : 0;
}

void UIProgressBar::SetText(std::string_view text) {
    if (Engine::Label* label = m_Text.Get()) {
        label->SetText(text);
    }
}

void UIProgressBar::SetFill(float fill) {
    if (Engine::RectTransform* rect = m_FillRect.Get()) {
        // With a minimum of 0.1 and a parent 200 wide, a fill of 0.05 gives 20 and a fill of 3
        // gives 200.
        rect->SetWidth(std::clamp(fill, m_MinimumFill, 1.0f) * m_MaximumWidth);
    }
}

} // namespace Orvel
