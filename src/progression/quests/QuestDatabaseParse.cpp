/*
 * Turns the registry text into a QuestDatabase, or into null once a fault has been logged.
 * QuestDatabase::Parse runs one Reader over the regular list and then the endless one; entries go
 * through Quest, their tasks through Task, and single values through the small field readers.
 * Reading goes on after a fault with an empty or default value, so one run can report several
 * mistakes. The Reader keeps the failure flag and the ids it has met across both lists, and Parse
 * asks for the flag only at the end.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "engine/data/ValueText.h"
#include "platform/log/Log.h"
#include "progression/quests/QuestDatabase.h"
#include "progression/quests/TaskEventBinders.h"

namespace Orvel {
namespace QuestRegistryJson {

using Json = nlohmann::json;

/// Collects the faults of the registry file, each logged with the file's name and where in it.
class Reader {
public:
    explicit Reader(std::string_view fileName) : m_FileName(fileName) {}

    bool Failed() const { return m_Failed; }

    // Nothing clears the flag again, so one call is enough to make Parse return null. The position
    // is built up on the way down: a bad amount in the first task of the third regular quest is
    // logged under "Quests 2 task 0", both counted from 0.
    void Fault(std::string_view where, std::string_view what) {
        Log::Error("{}: {}: {}", m_FileName, where, what);
        m_Failed = true;
    }

    // With required set to false only an absent field is accepted. One that is present must still
    // be a text, so null or a number there is a fault.
    std::string Text(const Json& object, const char* name, const std::string& where, bool required = true) {
        const auto it = object.find(name);
        if (it == object.end() && !required) {
            return {};
        }
        if (it == object.end() || !it->is_string()) {
            Fault(where, fmt::format("\"{}\" must be a text", name));
            return {};
        }
        return it->get<std::string>();
    }

    /// A whole number above 0 written as text, as targets and rewards are.
    std::string Amount(const Json& object, const char* name, const std::string& where) {
        std::string text = Text(object, name, where);
        const std::optional<Engine::BigInt> amount = Engine::BigInt::TryParse(text);
        // Text has already logged a missing or non-text value and returned the empty text, so
        // empty text is passed over and that mistake gives one message. "0", "-5" and "ten" are
        // faults.
        if (!text.empty() && (!amount || amount->Sign() <= 0)) {
            Fault(where, fmt::format("\"{}\" must be a whole number above 0", name));
        }
        // The text is handed on rather than the number, because the records keep amounts as text
        // and the tasks parse them when they are initialized.
        return text;
    }

    float Hours(const Json& object, const char* name, const std::string& where) {
        const auto it = object.find(name);
        if (it == object.end()) {
            return 0.0F;
        }
        // The type is tested first because get<double>() throws on a value that is not a number.
        if (!it->is_number() || it->get<double>() < 0.0) {
            Fault(where, fmt::format("\"{}\" must be a number of hours, 0 or more", name));
            return 0.0F;
        }
        return it->get<float>();
    }

    bool Flag(const Json& object, const char* name, const std::string& where) {
        const auto it = object.find(name);
        if (it == object.end()) {
            return false;
        }
        if (!it->is_boolean()) {
            Fault(where, fmt::format("\"{}\" must be true or false", name));
            return false;
        }
        return it->get<bool>();
    }

    Engine::Color Colour(const Json& object, const char* name, const std::string& where) {
        const std::optional<Engine::Color> colour = Engine::ValueText::ParseColor(Text(object, name, where));
        if (!colour) {
            Fault(where, fmt::format("\"{}\" must be a colour such as \"#ffa723\"", name));
            return {};
        }
        return *colour;
    }

    // The text must equal a name in EnumNames<E> exactly, case included. After a miss the caller
    // carries on with E{}, which never leaves Parse because the fault discards the whole database.
    template <class E> E Named(const Json& object, const char* name, const std::string& where) {
        const std::string text = Text(object, name, where);
        for (const auto& [entry, value] : Engine::EnumNames<E>::Names) {
            if (entry == text) {
                return value;
            }
        }
        Fault(where, fmt::format("\"{}\" does not name a known value", name));
        return E{};
    }

    std::unique_ptr<TaskDefinition> Task(const Json& json, const std::string& where) {
        if (!json.is_object()) {
            Fault(where, "a task must be an object");
            return nullptr;
        }
        std::unique_ptr<TaskDefinition> task;
        switch (Named<ETaskType>(json, "Type", where)) {
        case ETaskType::CollectCurrency: {
            auto record = std::make_unique<CollectCurrencyTaskDefinition>();
            record->TargetCurrencyAmount = Amount(json, "TargetCurrencyAmount", where);
            record->CurrencyType = Named<ECurrencyType>(json, "CurrencyType", where);
            task = std::move(record);
            break;
        }
        case ETaskType::PlayerStatistics: {
            auto record = std::make_unique<PlayerStatisticsTaskDefinition>();
            record->StatisticItemsToClaim = Amount(json, "StatisticItemsToClaim", where);
            record->StatisticType = Named<EPlayerStatisticType>(json, "StatisticType", where);
            task = std::move(record);
            break;
        }
        case ETaskType::GameplayTask: {
            auto record = std::make_unique<GameplayTaskDefinition>();
            record->TargetAmount = Amount(json, "TargetAmount", where);
            record->Objective = Named<EGameplayObjective>(json, "Objective", where);
            // An objective that nothing in play reports would leave its quest open for ever.
            if (!TaskEventBinders::ForObjective(record->Objective)) {
                Fault(where, "the objective has nothing in play that counts it");
            }
            task = std::move(record);
            break;
        }
        default:
            Fault(where, "a task must be CollectCurrency, PlayerStatistics or GameplayTask");
            return nullptr;
        }
        // Read after the switch because every kind of task has it; the default branch has already
        // returned, so task is not null here.
        task->DescriptionKey = Text(json, "DescriptionKey", where);
        return task;
    }

    std::unique_ptr<QuestDefinition> Quest(const Json& json, const std::string& where) {
        // A null entry is no fault. List stores it as a null pointer, so the entries behind it
        // keep their index.
        if (json.is_null()) {
            return nullptr;
        }
        if (!json.is_object()) {
            Fault(where, "a quest must be an object or null");
            return nullptr;
        }
        auto quest = std::make_unique<QuestDefinition>();
        const auto id = json.find("QuestID");
        // Neither 7.0 nor "7" passes, only a JSON integer. After the fault QuestID stays 0 and the
        // remaining fields are still checked.
        if (id == json.end() || !id->is_number_integer()) {
            Fault(where, "\"QuestID\" must be a whole number");
        } else {
            quest->QuestID = id->get<int>();
        }
        quest->TitleKey = Text(json, "TitleKey", where);
        quest->DescriptionKey = Text(json, "DescriptionKey", where, false);
        quest->RewardAmount = Amount(json, "RewardAmount", where);
        quest->RewardCurrencyType = Named<ECurrencyType>(json, "RewardCurrencyType", where);
        quest->IsTimeLimited = Flag(json, "IsTimeLimited", where);
        quest->DurationHours = Hours(json, "DurationHours", where);
        quest->CooldownHours = Hours(json, "CooldownHours", where);
        const auto look = json.find("Decoration");
        if (look == json.end() || !look->is_object()) {
            Fault(where, "\"Decoration\" must be an object");
        } else {
            QuestItemDecoration& decoration = quest->questItemDecoration;
            decoration.BackgroundColor = Colour(*look, "BackgroundColor", where);
            decoration.ForegroundColor = Colour(*look, "ForegroundColor", where);
            decoration.Icon = Text(*look, "Icon", where);
            decoration.Seal = Text(*look, "Seal", where);
            decoration.BackgroundSprite = Text(*look, "BackgroundSprite", where);
        }
        const auto tasks = json.find("Tasks");
        if (tasks == json.end() || !tasks->is_array() || tasks->empty()) {
            Fault(where, "\"Tasks\" must be a list of at least one task");
            // The quest is returned in spite of the fault, so that List can still check its id
            // against the others.
            return quest;
        }
        for (std::size_t i = 0; i < tasks->size(); ++i) {
            if (std::unique_ptr<TaskDefinition> task = Task((*tasks)[i], fmt::format("{} task {}", where, i))) {
                quest->Tasks.push_back(std::move(task));
            }
        }
        // Hours reads a missing "DurationHours" as 0 without a fault, since quests with no limit
        // need none. A quest with a limit but no length is therefore caught here.
        if (quest->IsTimeLimited && quest->DurationHours <= 0.0F) {
            Fault(where, "a time-limited quest needs \"DurationHours\" above 0");
        }
        return quest;
    }

    void List(const Json& top, const char* name, std::vector<std::unique_ptr<QuestDefinition>>& into) {
        const auto list = top.find(name);
        if (list == top.end() || !list->is_array()) {
            Fault("top", fmt::format("\"{}\" must be a list of quests", name));
            return;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            std::unique_ptr<QuestDefinition> quest = Quest((*list)[i], fmt::format("{} {}", name, i));
            // The ids are shared by both lists, so an endless quest may not reuse a regular one's
            // id either: the scheduler starts quests by id alone. With the ids 1, 2, 1 the third
            // insert reports false and is a fault. Null entries have no id and are skipped.
            if (quest && !m_Ids.insert(quest->QuestID).second) {
                Fault(fmt::format("{} {}", name, i), fmt::format("the id {} is used twice", quest->QuestID));
            }
            into.push_back(std::move(quest));
        }
    }

private:
    std::string m_FileName;
    bool m_Failed = false;
    std::set<int> m_Ids;
};

} // namespace QuestRegistryJson

std::unique_ptr<QuestDatabase> QuestDatabase::Parse(std::string_view text, std::string_view fileName) {
    using QuestRegistryJson::Json;
    // The last argument turns exceptions off, so malformed JSON comes back as a discarded value,
    // which the check below reports as a fault.
    const Json json = Json::parse(text, nullptr, false);
    QuestRegistryJson::Reader reader(fileName);
    if (json.is_discarded() || !json.is_object()) {
        reader.Fault("top", "must be an object with the lists \"Quests\" and \"EndlessQuests\"");
        return nullptr;
    }
    auto database = std::make_unique<QuestDatabase>();
    reader.List(json, "Quests", database->m_Quests);
    reader.List(json, "EndlessQuests", database->m_EndlessQuests);
    // One fault in either list drops the whole database; a partly read registry is never returned.
    return reader.Failed() ? nullptr : std::move(database);
}

} // namespace Orvel
