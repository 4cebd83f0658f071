/*
 * Builds rewards, finds and fills the localized description of a task, and makes quests and tasks
 * by chance. A description starts from the record's class and statistic type, which give a key;
 * the key gives a localized pattern, and the pattern is filled with the goal. GenerateTaskData
 * chooses the kind of the new task from what the quest already holds, then asks GetTaskAim for a
 * goal based on the quest's id. The random draws share one generator that is seeded at its first
 * use.
 */
#include "progression/quests/QuestsGenerator.h"

#include <array>
#include <random>

#include "engine/values/CompositeFormat.h"
#include "progression/quests/QuestDatabase.h"
#include "progression/quests/QuestsManager.h"
#include "toolkit/localization/LocalizationManager.h"

namespace Orvel {
namespace QuestsGeneratorRules {

struct StatisticKey {
    EPlayerStatisticType type;
    const char* key;
};

// GetTaskDescriptionKey searches this table from the top, and a statistic without a row gets an
// empty key. The keys go to the localization lookup exactly as spelled here, so a spelling can
// only change together with the localized texts.
constexpr std::array<StatisticKey, 11> STATISTIC_KEYS{{
    {EPlayerStatisticType::DamageDealt, "damage_task_desc"},
    {EPlayerStatisticType::LevelCompleted, "level_progress_task_desc"},
    {EPlayerStatisticType::TapsCount, "tap_task_desc"},
    {EPlayerStatisticType::PowerupUsedBallMultiplier, "pu_mulitiplier_task_desc"},
    {EPlayerStatisticType::PowerupUsedFireballUsed, "pu_fireball_task_desc"},
    {EPlayerStatisticType::PowerupUsedRandomDestroyer, "pu_random_destroyer_task_desc"},
    {EPlayerStatisticType::UpgradesBought, "upgrades_task_desc"},
    {EPlayerStatisticType::PerksBought, "perks_task_desc"},
    {EPlayerStatisticType::AchievementsClaimed, "achievement_task_desc"},
    {EPlayerStatisticType::NewBallsUnlocked, "unlock_ball_task_desc"},
    {EPlayerStatisticType::DailyRewardsClaimed, "daily_reward_task_desc"},
}};

constexpr const char* CURRENCY_KEY = "collect_currency_task_desc";
constexpr int RANDOM_REWARD_GOLD = 100;
constexpr int GOLD_ENTRIES = 10;

/// The value's name, such as "Gold"; its number for a value outside the list.
std::string CurrencyName(ECurrencyType type) {
    for (const auto& [name, value] : Engine::EnumNames<ECurrencyType>::Names) {
        if (value == type) {
            return std::string(name);
        }
    }
    return std::to_string(static_cast<int>(type));
}

// One engine serves the whole process and is seeded once, so successive draws continue one
// sequence. Nothing here locks it, so the draws belong on a single thread.
std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

// Both ends can be drawn, and low must not be greater than high.
int Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(Generator());
}

} // namespace QuestsGeneratorRules

RewardDefinition QuestsGenerator::GetRewardWithParameters(const Engine::BigInt& amount, ECurrencyType currencyType) {
    RewardDefinition reward;
    reward.Currency = Currency(currencyType, amount);
    return reward;
}

std::string QuestsGenerator::GetTaskDescriptionKey(const TaskDefinition* def) {
    const auto* statistic = dynamic_cast<const PlayerStatisticsTaskDefinition*>(def);
    // A record of another class falls back to the currency key, and so does a null one, because
    // dynamic_cast of a null pointer gives null.
    if (statistic == nullptr) {
        return QuestsGeneratorRules::CURRENCY_KEY;
    }
    for (const auto& entry : QuestsGeneratorRules::STATISTIC_KEYS) {
        if (entry.type == statistic->StatisticType) {
            return entry.key;
        }
    }
    return {};
}

std::string QuestsGenerator::Localized(const std::string& key) {
    const LocalizationManager* localization = LocalizationManager::Instance();
    return localization != nullptr ? localization->GetLocalizedText(key)
                                   : Engine::FormatText(LocalizationManager::MISSING_LOCALIZATION_FORMAT, key);
}

std::optional<std::string> QuestsGenerator::GetTaskDescription(const TaskDefinition* task) {
    // The goal goes into the pattern as the stored text, without being parsed, so the view shows
    // the digits just as the record holds them.
    if (const auto* statistic = dynamic_cast<const PlayerStatisticsTaskDefinition*>(task)) {
        return Engine::FormatText(Localized(GetTaskDescriptionKey(task)), statistic->StatisticItemsToClaim);
    }
    if (const auto* currency = dynamic_cast<const CollectCurrencyTaskDefinition*>(task)) {
        // The amount is argument 0 and the currency's name argument 1. The name comes from the
        // enum's own list, so it is not translated with the rest of the text.
        return Engine::FormatText(Localized(QuestsGeneratorRules::CURRENCY_KEY), currency->TargetCurrencyAmount,
                                  QuestsGeneratorRules::CurrencyName(currency->CurrencyType));
    }
    return std::nullopt;
}

std::unique_ptr<QuestDefinition> QuestsGenerator::GenerateQuest(const Engine::AssetPaths& assets) {
    const std::unique_ptr<QuestDatabase> database = QuestDatabase::Load(assets, QuestsManager::QuestsDatabasePath);
    auto quest = std::make_unique<QuestDefinition>();
    // The id is the size of the registry's list plus one: 12 quests give 13, and a registry that
    // fails to load gives 1.
    quest->QuestID = (database ? static_cast<int>(database->m_Quests.size()) : 0) + 1;
    quest->TitleKey = Engine::FormatText("Quest no. {0}", quest->QuestID);
    quest->DescriptionKey = "...";
    quest->RewardDefinition = GetRandomReward();
    return quest;
}

RewardDefinition QuestsGenerator::GetRandomReward() {
    // Every entry of the draw is gold; the last one is never drawn.
    const std::array<ECurrencyType, QuestsGeneratorRules::GOLD_ENTRIES> currencies = [] {
        std::array<ECurrencyType, QuestsGeneratorRules::GOLD_ENTRIES> list{};
        list.fill(ECurrencyType::Gold);
        return list;
    }();
    // Between includes both ends, so with 10 entries the index runs from 0 to 8.
    const ECurrencyType type =
        currencies[static_cast<std::size_t>(QuestsGeneratorRules::Between(0, QuestsGeneratorRules::GOLD_ENTRIES - 2))];
    // Whichever entry was drawn, the result is 100 gold.
    return GetRewardWithParameters(QuestsGeneratorRules::RANDOM_REWARD_GOLD, type);
}

// Only the class of the given task matters; none of its values are read. The new task is returned
// to the caller and not added to the quest.
std::unique_ptr<TaskDefinition> QuestsGenerator::GenerateTaskData(const QuestDefinition& quest,
                                                                  const TaskDefinition* task) {
    // A null task fails all three casts, so it is refused like an unknown kind.
    const bool known = dynamic_cast<const CollectCurrencyTaskDefinition*>(task) != nullptr ||
                       dynamic_cast<const PlayerStatisticsTaskDefinition*>(task) != nullptr ||
                       dynamic_cast<const PlayFewLevelsTaskDefinition*>(task) != nullptr;
    if (!known) {
        return nullptr;
    }
    bool holdsStatistic = false;
    const CollectCurrencyTaskDefinition* firstCurrency = nullptr;
    // One pass notes whether the quest holds a statistics task and which currency task comes
    // first. A null entry fails both casts and is passed over.
    for (const auto& record : quest.Tasks) {
        holdsStatistic = holdsStatistic || dynamic_cast<const PlayerStatisticsTaskDefinition*>(record.get()) != nullptr;
        if (firstCurrency == nullptr) {
            firstCurrency = dynamic_cast<const CollectCurrencyTaskDefinition*>(record.get());
        }
    }
    std::unique_ptr<TaskDefinition> next;
    // A quest without a statistics task is given one, whatever kind of task was passed in; once it
    // has one, the new task collects currency.
    if (holdsStatistic) {
        auto currency = std::make_unique<CollectCurrencyTaskDefinition>();
        // After a currency task the new one avoids the currency of the quest's first currency
        // task: Gold there gives Battery, while Battery or no currency task at all gives Gold.
        // After another kind of task the new record keeps its default currency.
        if (dynamic_cast<const CollectCurrencyTaskDefinition*>(task) != nullptr) {
            const bool gold = firstCurrency != nullptr && firstCurrency->CurrencyType == ECurrencyType::Gold;
            currency->CurrencyType = gold ? ECurrencyType::Battery : ECurrencyType::Gold;
        }
        next = std::move(currency);
    } else {
        next = std::make_unique<PlayerStatisticsTaskDefinition>();
    }
    // The currency has to be settled by now, because GetTaskAim picks its range by it.
    const std::string aim = GetTaskAim(quest.QuestID, *next).value_or("");
    if (auto* currency = dynamic_cast<CollectCurrencyTaskDefinition*>(next.get())) {
        currency->TargetCurrencyAmount = aim;
    } else if (auto* statistic = dynamic_cast<PlayerStatisticsTaskDefinition*>(next.get())) {
        statistic->StatisticItemsToClaim = aim;
    }
    // A new statistics record still has its default StatisticType, and the key is looked up for
    // that type.
    next->DescriptionKey = GetTaskDescriptionKey(next.get());
    return next;
}

std::optional<std::string> QuestsGenerator::GetTaskAim(int questId, const TaskDefinition& record) {
    constexpr int LEAST_EXTRA = 3;
    constexpr int MOST_EXTRA = 9;
    constexpr int LEAST_GOLD = 10000;
    constexpr int MOST_GOLD = 99999;
    constexpr int MOST_BATTERIES = 3;
    if (record.Type == ETaskType::PlayerStatistics) {
        // The extra is added to the id: quest 5 asks for 8 to 14.
        return std::to_string(questId + QuestsGeneratorRules::Between(LEAST_EXTRA, MOST_EXTRA));
    }
    const auto* currency = dynamic_cast<const CollectCurrencyTaskDefinition*>(&record);
    if (currency == nullptr) {
        return std::nullopt;
    }
    const bool battery = currency->CurrencyType == ECurrencyType::Battery;
    // Here the id multiplies the draw: quest 5 asks for 5, 10 or 15 batteries, or for 50000 to
    // 499995 gold. The product is made in BigInt because an id of 30000 times 99999 would already
    // pass the range of a 32-bit int.
    const Engine::BigInt aim =
        Engine::BigInt(questId) * (battery ? QuestsGeneratorRules::Between(1, MOST_BATTERIES)
                                           : QuestsGeneratorRules::Between(LEAST_GOLD, MOST_GOLD));
    return aim.ToString();
}

} // namespace Orvel
