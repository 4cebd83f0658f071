/*
 * Adds a required title label to the base menu's fields and locks each level whose progress record
 * is not marked unlocked.
 */
#include "screens/levels/idle/UIChallengeLevelMenu.h"

#include "progression/progress/GameProgressData.h"
#include "ui/controls/UILabel.h"

namespace Orvel {

void UIChallengeLevelMenu::DescribeFields(Engine::Fields& fields) {
    UILevelMenuBase::DescribeFields(fields);
    fields.Required("SelectLevelText", m_SelectLevelText);
}

bool UIChallengeLevelMenu::IsLocked(const LevelProgressData& level) const {
    return !level.Unlocked;
}

} // namespace Orvel
