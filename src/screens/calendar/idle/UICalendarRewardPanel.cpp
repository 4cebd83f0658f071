/*
 * Steps the player through one day's gold gift: veiled item, unveil button, granted reward, claim
 * button, close. Initialize prepares the reward and its item, and Show then reveals the unveil
 * button once the item has appeared. Pressing unveil leads to HandleRewardShown, which is where
 * the gold reaches the player profile; the claim button only closes the panel. m_Reward carries
 * the pending gift between these steps and is emptied when it is granted. Steps that wait for an
 * item run straight away when there is none.
 */
#include "screens/calendar/idle/UICalendarRewardPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/values/CompositeFormat.h"
#include "screens/rewards/idle/UIRewardItem.h"
#include "shell/app/OrvelApp.h"
#include "toolkit/localization/LocalizationManager.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/popups/PopupAnimation.h"
#include "ui/texts/LocalizationHelper.h"

namespace Orvel {
namespace {

// Without a localization manager the key itself is returned, so labels still get some text.
std::string CalendarRewardText(std::string_view key) {
    const LocalizationManager* localization = LocalizationManager::Instance();
    return localization != nullptr ? localization->GetLocalizedText(key) : std::string(key);
}

void CalendarRewardHide(const Engine::Handle<UIButton>& button) {
    if (UIButton* live = button.Get()) {
        live->Hide();
    }
}

} // namespace

void UICalendarRewardPanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("TitleLabel", m_TitleLabel);
    fields.Required("RewardDescription", m_RewardDescription);
    fields.Required("ClaimButton", m_ClaimButton);
    fields.Required("UnveilButton", m_UnveilButton);
    fields.Required("RewardItemRoot", m_RewardItemRoot);
    fields.Required("RewardItemTemplate", m_RewardItemTemplate);
    fields.Optional("PopupAnimation", m_PopupAnimation);
}

void UICalendarRewardPanel::OnCreate() {
    UIPanel::OnCreate();
    // Both buttons start hidden and come back one at a time: unveil from Show, claim from
    // HandleRewardShown. The description likewise stays inactive until the gift is out, so its
    // amount isn't given away early.
    CalendarRewardHide(m_ClaimButton);
    CalendarRewardHide(m_UnveilButton);
    if (UILabel* description = m_RewardDescription.Get()) {
        description->GetObject().SetActive(false);
    }
    if (UILabel* title = m_TitleLabel.Get()) {
        title->SetLocalizationKey(TITLE_KEY);
    }
    if (UIButton* unveil = m_UnveilButton.Get()) {
        unveil->OnPressed.AddListener(
            ZarnTools::Callback<UIButton&>(this, &UICalendarRewardPanel::HandleUnveilPressed));
    }
    if (UIButton* claim = m_ClaimButton.Get()) {
        claim->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &UICalendarRewardPanel::HandleClaimPressed));
    }
    if (PopupAnimation* animation = m_PopupAnimation.Get()) {
        animation->OnCloseAnimationEnd.AddListener(ZarnTools::Callback<>(this, &UICalendarRewardPanel::Close));
    }
}

// Call this before Show, which looks for the item created here. The day title replaces the general
// title that OnCreate set.
void UICalendarRewardPanel::Initialize(const CalendarDayData& day) {
    if (UILabel* title = m_TitleLabel.Get()) {
        title->SetRawText(Engine::FormatText(CalendarRewardText(DAY_TITLE_KEY), day.Day));
    }
    const std::optional<Engine::BigInt> gold = OrvelApp::Instance().GetCalendarManager().GetRewardForDay(day);
    // A day without a gold reward leaves m_Reward and m_RewardItem as they were; on a fresh panel
    // both are empty, so the later steps run without an item and grant nothing.
    if (!gold) {
        return;
    }
    // Stored before the item is built, so the gift can still be granted when the loader, the root
    // or the template yields no item.
    m_Reward = RewardDefinition{Currency(ECurrencyType::Gold, *gold), std::nullopt, std::nullopt};
    Engine::DataLoader* loader = GetRuntime().GetService<Engine::DataLoader>();
    Engine::RectTransform* root = m_RewardItemRoot.Get();
    Engine::Object* object = loader != nullptr && root != nullptr
                                 ? loader->Instantiate(m_RewardItemTemplate.value, &root->GetObject())
                                 : nullptr;
    if (UIRewardItem* item = object != nullptr ? object->GetComponent<UIRewardItem>() : nullptr) {
        item->Initialize(*m_Reward);
        m_RewardItem = item;
    }
    if (UILabel* description = m_RewardDescription.Get()) {
        const std::string currency = CalendarRewardText(LocalizationHelper::GetKeyForCurrency(ECurrencyType::Gold));
        description->SetRawText(Engine::FormatText(CalendarRewardText(DESCRIPTION_KEY), gold->ToString(), currency));
    }
}

void UICalendarRewardPanel::Show() {
    UIPanel::Show();
    // The item may call back after the panel is gone, so the lambda holds a handle and looks the
    // panel up again instead of capturing a raw this.
    Engine::Handle<UICalendarRewardPanel> self(this);
    auto showUnveil = [self] {
        if (UICalendarRewardPanel* panel = self.Get()) {
            if (UIButton* unveil = panel->m_UnveilButton.Get()) {
                unveil->Show();
            }
        }
    };
    if (UIRewardItem* item = m_RewardItem.Get()) {
        item->Show(false, showUnveil);
    } else {
        // No item means no callback to wait for, and without this call the player would never get
        // the unveil button.
        showUnveil();
    }
}

// The button is hidden first, then the reveal runs; HandleRewardShown follows when the item
// reports back, or at once if there is no item.
void UICalendarRewardPanel::HandleUnveilPressed(UIButton& button) {
    button.Hide();
    if (Engine::Animator* animator = button.Animator()) {
        animator->SetTrigger("Exit");
    }
    if (UIRewardItem* item = m_RewardItem.Get()) {
        Engine::Handle<UICalendarRewardPanel> self(this);
        item->ShowReward(false, [self] {
            if (UICalendarRewardPanel* panel = self.Get()) {
                panel->HandleRewardShown();
            }
        });
    } else {
        HandleRewardShown();
    }
}

void UICalendarRewardPanel::HandleRewardShown() {
    if (m_Reward) {
        OrvelApp::Instance().GetPlayerProfile().ConsumeReward(&*m_Reward);
        // Emptying the optional makes the grant happen once, even if this method runs again. It
        // comes after ConsumeReward because that call receives a pointer into m_Reward.
        m_Reward.reset();
    }
    if (UIButton* claim = m_ClaimButton.Get()) {
        claim->Show();
    }
    if (UILabel* description = m_RewardDescription.Get()) {
        description->GetObject().SetActive(true);
    }
}

// Nothing is granted here, since HandleRewardShown has already done so. With an animation, Close
// comes from its end event; otherwise it is called directly.
void UICalendarRewardPanel::HandleClaimPressed(UIButton& button) {
    button.Hide();
    FadeOut(nullptr, false);
    if (PopupAnimation* animation = m_PopupAnimation.Get()) {
        animation->CloseAnimation(0);
    } else {
        Close();
    }
}

void UICalendarRewardPanel::OnDestroy() {
    if (UIButton* unveil = m_UnveilButton.Get()) {
        unveil->OnPressed.RemoveAllListeners();
    }
    if (UIButton* claim = m_ClaimButton.Get()) {
        claim->OnPressed.RemoveAllListeners();
    }
    if (PopupAnimation* animation = m_PopupAnimation.Get()) {
        animation->OnCloseAnimationEnd.RemoveListener(ZarnTools::Callback<>(this, &UICalendarRewardPanel::Close));
    }
    UIPanel::OnDestroy();
}

} // namespace Orvel
