/*
 * Guards, pays and displays one quest reward: it refuses while a reward panel is open or the quest
 * is not claimable, then lets the manager claim and hands the reward to a new panel or pays it
 * directly.
 */
#include "screens/quests/QuestRewardClaim.h"

#include "progression/quests/QuestsManager.h"
#include "screens/rewards/UIGoldRewardPanel.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

UIOrvelQuestRewardPanel* ClaimQuestWithRewardPanel(QuestsManager& quests, ZarnTools::Quest* quest, bool* claimed) {
    UIManager* ui = UIManager::Instance();
    if (claimed != nullptr) {
        *claimed = false;
    }
    // One panel shows one reward: a second claim would overwrite the amount of the first.
    if (ui != nullptr && ui->GetPanel(PanelID::QuestRewardPanel) != nullptr) {
        return nullptr;
    }
    if (!quests.IsClaimable(quest)) {
        return nullptr;
    }
    const Engine::SpriteName icon{quest->QuestData->Decoration().Icon};
    UIOrvelQuestRewardPanel* panel = nullptr;
    // The callback runs inside the claim and fills the local panel variable by reference. If no
    // panel can be created, the reward is paid here instead.
    const bool paid = quests.ClaimQuestReward(quest, [&](const RewardDefinition& reward) {
        panel = ui != nullptr ? ui->CreatePanel<UIOrvelQuestRewardPanel>(PanelID::QuestRewardPanel) : nullptr;
        if (panel == nullptr) {
            quests.PayReward(reward);
            return;
        }
        // A reward without a currency is shown as 0.
        const Engine::BigInt amount = reward.Currency ? reward.Currency->Amount() : Engine::BigInt(0);
        panel->SetUpEarnedRewardInfo(icon, amount);
    });
    if (claimed != nullptr) {
        *claimed = paid;
    }
    return panel;
}

} // namespace Orvel
