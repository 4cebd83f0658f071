/*
 * Shows one quest either as a task in progress or as a finished quest with a rocking chest, and
 * carries its reward claim through. Initialize clears the previous quest's state, fills one of the
 * two halves and connects the claim button. A claim made here passes through OpenQuestRewardPanel
 * and, if a reward panel opens, waits for that panel's OnAdWatched; a claim made elsewhere enters
 * through HandleClaimedElsewhere. Both routes end in OnRewardClaimed, and m_Claimed and m_Claiming
 * keep them from reporting the same claim twice.
 */
#include "screens/quests/OrvelQuestViewComponent.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/values/CompositeFormat.h"
#include "progression/quests/QuestsGenerator.h"
#include "progression/quests/QuestsManager.h"
#include "screens/quests/QuestRewardClaim.h"
#include "screens/quests/UIProgressStepController.h"
#include "screens/rewards/UIGoldRewardPanel.h"
#include "shell/app/OrvelApp.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/icons/CurrencyIconsRegistry.h"
#include "ui/numbers/UnitFormatter.h"

namespace Orvel {
namespace {

constexpr std::string_view QuestViewRewardCaptionKey = "reward_title";
constexpr std::string_view QuestViewNoTaskText = "No Task!";

void QuestViewSetActive(const Engine::Handle<Engine::Object>& object, bool active) {
    if (Engine::Object* live = object.Get()) {
        live->SetActive(active);
    }
}

void QuestViewColor(const Engine::Handle<Engine::Image>& image, const Engine::Color& color) {
    if (Engine::Image* live = image.Get()) {
        live->SetColor(color);
    }
}

void QuestViewSprite(const Engine::Handle<Engine::Image>& image, const std::string& sprite) {
    // An empty sprite name keeps the picture already set.
    if (Engine::Image* live = image.Get(); live != nullptr && !sprite.empty()) {
        live->SetSprite(sprite);
    }
}

} // namespace

void OrvelQuestViewComponent::DescribeFields(Engine::Fields& fields) {
    fields.Required("TaskContentObject", m_TaskContentObject);
    fields.Optional("ComponentTaskImage", m_ComponentTaskImage);
    fields.Optional("ComponentBackgroundImage", m_ComponentBackgroundImage);
    fields.Optional("ComponentForegroundImage", m_ComponentForegroundImage);
    fields.Optional("ComponentTitleImage", m_ComponentTitleImage);
    fields.Required("ComponentIcon", m_ComponentIcon);
    fields.Required("ProgressStepController", m_ProgressStepController);
    fields.Required("Title", m_Title);
    fields.Required("TaskDescription", m_TaskDescription);
    fields.Required("ProgressFillImage", m_ProgressFillImage);
    fields.Required("RewardLabel", m_RewardLabel);
    fields.Required("RewardValueLabel", m_RewardValueLabel);
    fields.Required("RewardCurrency", m_RewardCurrency);
    fields.Optional("RewardRegistry", m_RewardRegistry);
    fields.Required("QuestCompletionObject", m_QuestCompletionObject);
    fields.Required("QuestCompletionTitle", m_QuestCompletionTitle);
    fields.Optional("QuestCompletionTitleColor", m_QuestCompletionTitleColor);
    fields.Optional("QuestCompletionBackgroundColor", m_QuestCompletionBackgroundColor);
    fields.Required("ChestObject", m_ChestObject);
    fields.Required("ClaimRewardButton", m_ClaimRewardButton);
    fields.Optional("RotateThreshold", m_RotateThreshold);
    fields.Optional("ShakeDuration", m_ShakeDuration);
}

QuestsManager* OrvelQuestViewComponent::Quests() const {
    return &OrvelApp::Instance().GetGlobalGameplayCore().QuestsManager();
}

// Keeps the pointer without owning it, and expects a non-null quest to have its QuestData. Null
// only clears: the old shake and listeners are gone, but the two halves keep their visibility.
void OrvelQuestViewComponent::Initialize(ZarnTools::Quest* quest) {
    UnInitialize();
    ActiveQuest = quest;
    // Reset so that a view whose last quest was claimed can claim again.
    m_Claimed = false;
    if (quest == nullptr) {
        return;
    }
    const bool done = quest->QuestData->IsDone;
    QuestViewSetActive(m_QuestCompletionObject, done);
    QuestViewSetActive(m_TaskContentObject, !done);
    if (done) {
        SetupCompletionView(*quest);
    } else {
        SetupContentView(*quest);
    }
    BindClaimButton();
}

void OrvelQuestViewComponent::SetupContentView(const ZarnTools::Quest& quest) {
    const QuestDefinition& data = *quest.QuestData;
    if (UILabel* caption = m_RewardLabel.Get()) {
        caption->SetLocalizationKey(QuestViewRewardCaptionKey);
    }
    QuestViewColor(m_ComponentTitleImage, data.Decoration().BackgroundColor);
    QuestViewSprite(m_ComponentTaskImage, data.Decoration().BackgroundSprite);
    QuestViewSprite(m_ComponentIcon, data.Decoration().Icon);
    if (UILabel* title = m_Title.Get()) {
        title->SetLocalizationKey(data.TitleKey);
    }
    UILabel* description = m_TaskDescription.Get();
    // Only the first task of a quest is shown.
    const TaskDefinition* task = data.Tasks.empty() ? nullptr : data.Tasks.front().get();
    if (task == nullptr) {
        if (description != nullptr) {
            description->SetRawText(QuestViewNoTaskText);
        }
    } else {
        // The same target text fills the description's placeholder and sets up the steps of the
        // progress bar.
        const std::string target = task->GetTaskTarget();
        if (description != nullptr) {
            description->SetRawText(Engine::FormatText(QuestsGenerator::Localized(task->DescriptionKey), target));
        }
        if (Engine::Image* fill = m_ProgressFillImage.Get()) {
            fill->SetEnabled(true);
            fill->SetFillAmount(task->Progress);
        }
        if (UIProgressStepController* steps = m_ProgressStepController.Get()) {
            steps->InitializeBarSteps(target);
        }
    }
    const RewardDefinition& reward = data.RewardDefinition;
    // A reward without a currency leaves the amount and the icon as they were.
    if (UILabel* value = m_RewardValueLabel.Get(); value != nullptr && reward.Currency) {
        const auto format = static_cast<EUnitFormat>(OrvelApp::Instance().GetPlayerProfile().GetUnitFormatting());
        value->SetRawText(UnitFormatter::GetFormattedAmount(reward.Currency->Amount(), format));
    }
    if (const RewardIconsRegistry* registry = m_RewardRegistry.Get(); registry != nullptr && reward.Currency) {
        // The registry may have no icon for this currency type; the current picture then stays.
        if (const Engine::SpriteName* icon = registry->GetIcon(reward.Currency->CurrencyType())) {
            QuestViewSprite(m_RewardCurrency, icon->value);
        }
    }
}

void OrvelQuestViewComponent::SetupCompletionView(const ZarnTools::Quest& quest) {
    const QuestDefinition& data = *quest.QuestData;
    if (UILabel* title = m_QuestCompletionTitle.Get()) {
        title->SetLocalizationKey(data.TitleKey);
    }
    QuestViewColor(m_QuestCompletionTitleColor, data.Decoration().ForegroundColor);
    QuestViewColor(m_QuestCompletionBackgroundColor, data.Decoration().BackgroundColor);
    StartChestShake();
}

void OrvelQuestViewComponent::StartChestShake() {
    // Two tweens on one chest would both write its rotation, so the earlier one ends first.
    StopChestShake();
    Engine::Object* chest = m_ChestObject.Get();
    if (chest == nullptr) {
        return;
    }
    // The tween's callbacks hold a handle instead of the raw pointer, so they can tell when the
    // chest is gone.
    const Engine::Handle<Engine::Object> target(*chest);
    const float tilt = m_RotateThreshold.z;
    // Swings between the negative and positive z of m_RotateThreshold: a z of 10 starts at -10
    // degrees, reaches 10 after m_ShakeDuration, and turns back. The loop count of -1 sets no end,
    // so StopChestShake has to kill it.
    Engine::Tween& rock = GetRuntime()
                              .Tweens()
                              .To<float>([target] { return target ? target->LocalRotation() : 0.0F; },
                                         [target](const float& degrees) {
                                             if (Engine::Object* o = target.Get()) {
                                                 o->SetLocalRotation(degrees);
                                             }
                                         },
                                         tilt, m_ShakeDuration)
                              .From(-tilt)
                              .SetEase(Engine::Ease::InOutSine)
                              .SetLoops(-1, Engine::LoopType::Yoyo)
                              .SetTarget(*chest);
    m_RotateSequence = Engine::Handle<Engine::Tween>(rock);
}

void OrvelQuestViewComponent::StopChestShake() {
    if (Engine::Tween* rock = m_RotateSequence.Get()) {
        rock->Kill();
    }
    m_RotateSequence = {};
    if (Engine::Object* chest = m_ChestObject.Get()) {
        // Killing the tween leaves the chest at whatever angle it had reached, so it is set
        // upright here.
        chest->SetLocalRotation(0.0F);
    }
}

void OrvelQuestViewComponent::BindClaimButton() {
    UnbindClaimButton();
    if (UIButton* claim = m_ClaimRewardButton.Get()) {
        // A claim on an earlier quest may have left the button disabled.
        claim->SetInteractable(true);
        m_ClaimListener = claim->OnClick.Connect(*this, [this] { OpenQuestRewardPanel(); });
    }
}

void OrvelQuestViewComponent::UnbindClaimButton() {
    // An id of 0 means not connected, which lets this run before the first binding and more than
    // once.
    if (UIButton* claim = m_ClaimRewardButton.Get(); claim != nullptr && m_ClaimListener != 0) {
        claim->OnClick.Disconnect(m_ClaimListener);
    }
    m_ClaimListener = 0;
}

void OrvelQuestViewComponent::OpenQuestRewardPanel() {
    if (m_Claimed || ActiveQuest == nullptr) {
        return;
    }
    bool claimed = false;
    // If the claim is announced while this call is still running, HandleClaimedElsewhere sees the
    // flag and returns, leaving the result to be handled here.
    m_Claiming = true;
    UIOrvelQuestRewardPanel* panel = ClaimQuestWithRewardPanel(*Quests(), ActiveQuest, &claimed);
    m_Claiming = false;
    if (!claimed) {
        // Claimed from its notice meanwhile: the page's claim listener refills this view.
        return;
    }
    m_Claimed = true;
    // Dropped as soon as the claim succeeds, so nothing below reads the quest again.
    ActiveQuest = nullptr;
    UnbindClaimButton();
    if (UIButton* claim = m_ClaimRewardButton.Get()) {
        claim->SetInteractable(false);
    }
    // With no panel there is no OnAdWatched to wait for, so the claim is finished at once.
    if (panel == nullptr) {
        HandleCurrencyGainAfterAD(false);
        return;
    }
    m_QuestRewardPanel = Engine::Handle<UIOrvelQuestRewardPanel>(panel);
    panel->OnAdWatched.AddListener({this, &OrvelQuestViewComponent::HandleCurrencyGainAfterAD});
}

void OrvelQuestViewComponent::HandleCurrencyGainAfterAD(bool /*watchedFullAd*/) {
    ReleaseRewardPanel();
    StopChestShake();
    // Comes last because a listener receives this view and may call Initialize on it with another
    // quest; cleaning up afterwards would stop the new quest's shake.
    OnRewardClaimed.Invoke(*this);
}

void OrvelQuestViewComponent::HandleClaimedElsewhere() {
    // m_Claimed covers a claim already handled, m_Claiming one that OpenQuestRewardPanel is making
    // right now. Past this check no reward panel is held, since one is stored only after m_Claimed
    // is set.
    if (m_Claimed || m_Claiming) {
        return;
    }
    m_Claimed = true;
    ActiveQuest = nullptr;
    UnbindClaimButton();
    StopChestShake();
    OnRewardClaimed.Invoke(*this);
}

void OrvelQuestViewComponent::ReleaseRewardPanel() {
    if (UIOrvelQuestRewardPanel* panel = m_QuestRewardPanel.Get()) {
        // The listener has to be removed while the handle still leads to the panel.
        panel->OnAdWatched.RemoveListener({this, &OrvelQuestViewComponent::HandleCurrencyGainAfterAD});
    }
    m_QuestRewardPanel = {};
}

// Each step copes with having nothing to undo, so Initialize and OnDestroy can both call this in
// any state. ActiveQuest and m_Claimed are left alone; Initialize sets them.
void OrvelQuestViewComponent::UnInitialize() {
    StopChestShake();
    UnbindClaimButton();
    ReleaseRewardPanel();
}

void OrvelQuestViewComponent::OnDestroy() {
    UnInitialize();
}

} // namespace Orvel
