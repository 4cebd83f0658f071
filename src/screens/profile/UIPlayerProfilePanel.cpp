/*
 * Runs a popup with two tabs and a close that waits for an animation. Initialize sets the title,
 * binds the listeners and selects the first tab; later tab events arrive at HandleTabSelected,
 * which looks up the tab's key by index and lets SetupTab swap the pages. The close button starts
 * the animation, and the end of that animation calls Close. m_Bound pairs BindEvents with
 * UnBindEvents, so running Initialize again does not double the listeners.
 */
#include "screens/profile/UIPlayerProfilePanel.h"

#include "engine/data/Fields.h"
#include "screens/profile/UIAchievementsTab.h"
#include "screens/profile/UIStatisticsTab.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/controls/UITab.h"
#include "ui/popups/PopupAnimation.h"

namespace Orvel {

void UIPlayerProfilePanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("CloseButton", m_CloseButton);
    fields.Required("TitleLabel", m_TitleLabel);
    fields.Required("PopupAnimation", m_PopupAnimation);
    fields.Required("Tabs", m_Tabs);
    fields.Required("StatisticsTab", m_StatisticsTab);
    fields.Required("AchiementsTab", m_AchiementsTab);
}

void UIPlayerProfilePanel::OnStart() {
    UIPanel::OnStart();
    Initialize();
}

void UIPlayerProfilePanel::OnDestroy() {
    UnBindEvents();
}

void UIPlayerProfilePanel::Initialize() {
    if (UILabel* title = m_TitleLabel.Get()) {
        title->SetLocalizationKey(TITLE_KEY);
    }
    BindEvents();
    if (!m_Tabs.empty()) {
        if (UITab* first = m_Tabs.front().Get()) {
            // Selected by a direct call, so the popup opens on the page of the first key, the
            // achievements.
            HandleTabSelected(*first);
        }
    }
}

void UIPlayerProfilePanel::UnInitialize() {
    UnBindEvents();
}

void UIPlayerProfilePanel::BindEvents() {
    UnBindEvents();
    // Stops at the shorter list: with three tabs and two keys, the third tab is neither given a
    // key nor listened to.
    for (std::size_t i = 0; i < m_Tabs.size() && i < m_TabKeys.size(); ++i) {
        if (UITab* tab = m_Tabs[i].Get()) {
            tab->OnTabSelected.AddListener({this, &UIPlayerProfilePanel::HandleTabSelected});
            tab->Initialize(m_TabKeys[i]);
        }
    }
    if (UIButton* close = m_CloseButton.Get()) {
        close->OnClick.Connect(*this, [this] { HandleClosePressed(); });
    }
    if (PopupAnimation* animation = m_PopupAnimation.Get()) {
        animation->OnCloseAnimationEnd.AddListener({this, &UIPlayerProfilePanel::HandleCloseAnimationEnded});
    }
    m_Bound = true;
}

void UIPlayerProfilePanel::UnBindEvents() {
    // OnDestroy may follow an UnInitialize; the flag turns the second call into a no-op.
    if (!m_Bound) {
        return;
    }
    m_Bound = false;
    for (const auto& handle : m_Tabs) {
        if (UITab* tab = handle.Get()) {
            tab->OnTabSelected.RemoveListener({this, &UIPlayerProfilePanel::HandleTabSelected});
        }
    }
    if (UIButton* close = m_CloseButton.Get()) {
        close->OnClick.DisconnectAll(*this);
    }
    if (PopupAnimation* animation = m_PopupAnimation.Get()) {
        animation->OnCloseAnimationEnd.RemoveListener({this, &UIPlayerProfilePanel::HandleCloseAnimationEnded});
    }
}

void UIPlayerProfilePanel::HandleTabSelected(UITab& selected) {
    for (std::size_t i = 0; i < m_Tabs.size(); ++i) {
        UITab* tab = m_Tabs[i].Get();
        if (tab == nullptr) {
            continue;
        }
        // Tabs are compared by address, and each live one is told its state, which clears the
        // previous selection in the same pass. Selecting the second tab gives i = 1, the
        // statistics key, and so ShowStatisticsTab.
        tab->SetSelected(tab == &selected);
        if (tab == &selected && i < m_TabKeys.size()) {
            SetupTab(m_TabKeys[i]);
        }
    }
}

// A key that matches neither constant leaves both pages as they are.
void UIPlayerProfilePanel::SetupTab(std::string_view tabKey) {
    if (tabKey == ACHIEVEMENTS_TAB_KEY) {
        ShowAchievementsTab();
    } else if (tabKey == STATISTICS_TAB_KEY) {
        ShowStatisticsTab();
    }
}

void UIPlayerProfilePanel::ShowAchievementsTab() {
    if (UIStatisticsTab* statistics = m_StatisticsTab.Get()) {
        statistics->Hide();
    }
    if (UIAchievementsTab* achievements = m_AchiementsTab.Get()) {
        // Initialize runs on each switch to this page, before it becomes visible.
        achievements->Initialize();
        achievements->Show();
    }
}

void UIPlayerProfilePanel::ShowStatisticsTab() {
    if (UIAchievementsTab* achievements = m_AchiementsTab.Get()) {
        achievements->Hide();
    }
    if (UIStatisticsTab* statistics = m_StatisticsTab.Get()) {
        // Setup builds the rows on its first call only, so switching back and forth adds none.
        statistics->Setup();
        statistics->Show();
    }
}

void UIPlayerProfilePanel::HandleClosePressed() {
    if (UIButton* close = m_CloseButton.Get()) {
        // Disabled first, so that a second press cannot start the closing again while the
        // animation runs.
        close->SetInteractable(false);
    }
    if (PopupAnimation* animation = m_PopupAnimation.Get()) {
        animation->CloseAnimation(0);
    }
    FadeOut(nullptr, false);
}

void UIPlayerProfilePanel::HandleCloseAnimationEnded() {
    Close();
}

UIAchievementsTab* UIPlayerProfilePanel::AchievementsTab() const {
    return m_AchiementsTab.Get();
}

UIStatisticsTab* UIPlayerProfilePanel::StatisticsTab() const {
    return m_StatisticsTab.Get();
}

} // namespace Orvel
