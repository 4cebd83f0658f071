/*
 * Keeps one button of a strip selected and reports the choice by index. Initialize enables every
 * tab, binds the presses and makes the first selection; a press is matched to its index and passed
 * to SelectTab, which redraws all the buttons and then raises OnTabChanged. The list of enabled
 * indices decides which selections are accepted.
 */
#include "ui/controls/idle/TabsController.h"

#include <algorithm>

#include "ui/controls/UIButton.h"

namespace Orvel {

void TabsController::DescribeFields(Engine::Fields& fields) {
    fields.Required("Tabs", m_Tabs);
}

void TabsController::Initialize(int selectedIndex) {
    // A repeated call enables all tabs again, but m_Bound keeps the press listeners from being
    // added twice.
    m_EnabledTabs.clear();
    for (int i = 0; i < static_cast<int>(m_Tabs.size()); ++i) {
        m_EnabledTabs.push_back(i);
        if (UIButton* tab = m_Tabs[static_cast<std::size_t>(i)].Get(); tab != nullptr && !m_Bound) {
            tab->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &TabsController::HandleTabPressed));
        }
    }
    m_Bound = true;
    SelectTab(selectedIndex);
}

void TabsController::SelectTab(int index) {
    // NO_TAB passes without being in the list and leaves every button idle. A refused index
    // changes nothing and raises no event.
    if (index != NO_TAB && !IsTabEnabled(index)) {
        return;
    }
    m_SelectedIndex = index;
    for (int i = 0; i < static_cast<int>(m_Tabs.size()); ++i) {
        if (UIButton* tab = m_Tabs[static_cast<std::size_t>(i)].Get()) {
            tab->SetVisualState(i == index ? EUIButtonState::Selected : EUIButtonState::Idle, false);
        }
    }
    OnTabChanged.Invoke(index);
}

void TabsController::SetTabEnabled(int index, bool enabled) {
    // Erasing first keeps an index from being listed twice. Enabling 0 again in {0, 1, 2} gives
    // {1, 2, 0}; the order has no effect, as only membership is tested. The current selection
    // stays as it is, even when its tab is disabled.
    std::erase(m_EnabledTabs, index);
    if (enabled) {
        m_EnabledTabs.push_back(index);
    }
}

bool TabsController::IsTabEnabled(int index) const {
    return std::find(m_EnabledTabs.begin(), m_EnabledTabs.end(), index) != m_EnabledTabs.end();
}

void TabsController::HandleTabPressed(UIButton& button) {
    for (int i = 0; i < static_cast<int>(m_Tabs.size()); ++i) {
        if (m_Tabs[static_cast<std::size_t>(i)] == &button) {
            SelectTab(i);
            return;
        }
    }
}

void TabsController::OnDestroy() {
    for (const auto& handle : m_Tabs) {
        if (UIButton* tab = handle.Get()) {
            tab->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &TabsController::HandleTabPressed));
        }
    }
}

} // namespace Orvel
