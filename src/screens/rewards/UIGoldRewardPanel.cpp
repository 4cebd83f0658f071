/*
 * Variants of the reward panel that change what is shown and leave counting, paying and closing to
 * UIRewardPanel. One adds a bonus row and two prize icons, one takes its picture and amount from a
 * quest and turns the double offer on, and one hides that offer.
 */
#include "screens/rewards/UIGoldRewardPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/values/BigInt.h"
#include "engine/values/CompositeFormat.h"
#include "ui/controls/RVButtonView.h"
#include "ui/controls/UILabel.h"

namespace Orvel {

void UIGoldRewardPanel::DescribeFields(Engine::Fields& fields) {
    UIRewardPanel::DescribeFields(fields);
    fields.Required("BonusRoot", m_BonusRoot);
    fields.Required("BonusLabel", m_BonusLabel);
    fields.Required("BonusRewardIcon", m_BonusRewardIcon);
    fields.Required("StandardRewardIcon", m_StandardRewardIcon);
}

// The format "+ {0}" with the amount "50" reads "+ 50". This is display only: the bonus is not
// added to m_CurrencyToEarn, the amount the base panel pays.
void UIGoldRewardPanel::SetBonusText(std::string_view format, std::string_view amount) {
    if (Engine::Object* root = m_BonusRoot.Get()) {
        root->SetActive(true);
    }
    if (UILabel* label = m_BonusLabel.Get()) {
        label->SetRawText(Engine::FormatText(format, amount));
    }
}

void UIGoldRewardPanel::SetStandardRewardIcon(const Engine::SpriteName& sprite) {
    // An empty sprite name keeps the picture the icon already has.
    if (Engine::Image* icon = m_StandardRewardIcon.Get(); icon != nullptr && !sprite.IsEmpty()) {
        icon->SetSprite(sprite.value);
    }
}

void UIGoldRewardPanel::SetBonusRewardIcon(const Engine::SpriteName& sprite) {
    if (Engine::Image* icon = m_BonusRewardIcon.Get(); icon != nullptr && !sprite.IsEmpty()) {
        icon->SetSprite(sprite.value);
    }
}

void UIOrvelQuestRewardPanel::SetUpEarnedRewardInfo(const Engine::SpriteName& questIcon,
                                                    const Engine::BigInt& rewardAmount) {
    if (Engine::Image* scroll = m_ShakeableObject.Get(); scroll != nullptr && !questIcon.IsEmpty()) {
        scroll->SetSprite(questIcon.value);
    }
    // Has to be set before the scroll's shake ends, because HandleShakeEnded reads this text to
    // start the count.
    SetRewardCurrencyValue(rewardAmount.ToString());
    // The double offer takes the claim button's place; a tap anywhere else takes the reward as it is.
    InitializeButtons(true, PanelID::QuestRewardPanel);
}

void UIRewardPanelCaseAdd::OnStart() {
    UIRewardPanel::OnStart();
    // Turns off the double button alone; the claim button and the pulse object stay as
    // InitializeButtons left them.
    if (RVButtonView* doubleButton = m_DoubleRewardButton.Get()) {
        doubleButton->GetObject().SetActive(false);
    }
}

} // namespace Orvel
