/*
 * Declares a popup panel that holds handles to its tabs, its two pages and its close animation,
 * and ties tabs to pages through a list of keys. HandleTabSelected is the entry that keeps the
 * tabs and the visible page in step; the page methods below it change only the pages.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {

class PopupAnimation;
class UIAchievementsTab;
class UIButton;
class UILabel;
class UIStatisticsTab;
class UITab;

/// The profile popup (`PlayerProfile`): a tab of tiered achievements with their claims and a tab of statistics.
class UIPlayerProfilePanel : public UIPanel {
public:
    static constexpr std::string_view TITLE_KEY = "player_profile_title";
    static constexpr std::string_view ACHIEVEMENTS_TAB_KEY = "player_profile_achievements_tab";
    static constexpr std::string_view STATISTICS_TAB_KEY = "player_profile_statistics_tab";

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize();
    void UnInitialize();
    void HandleTabSelected(UITab& selected);
    // Swaps the page without marking a tab as selected.
    void SetupTab(std::string_view tabKey);
    void ShowAchievementsTab();
    void ShowStatisticsTab();
    void HandleClosePressed();

    // Null when the page's handle is no longer live, so callers have to check.
    UIAchievementsTab* AchievementsTab() const;
    UIStatisticsTab* StatisticsTab() const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void BindEvents();
    void UnBindEvents();
    void HandleCloseAnimationEnded();

    Engine::Handle<UIButton> m_CloseButton;
    Engine::Handle<UILabel> m_TitleLabel;
    Engine::Handle<PopupAnimation> m_PopupAnimation;
    std::vector<Engine::Handle<UITab>> m_Tabs;
    Engine::Handle<UIStatisticsTab> m_StatisticsTab;
    Engine::Handle<UIAchievementsTab> m_AchiementsTab;
    // Matched to m_Tabs by index: the first tab opens the achievements, the second the statistics.
    std::vector<std::string> m_TabKeys{std::string(ACHIEVEMENTS_TAB_KEY), std::string(STATISTICS_TAB_KEY)};
    bool m_Bound = false;
};

} // namespace Orvel
