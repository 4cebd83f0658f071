#pragma once

#include "engine/core/Handle.h"
#include "screens/levels/UILevelMenuBase.h"

namespace Orvel {

/// A one-list menu of the time challenge's levels that no menu state opens.
class UIChallengeLevelMenu : public UILevelMenuBase {
public:
    void DescribeFields(Engine::Fields& fields) override;

protected:
    int GameId() const override { return 2; }
    UILabel* TitleLabel() const override { return m_SelectLevelText.Get(); }
    std::string_view TitleKey() const override { return "game_menu_select_level"; }
    bool IsLocked(const LevelProgressData& level) const override;
    bool HoldsBackUntilShown() const override { return true; }

private:
    Engine::Handle<UILabel> m_SelectLevelText;
};

} // namespace Orvel
