/*
 * Turns the text of a JSON data file into an achievement hub, or into null when anything in it is
 * faulty. Load reads the asset and hands its text to Parse, which makes one Reader and passes it
 * the list entries in turn. The Reader logs a fault, puts a placeholder in the value's place and
 * reads on, so one run can report many faults. Its failure flag is looked at last, and a hub that
 * holds placeholders never reaches the caller.
 */
#include "progression/achievements/AchievementsHub.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/data/AssetPaths.h"
#include "engine/data/ValueText.h"
#include "platform/log/Log.h"
#include "progression/records/StoredNumbers.h"

namespace Orvel {
namespace AchievementsHubJson {

using Json = nlohmann::json;

// The exact spellings accepted for "Type". Lookup goes by text, so the order is free, but a new
// kind needs an entry here and a larger array size, or files that name it are refused.
constexpr std::array<std::pair<std::string_view, EAchivement>, 21> TYPE_NAMES{{
    {"WelcomeTutorial", EAchivement::WelcomeTutorial},
    {"EnterShop", EAchivement::EnterShop},
    {"TutorialCompleted", EAchivement::TutorialCompleted},
    {"LevelCompleted", EAchivement::LevelCompleted},
    {"GoldEarned", EAchivement::GoldEarned},
    {"TapCurvedOrvel", EAchivement::TapCurvedOrvel},
    {"TapsCount", EAchivement::TapsCount},
    {"IDLE_MINE", EAchivement::IDLE_MINE},
    {"FirstEnterance", EAchivement::FirstEnterance},
    {"BuyFirstUpgrade", EAchivement::BuyFirstUpgrade},
    {"BuyFirstMine", EAchivement::BuyFirstMine},
    {"PerformFirstReset", EAchivement::PerformFirstReset},
    {"ExplosionSkillCompleted", EAchivement::ExplosionSkillCompleted},
    {"BasicUpgrades", EAchivement::BasicUpgrades},
    {"AdvancedUpgrades", EAchivement::AdvancedUpgrades},
    {"FireballSkillCompleted", EAchivement::FireballSkillCompleted},
    {"MultiplySkillCompleted", EAchivement::MultiplySkillCompleted},
    {"Enterance", EAchivement::Enterance},
    {"VelloriteEarned", EAchivement::VelloriteEarned},
    {"DamageDealt", EAchivement::DamageDealt},
    {"Undefined", EAchivement::Undefined},
}};

/// Collects the faults of one file, each logged with the file's name and where in it.
class Reader {
public:
    explicit Reader(std::string_view fileName) : m_FileName(fileName) {}

    bool Failed() const { return m_Failed; }

    // Nothing clears the flag again, so a single fault anywhere refuses the whole file.
    void Fault(std::string_view where, std::string_view what) {
        Log::Error("{}: {}: {}", m_FileName, where, what);
        m_Failed = true;
    }

    // An empty text passes without a fault as long as the member is there; only an absent member
    // or another JSON type counts as one.
    std::string Text(const Json& object, const char* name, const std::string& where) {
        const auto it = object.find(name);
        if (it == object.end() || !it->is_string()) {
            Fault(where, fmt::format("\"{}\" must be a text", name));
            return {};
        }
        return it->get<std::string>();
    }

    Engine::Color Colour(const Json& object, const char* name, const std::string& where) {
        const std::optional<Engine::Color> colour = Engine::ValueText::ParseColor(Text(object, name, where));
        if (!colour) {
            Fault(where, fmt::format("\"{}\" must be a colour such as \"#ffa723\"", name));
            return {};
        }
        return *colour;
    }

    // Compares whole names with case, so "GoldEarned" is found and "goldEarned" is a fault.
    // "Undefined" stands in the table and reads without a fault; only the failure flag tells it
    // from the placeholder returned below.
    EAchivement Type(const Json& object, const std::string& where) {
        const auto it = object.find("Type");
        if (it != object.end() && it->is_string()) {
            for (const auto& [name, value] : TYPE_NAMES) {
                if (name == it->get<std::string>()) {
                    return value;
                }
            }
        }
        Fault(where, "\"Type\" must name an achievement");
        return EAchivement::Undefined;
    }

    std::int64_t Goal(const Json& object, const std::string& where) {
        const auto it = object.find("Value");
        const std::optional<std::int64_t> value =
            it != object.end() ? StoredNumbers::ReadWhole<std::int64_t>(*it) : std::nullopt;
        // 0 is refused like a negative number, so the 0 returned here can only mean a fault.
        if (!value || *value <= 0) {
            Fault(where, "\"Value\" must be a whole number above 0");
            return 0;
        }
        return *value;
    }

    std::unique_ptr<AchievementProfileDiagram> Diagram(const Json& json, const std::string& where) {
        // A null entry is allowed and gives a null pointer without a fault, while a number or a
        // list in its place is one.
        if (json.is_null()) {
            return nullptr;
        }
        if (!json.is_object()) {
            Fault(where, "an achievement must be an object or null");
            return nullptr;
        }
        auto diagram = std::make_unique<AchievementProfileDiagram>();
        const auto id = json.find("AchievementID");
        // The ID is optional: when it is absent or not readable as a whole int it becomes 0
        // without a fault, unlike the texts and the decoration, which are required.
        diagram->AchievementID = id != json.end() ? StoredNumbers::ReadWhole<int>(*id).value_or(0) : 0;
        diagram->TitleKey = Text(json, "TitleKey", where);
        diagram->DescritpionKey = Text(json, "DescritpionKey", where);
        const auto look = json.find("Decoration");
        if (look == json.end() || !look->is_object()) {
            Fault(where, "\"Decoration\" must be an object");
        } else {
            AchievementItemDecoration& decoration = diagram->achievementItemDecoration;
            decoration.InActiveColor = Colour(*look, "InActiveColor", where);
            decoration.ActiveColor = Colour(*look, "ActiveColor", where);
            decoration.BackgroundColor = Colour(*look, "BackgroundColor", where);
            decoration.ForegroundColor = Colour(*look, "ForegroundColor", where);
            decoration.Icon = Text(*look, "Icon", where);
            decoration.Seal = Text(*look, "Seal", where);
        }
        const auto goals = json.find("PlayerStatisticProperties");
        // Goals that are left out or null leave the optional empty. An empty list goes on to the
        // emplace below and gives a present list without goals, so the two cases stay distinct.
        if (goals == json.end() || goals->is_null()) {
            return diagram;
        }
        if (!goals->is_array()) {
            Fault(where, "\"PlayerStatisticProperties\" must be a list of goals");
            return diagram;
        }
        diagram->PlayerStatisticProperties.emplace();
        for (std::size_t i = 0; i < goals->size(); ++i) {
            const Json& goal = (*goals)[i];
            const std::string goalWhere = fmt::format("{} goal {}", where, i);
            if (!goal.is_object()) {
                Fault(goalWhere, "a goal must be an object");
                // Skipping an entry moves later goals up by one, which does no harm because the
                // fault has already condemned the hub.
                continue;
            }
            // The values follow the member order Progress, Type, Value, LifetimeValue. A braced
            // list is evaluated from left to right, so a bad type is logged before a bad goal.
            diagram->PlayerStatisticProperties->push_back({0, Type(goal, goalWhere), Goal(goal, goalWhere), 0});
        }
        return diagram;
    }

private:
    std::string m_FileName;
    bool m_Failed = false;
};

} // namespace AchievementsHubJson

std::unique_ptr<AchievementsHub> AchievementsHub::Parse(std::string_view text, std::string_view fileName) {
    using AchievementsHubJson::Json;
    // The last argument turns exceptions off: broken JSON gives a discarded value, which the test
    // below turns into a fault.
    const Json json = Json::parse(text, nullptr, false);
    AchievementsHubJson::Reader reader(fileName);
    const auto list = json.is_object() ? json.find("AchievementProfileDiagrams") : json.end();
    if (json.is_discarded() || !json.is_object() || list == json.end() || !list->is_array()) {
        reader.Fault("top", "must be an object with the list \"AchievementProfileDiagrams\"");
        return nullptr;
    }
    auto hub = std::make_unique<AchievementsHub>();
    for (std::size_t i = 0; i < list->size(); ++i) {
        // Null entries are added too, so entry i of the data stays at position i.
        hub->AchievementProfileDiagrams.push_back(reader.Diagram((*list)[i], fmt::format("achievement {}", i)));
    }
    // The move must be written out, because a local inside a conditional expression is not moved
    // by itself and a unique_ptr cannot be copied.
    return reader.Failed() ? nullptr : std::move(hub);
}

std::unique_ptr<AchievementsHub> AchievementsHub::Load(const Engine::AssetPaths& assets) {
    const std::string file = std::string(PATH_PROFILE_ACHIEVEMENTS_HUB) + std::string(FILE_EXTENSION);
    const std::optional<std::string> text = assets.ReadText(file);
    if (!text) {
        Log::Error("The achievement hub {} is missing", file);
        return nullptr;
    }
    return Parse(*text, file);
}

} // namespace Orvel
