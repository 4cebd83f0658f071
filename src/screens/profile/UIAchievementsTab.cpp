/*
 * Shows tiered achievements as rows with a progress bar and a claim button, and keeps a total of
 * the bonus they have earned. The tab spawns its rows on the first Show and hands each its
 * statistic and achievement. A row then works by itself: it polls the player's statistics, and on
 * a claim it marks the tier in the achievement manager, pays the currency and moves on to the next
 * goals. The tab learns of completed achievements through the manager's event and rewrites the
 * total.
 */
#include "screens/profile/UIAchievementsTab.h"

#include <array>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "engine/ui/Image.h"
#include "engine/values/CompositeFormat.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/achievements/AchievementUtils.h"
#include "progression/achievements/StatisticSource.h"
#include "shell/app/OrvelApp.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/numbers/ProgressBarView.h"
#include "ui/numbers/UnitFormatter.h"
#include "ui/texts/LocalizationHelper.h"

namespace Orvel {
namespace {

/// The rows of the tab, top to bottom.
const std::array<AchievementsItemData, 4>& AchievementsTabRows() {
    static const std::array<AchievementsItemData, 4> rows{{
        {TieredStatistics::LevelCompleted, EAchivement::LevelCompleted},
        {TieredStatistics::DamageDealt, EAchivement::DamageDealt},
        {TieredStatistics::GoldEarned, EAchivement::GoldEarned},
        {TieredStatistics::VelloriteEarned, EAchivement::VelloriteEarned},
    }};
    return rows;
}

} // namespace

void UIAchievementsItem::DescribeFields(Engine::Fields& fields) {
    fields.Optional("Image", m_Image);
    fields.Required("Title", m_Title);
    fields.Required("AchievementBonus", m_AchievementBonus);
    fields.Required("ProgressBar", m_ProgressBar);
    fields.Required("ClaimButton", m_ClaimButton);
}

UIButton* UIAchievementsItem::ClaimButton() const {
    return m_ClaimButton.Get();
}

void UIAchievementsItem::Initialize(const AchievementsItemData& data) {
    // Drops the listener of an earlier Initialize; otherwise one press would run the claim handler
    // twice.
    UnInitialize();
    m_Data = data;
    if (Engine::Image* image = m_Image.Get()) {
        image->SetSprite("");
    }
    m_CurrentTier =
        AchievementUtils::GetAchievementTier(OrvelApp::Instance().GetAchievementManager(), data.Achievement);
    ReadGoals();
    // The payment for a tier equals its number: a row at tier 2 offers 3 Vellorite for reaching
    // tier 3.
    m_VelloriteToClaim = m_CurrentTier + 1;
    ShowBonus();
    if (UILabel* title = m_Title.Get()) {
        title->SetLocalizationKey(LocalizationHelper::GetStatisticTitleKey(data.Statistic));
    }
    CheckClaimCondition();
    if (UIButton* claim = m_ClaimButton.Get()) {
        m_ClaimListener = claim->OnClick.Connect(*this, [this] { HandleClaimButtonPressed(); });
    }
}

// Reads the two ends of the progress bar for m_CurrentTier. It has to run after each change of
// that member and before CheckClaimCondition, which measures against both values. At tier 0 the
// lower goal is asked for with -1.
void UIAchievementsItem::ReadGoals() {
    m_NextThreshold = AchievementUtils::GetNextThresholdForAchievementTier(m_Data.Achievement, m_CurrentTier);
    m_PrevThreshold = AchievementUtils::GetNextThresholdForAchievementTier(m_Data.Achievement, m_CurrentTier - 1);
}

void UIAchievementsItem::ShowBonus() {
    if (UILabel* bonus = m_AchievementBonus.Get()) {
        bonus->SetRawText(Engine::FormatText(ADD_VELLORITE_FORMAT, m_VelloriteToClaim));
    }
}

bool UIAchievementsItem::CheckClaimCondition() {
    OrvelApp& app = OrvelApp::Instance();
    PlayerProfile& profile = app.GetPlayerProfile();
    const Engine::BigInt lifetime = profile.PlayerStatistics.GetStatistic(m_Data.Statistic).LifetimeValue;
    const auto format = static_cast<EUnitFormat>(profile.GetUnitFormatting());
    if (ProgressBarView* bar = m_ProgressBar.Get()) {
        bar->SetRawText(Engine::FormatText(PROGRESS_LABEL_FORMAT, UnitFormatter::GetFormattedAmount(lifetime, format),
                                           UnitFormatter::GetFormattedAmount(m_NextThreshold, format)));
    }
    // Progress counts from the previous goal, not from zero. With goals 100 and 200, a lifetime
    // value of 150 gives 50 * 100 / 100 = 50 percent. A span of zero or less skips the division
    // and counts as passed with 101.
    const std::int64_t span = m_NextThreshold - m_PrevThreshold;
    Engine::BigInt percent =
        span > 0 ? (lifetime - m_PrevThreshold) * FULL_PERCENT / span : Engine::BigInt(FULL_PERCENT + 1);
    // The comparison is strict: with goals 100 and 200, a value of 200 gives exactly 100 and is
    // not yet claimable, while 201 gives 101 and is. The excess is then cut off so that the bar
    // stops at 100.
    const bool claimable = percent > FULL_PERCENT;
    if (claimable) {
        percent = FULL_PERCENT;
    }
    if (ProgressBarView* bar = m_ProgressBar.Get()) {
        // A lifetime value below the previous goal makes the percentage negative, which the bar
        // shows as 0.
        bar->SetFill(static_cast<float>(std::max<std::int64_t>(0, percent.ToInt64Saturated())));
    }
    if (UIButton* claim = m_ClaimButton.Get()) {
        claim->SetVisualState(claimable ? EUIButtonState::Idle : EUIButtonState::Disabled, false);
        claim->SetInteractable(claimable);
    }
    return claimable;
}

// Statistics can grow while the row is visible, so it polls them, but on every fifth update to
// save formatting the texts each frame.
void UIAchievementsItem::OnUpdate() {
    if (++m_UpdateFrame >= UPDATE_FRAME_RATE) {
        m_UpdateFrame = 0;
        CheckClaimCondition();
    }
}

void UIAchievementsItem::HandleClaimButtonPressed() {
    // The button's state can be a few frames old, so the goal is measured again at the press.
    if (!CheckClaimCondition()) {
        return;
    }
    AchievementManager& achievements = OrvelApp::Instance().GetAchievementManager();
    const int tier = m_CurrentTier;
    const int paid = tier + 1;
    // The tier is marked before the currency is added, and the result of marking decides whether
    // to pay. At tier 2 a success stores tier 3, pays 3 and leaves the row offering 4.
    if (!achievements.SetAchievementComplete(m_Data.Achievement, tier + 1)) {
        // The store holds this tier already: follow it instead of paying again.
        m_CurrentTier = AchievementUtils::GetAchievementTier(achievements, m_Data.Achievement);
    } else {
        m_CurrentTier = tier + 1;
        OrvelApp::Instance().GetInventory().AddCurrency(ECurrencyType::Vellorite, paid);
    }
    // Both branches may have changed the tier, so goals, bonus and button are refreshed in either
    // case.
    ReadGoals();
    m_VelloriteToClaim = m_CurrentTier + 1;
    ShowBonus();
    CheckClaimCondition();
}

// An id of 0 stands for no connection, which makes a repeated call harmless. Initialize and
// OnDestroy both rely on that.
void UIAchievementsItem::UnInitialize() {
    if (UIButton* claim = m_ClaimButton.Get(); claim != nullptr && m_ClaimListener != 0) {
        claim->OnClick.Disconnect(m_ClaimListener);
    }
    m_ClaimListener = 0;
}

void UIAchievementsItem::OnDestroy() {
    UnInitialize();
}

void UIAchievementsTab::DescribeFields(Engine::Fields& fields) {
    fields.Required("AchievementsItem", m_AchievementsItem);
    fields.Required("AchievementsRoot", m_AchievementsRoot);
    fields.Required("SummaryBonusDescription", m_SummaryBonusDescription);
    fields.Required("SummaryBonusLabel", m_SummaryBonusLabel);
    fields.Required("SummaryBonusAmount", m_SummaryBonusAmount);
}

// Runs once until UnInitialize resets the flag; a second pass would add the rows and the manager's
// listener again.
void UIAchievementsTab::Initialize() {
    if (m_IsInitialized) {
        return;
    }
    SetSummaryBonus();
    if (UILabel* label = m_SummaryBonusLabel.Get()) {
        label->SetLocalizationKey("achievements_bonus_total");
    }
    if (UILabel* description = m_SummaryBonusDescription.Get()) {
        description->SetLocalizationKey("achievements_bonus_description");
    }
    for (const AchievementsItemData& row : AchievementsTabRows()) {
        SpawnAchievmentItem(row);
    }
    m_IsInitialized = true;
    OrvelApp::Instance().GetAchievementManager().OnAchivementComplete.AddListener(
        {this, &UIAchievementsTab::HandleAchievementsChanged});
}

// A missing root, loader, template or row component leaves this row out, and the others are still
// built.
void UIAchievementsTab::SpawnAchievmentItem(const AchievementsItemData& data) {
    Engine::Object* root = m_AchievementsRoot.Get();
    Engine::DataLoader* loader = GetRuntime().GetService<Engine::DataLoader>();
    Engine::Object* row =
        root != nullptr && loader != nullptr ? loader->Instantiate(m_AchievementsItem.value, root) : nullptr;
    UIAchievementsItem* item = row != nullptr ? row->GetComponent<UIAchievementsItem>() : nullptr;
    if (item != nullptr) {
        item->Initialize(data);
        // Kept as a handle because the row's object belongs to the scene and can be destroyed
        // there first; UnInitialize checks for that.
        m_Items.emplace_back(item);
    }
}

void UIAchievementsTab::SetSummaryBonus() {
    if (UILabel* amount = m_SummaryBonusAmount.Get()) {
        const std::int64_t bonus =
            AchievementUtils::GetVelloriteBonusFromAchievements(OrvelApp::Instance().GetAchievementManager());
        amount->SetRawText(Engine::FormatText(VELLORITE_BONUS_FORMAT, bonus));
    }
}

void UIAchievementsTab::HandleAchievementsChanged(const Achievement& /*achievement*/) {
    SetSummaryBonus();
}

void UIAchievementsTab::Show() {
    Initialize();
    GetObject().SetActive(true);
}

// Keeps the rows and the listener, so the total stays up to date while hidden and the next Show
// has nothing to rebuild.
void UIAchievementsTab::Hide() {
    GetObject().SetActive(false);
}

void UIAchievementsTab::UnInitialize() {
    for (const auto& item : m_Items) {
        if (UIAchievementsItem* live = item.Get()) {
            live->GetObject().Destroy();
        }
    }
    m_Items.clear();
    // At shutdown the app may be gone before the tab, and asking for its instance then has to be
    // avoided. The flag limits the removal to a listener that was really added.
    if (m_IsInitialized && OrvelApp::HasInstance()) {
        OrvelApp::Instance().GetAchievementManager().OnAchivementComplete.RemoveListener(
            {this, &UIAchievementsTab::HandleAchievementsChanged});
    }
    m_IsInitialized = false;
}

void UIAchievementsTab::OnDestroy() {
    UnInitialize();
}

} // namespace Orvel
