/*
 * Builds a list of statistic rows once and lets each row refresh its own number from the player
 * profile. UIStatisticsTab instantiates a row template per statistic and hands it a
 * StatisticItemData; the row keeps a copy and reads the profile again at intervals counted in
 * OnUpdate. The tab itself only shows or hides its object after that.
 */
#include "screens/profile/UIStatisticsTab.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "progression/achievements/StatisticSource.h"
#include "shell/app/OrvelApp.h"
#include "toolkit/localization/LocalizationManager.h"
#include "ui/controls/UILabel.h"
#include "ui/texts/LocalizationHelper.h"

namespace Orvel {

void UIStatisticItem::DescribeFields(Engine::Fields& fields) {
    fields.Required("Title", m_Title);
    fields.Required("Description", m_Description);
    fields.Optional("UpdateRate", m_UpdateRate);
}

void UIStatisticItem::Initialize(const StatisticItemData& data) {
    m_Data = data;
    if (UILabel* title = m_Title.Get()) {
        title->SetLocalizationKey(data.TitleKey);
    }
    // Written at once, so the row does not wait for the update counter to show its first value.
    UpdateStatisticValue();
}

void UIStatisticItem::UpdateStatisticValue() {
    UILabel* description = m_Description.Get();
    if (description == nullptr) {
        return;
    }
    const PlayerStatisticEntry& entry =
        OrvelApp::Instance().GetPlayerProfile().PlayerStatistics.GetStatistic(m_Data.Statistic);
    const std::string value = (m_Data.LifetimeValue ? entry.LifetimeValue : entry.Value).ToString();
    if (!m_Data.HasFormattedDescription) {
        description->SetRawText(value);
        return;
    }
    const LocalizationManager* localization = LocalizationManager::Instance();
    // Without a localization manager the key itself is used as the text.
    std::string text =
        localization != nullptr ? localization->GetLocalizedText(m_Data.DescriptionKey) : m_Data.DescriptionKey;
    // The value goes into the text's one slot; the rest of the text stays as written.
    if (const std::size_t slot = text.find("{0}"); slot != std::string::npos) {
        // The 3 is the length of "{0}". "Total: {0}" with the value 25 becomes "Total: 25"; a text
        // without the slot is shown unchanged.
        text.replace(slot, 3, value);
    }
    description->SetRawText(text);
}

void UIStatisticItem::OnUpdate() {
    // Counts first and compares with a strict greater-than: at a rate of 5, five updates pass and
    // the sixth refreshes. A rate of 0 refreshes on each update.
    if (++m_UpdateCounter > m_UpdateRate) {
        m_UpdateCounter = 0;
        UpdateStatisticValue();
    }
}

void UIStatisticsTab::DescribeFields(Engine::Fields& fields) {
    fields.Required("StatisticItem", m_StatisticItem);
    fields.Required("ListRoot", m_ListRoot);
}

void UIStatisticsTab::Setup() {
    if (m_IsInitialized) {
        return;
    }
    // Set before the rows are made and not reset here, so the later calls from Show and from the
    // popup add no second set.
    m_IsInitialized = true;
    for (const EPlayerStatisticType statistic : {TieredStatistics::GoldEarned, TieredStatistics::VelloriteEarned,
                                                 TieredStatistics::LevelCompleted, TieredStatistics::DamageDealt}) {
        // False picks the entry's Value instead of its LifetimeValue.
        SpawnStatisticItem(statistic, false);
    }
}

void UIStatisticsTab::SpawnStatisticItem(EPlayerStatisticType statistic, bool lifetimeValue) {
    Engine::Object* root = m_ListRoot.Get();
    Engine::DataLoader* loader = GetRuntime().GetService<Engine::DataLoader>();
    Engine::Object* row =
        root != nullptr && loader != nullptr ? loader->Instantiate(m_StatisticItem.value, root) : nullptr;
    UIStatisticItem* item = row != nullptr ? row->GetComponent<UIStatisticItem>() : nullptr;
    // A missing root, loader, row or component all end in a null item, so one check covers them.
    if (item == nullptr) {
        return;
    }
    // HasFormattedDescription keeps its default of false, so these rows show the bare value and
    // need no DescriptionKey.
    StatisticItemData data;
    data.TitleKey = std::string(LocalizationHelper::GetStatisticTitleKey(statistic));
    data.LifetimeValue = lifetimeValue;
    data.Statistic = statistic;
    item->Initialize(data);
    m_Items.emplace_back(item);
}

void UIStatisticsTab::Show() {
    // Makes Show enough on its own for a caller that skipped Setup.
    Setup();
    GetObject().SetActive(true);
}

void UIStatisticsTab::Hide() {
    GetObject().SetActive(false);
}

} // namespace Orvel
