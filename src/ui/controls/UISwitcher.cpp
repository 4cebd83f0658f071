/*
 * Steps through a list of localization keys with two buttons and shows the current one in a label.
 * Both buttons and Initialize go through SetItem, which updates the label and the index before it
 * tells the listeners, so a listener that reads CurrentItem sees the new value.
 */
#include "ui/controls/UISwitcher.h"

#include <algorithm>

#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"

namespace Orvel {

void UISwitcher::DescribeFields(Engine::Fields& fields) {
    fields.Required("PrevButton", m_PrevButton);
    fields.Required("NextButton", m_NextButton);
    fields.Required("Label", m_Label);
}

void UISwitcher::OnCreate() {
    if (UIButton* next = m_NextButton.Get()) {
        next->OnClick.Connect(*this, [this] { HandleNext(); });
    }
    if (UIButton* previous = m_PrevButton.Get()) {
        previous->OnClick.Connect(*this, [this] { HandlePrevious(); });
    }
}

void UISwitcher::OnDestroy() {
    for (UIButton* button : {m_NextButton.Get(), m_PrevButton.Get()}) {
        if (button != nullptr) {
            button->OnClick.DisconnectAll(*this);
        }
    }
}

void UISwitcher::Initialize(std::vector<std::string> contents, int index) {
    m_Contents = std::move(contents);
    SetItem(index);
}

void UISwitcher::SetItem(int index) {
    if (m_Contents.empty()) {
        return;
    }
    // With three choices, 7 becomes 2 and -4 becomes 0.
    index = std::clamp(index, 0, static_cast<int>(m_Contents.size()) - 1);
    if (UILabel* label = m_Label.Get()) {
        label->SetLocalizationKey(m_Contents[static_cast<std::size_t>(index)]);
    }
    m_CurrentItem = index;
    OnValueChanged.Invoke(index);
}

void UISwitcher::HandleNext() {
    // The check keeps the remainder below from dividing by zero. With three choices, 2 goes on to
    // (2 + 1) % 3 = 0.
    if (!m_Contents.empty()) {
        SetItem((m_CurrentItem + 1) % static_cast<int>(m_Contents.size()));
    }
}

void UISwitcher::HandlePrevious() {
    // From 0 in a list of three this gives 2. An empty list gives -1, which SetItem drops before
    // using it.
    SetItem(m_CurrentItem - 1 < 0 ? static_cast<int>(m_Contents.size()) - 1 : m_CurrentItem - 1);
}

} // namespace Orvel
