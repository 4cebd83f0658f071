#pragma once

namespace ZarnTools {
class Quest;
}

namespace Orvel {

class QuestsManager;
class UIOrvelQuestRewardPanel;

/// Claims a finished quest's reward through the quest reward panel, the one way the quest screens pay. The quest is
/// stored as collected before the panel opens, and the panel grants the gold it shows; a quest that was claimed
/// already (from its notice, from its view, by an earlier press) or has left the active list opens nothing. While
/// another quest's reward panel is still showing, nothing is claimed, so the press can be made again after it.
/// Without the panel's layout the reward is paid at once. Returns the panel, or null.
UIOrvelQuestRewardPanel* ClaimQuestWithRewardPanel(QuestsManager& quests, ZarnTools::Quest* quest, bool* claimed);

} // namespace Orvel
