/*
 * Writes the quest progress document as JSON and reads it back, with one list for running quests
 * and one for completed ones. Both directions go from document to quest to task, and the member
 * names on the two sides have to match. Titles, rewards and task goals are not written, so a
 * stored record alone does not describe a quest fully. Absent lists, dates and amounts fall back
 * to defaults, but a wrong kind of value throws, and nothing here catches it, so one bad member
 * ends the reading of the whole document.
 */
#include <algorithm>
#include <cmath>

#include "progression/quests/QuestDefinition.h"
#include "progression/quests/TaskDefinitionConverter.h"
#include "progression/records/RecordDate.h"
#include "progression/records/RecordJson.h"

namespace Orvel {
namespace QuestsProgressJson {

using Network::RecordJson::Json;
using Network::RecordJson::WrongKind;
namespace RecordJson = Network::RecordJson;

/// A number member; absent keeps the default, any other kind (or a value beyond a float) is wrong.
float ReadNumber(const Json& object, const char* name, float fallback) {
    const Json* value = RecordJson::Member(object, name);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_number()) {
        throw WrongKind(name);
    }
    const double number = value->get<double>();
    // The range is tested while the value is still a double, because converting one beyond the
    // float range is undefined. So 1e38 passes and 1e39 is refused.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        throw WrongKind(name);
    }
    return static_cast<float>(number);
}

/// A date member; absent is the earliest moment, text that is not a date is wrong.
Engine::DateTime ReadDate(const Json& object, const char* name) {
    const std::optional<std::string> text = RecordJson::ReadText(object, name);
    if (!text) {
        // The earliest moment serves as "no date": LoadLocal recognises it in StartDate and lets
        // the quest start at the time of loading.
        return RecordDate::MinValue();
    }
    const std::optional<Engine::DateTime> moment = RecordDate::Parse(*text);
    if (!moment) {
        throw WrongKind(name);
    }
    return *moment;
}

/// A task's progress, always within 0 and 1 whatever the stored number says.
float ReadProgress(const Json& object) {
    const Json* value = RecordJson::Member(object, "Progress");
    if (value == nullptr) {
        return 0.0F;
    }
    if (!value->is_number()) {
        throw WrongKind("Progress");
    }
    // Clamped before it is narrowed to float: 1.7 becomes 1 and -0.2 becomes 0.
    return static_cast<float>(std::clamp(value->get<double>(), 0.0, 1.0));
}

// Amounts stay text, so counts beyond any built-in integer survive a save. The digits are not
// checked here; the readers in QuestUtils take text that does not parse as 0.
std::string ReadDigits(const Json& object, const char* name) {
    return RecordJson::ReadText(object, name).value_or("");
}

Json TaskToJson(const TaskDefinition& task) {
    Json json = Json::object();
    // A number that JSON cannot hold would make the whole document unreadable.
    json["Progress"] = std::isfinite(task.Progress) ? std::clamp(task.Progress, 0.0F, 1.0F) : 0.0F;
    // Enums are stored as their numbers, so renumbering the values would change the meaning of
    // documents already saved.
    json["Type"] = static_cast<int>(task.Type);
    // The class decides which counter is written. A record of a class not named here is stored
    // with its progress and type alone.
    if (const auto* currency = dynamic_cast<const CollectCurrencyTaskDefinition*>(&task)) {
        json["CurrentCurrencyAmount"] = currency->CurrentCurrencyAmount;
    } else if (const auto* statistic = dynamic_cast<const PlayerStatisticsTaskDefinition*>(&task)) {
        json["CurrentStatisticsItems"] = statistic->CurrentStatisticsItems;
        json["StatisticType"] = static_cast<int>(statistic->StatisticType);
    } else if (const auto* levels = dynamic_cast<const PlayFewLevelsTaskDefinition*>(&task)) {
        json["CurrentLevelsPlayed"] = levels->CurrentLevelsPlayed;
    } else if (const auto* gameplay = dynamic_cast<const GameplayTaskDefinition*>(&task)) {
        json["CurrentAmount"] = gameplay->CurrentAmount;
        json["Objective"] = static_cast<int>(gameplay->Objective);
    }
    return json;
}

std::unique_ptr<TaskDefinition> ReadTask(const Json& json) {
    // Create settles the concrete class from the JSON, and the casts below fill in the stored
    // fields of that class.
    std::unique_ptr<TaskDefinition> task = TaskDefinitionConverter::Create(json);
    task->Progress = ReadProgress(json);
    if (auto* currency = dynamic_cast<CollectCurrencyTaskDefinition*>(task.get())) {
        currency->CurrentCurrencyAmount = ReadDigits(json, "CurrentCurrencyAmount");
    } else if (auto* statistic = dynamic_cast<PlayerStatisticsTaskDefinition*>(task.get())) {
        statistic->CurrentStatisticsItems = ReadDigits(json, "CurrentStatisticsItems");
        // The number is not compared with the enum's list, so users of the type must cope with an
        // unlisted value, as GetTaskDescriptionKey does by returning an empty key.
        statistic->StatisticType = static_cast<EPlayerStatisticType>(RecordJson::ReadInt(json, "StatisticType"));
    } else if (auto* gameplay = dynamic_cast<GameplayTaskDefinition*>(task.get())) {
        gameplay->CurrentAmount = ReadDigits(json, "CurrentAmount");
        gameplay->Objective = static_cast<EGameplayObjective>(RecordJson::ReadInt(json, "Objective"));
    }
    return task;
}

Json QuestToJson(const QuestDefinition& quest) {
    Json json = Json::object();
    json["id"] = quest.QuestID;
    json["done"] = quest.IsDone;
    json["collected"] = quest.IsRewardCollected;
    Json tasks = Json::array();
    for (const auto& task : quest.Tasks) {
        tasks.push_back(task ? TaskToJson(*task) : Json(nullptr));
    }
    json["tasks"] = std::move(tasks);
    json["timeLimited"] = quest.IsTimeLimited;
    json["duration"] = quest.DurationHours;
    json["questCooldown"] = quest.CooldownHours;
    // Both dates go through RecordDate::ToText, whose text ReadDate must be able to parse again.
    json["completedDate"] = RecordDate::ToText(quest.CompletedDate);
    json["startDate"] = RecordDate::ToText(quest.StartDate);
    return json;
}

std::unique_ptr<QuestDefinition> ReadQuest(const Json& json) {
    // Fields the document does not hold, such as title and reward, keep their defaults here. For
    // active quests LoadLocal fills that gap by applying this record to a copy from the registry.
    auto quest = std::make_unique<QuestDefinition>();
    quest->QuestID = RecordJson::ReadInt(json, "id");
    quest->IsDone = RecordJson::ReadBool(json, "done");
    quest->IsRewardCollected = RecordJson::ReadBool(json, "collected");
    // A null task stays null here, so that a record's task list keeps its length against the registry's.
    if (const Json* tasks = RecordJson::Member(json, "tasks"); tasks != nullptr && !tasks->is_null()) {
        if (!tasks->is_array()) {
            // An absent or null member means no tasks, but any other value that is not an array is
            // refused.
            throw WrongKind("tasks");
        }
        for (const Json& task : *tasks) {
            // Tested before the call, so ReadTask is only given objects.
            if (!task.is_null() && !task.is_object()) {
                throw WrongKind("tasks");
            }
            quest->Tasks.push_back(task.is_null() ? nullptr : ReadTask(task));
        }
    }
    quest->IsTimeLimited = RecordJson::ReadBool(json, "timeLimited");
    quest->DurationHours = ReadNumber(json, "duration", 0.0F);
    quest->CooldownHours = ReadNumber(json, "questCooldown", 0.0F);
    quest->CompletedDate = ReadDate(json, "completedDate");
    quest->StartDate = ReadDate(json, "startDate");
    return quest;
}

Json QuestList(const std::vector<std::unique_ptr<QuestDefinition>>& quests) {
    Json list = Json::array();
    for (const auto& quest : quests) {
        // A null quest is written as null and keeps its place in the list; LoadLocal skips such
        // entries when it restores.
        list.push_back(quest ? QuestToJson(*quest) : Json(nullptr));
    }
    return list;
}

std::vector<std::unique_ptr<QuestDefinition>> ReadQuestList(const Json& object, const char* name) {
    std::vector<std::unique_ptr<QuestDefinition>> quests;
    const Json* list = RecordJson::Member(object, name);
    // Absent and null both give an empty list, while a number or text in this place throws. A list
    // of null and one object gives two entries, the first of them null.
    if (list == nullptr || list->is_null()) {
        return quests;
    }
    if (!list->is_array()) {
        throw WrongKind(name);
    }
    for (const Json& entry : *list) {
        if (!entry.is_null() && !entry.is_object()) {
            throw WrongKind(name);
        }
        quests.push_back(entry.is_null() ? nullptr : ReadQuest(entry));
    }
    return quests;
}

} // namespace QuestsProgressJson

std::string QuestsProgressDefinition::ToJson() const {
    QuestsProgressJson::Json json = QuestsProgressJson::Json::object();
    // These names are the stored format. If one were changed here and in Deserialize, lists saved
    // under the former name would be read as absent, and their quests would vanish without an
    // error.
    json["quests"] = QuestsProgressJson::QuestList(Quests);
    json["completed_quest"] = QuestsProgressJson::QuestList(CompletedQuests);
    return Network::RecordJson::Dump(json);
}

std::optional<QuestsProgressDefinition> QuestsProgressDefinition::Deserialize(std::string_view text) {
    // The document is handed back only after both lists are read, so an exception in the second
    // leaves no half-filled result.
    return Network::RecordJson::Deserialize<QuestsProgressDefinition>(text, [](const QuestsProgressJson::Json& json) {
        QuestsProgressDefinition document;
        document.Quests = QuestsProgressJson::ReadQuestList(json, "quests");
        document.CompletedQuests = QuestsProgressJson::ReadQuestList(json, "completed_quest");
        return std::optional<QuestsProgressDefinition>(std::move(document));
    });
}

} // namespace Orvel
