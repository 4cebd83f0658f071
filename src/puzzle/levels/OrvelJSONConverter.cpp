/*
 * Translates level stages and level lists between JSON text and records. The small readers fetch
 * one member each and throw WrongKind when its value has the wrong type; ReadPipe, ReadLevel and
 * ReadLevelData build records from them. ReadGuarded wraps the whole read, so one fault anywhere
 * discards everything read from that text. The writers lay out the outer text by hand and leave
 * the single objects to the JSON library.
 */
#include "puzzle/levels/OrvelJSONConverter.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace Orvel {

namespace LevelJsonReading {

using Json = nlohmann::json;

/// A member of the wrong kind; the message names the member.
struct WrongKind {
    std::string member;
};

// Null means that the member is absent. A member written as JSON null is found, and the readers
// that check its type then reject it. The pointer refers into `object` and must not outlive it.
const Json* Member(const Json& object, const char* name) {
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

// Only an absent member gives the fallback; a present one of another type throws. A number written
// with a fraction, such as 1.0, is not an integer to the parser and throws too.
int ReadInt(const Json& object, const char* name, int fallback) {
    const Json* value = Member(object, name);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_number_integer()) {
        throw WrongKind{name};
    }
    return value->get<int>();
}

// Whole numbers are accepted as well, so 90 and 90.0 read the same. An absent member gives 0, so a
// caller that needs another default has to test for the member first.
float ReadFloat(const Json& object, const char* name) {
    const Json* value = Member(object, name);
    if (value == nullptr) {
        return 0.0f;
    }
    if (!value->is_number()) {
        throw WrongKind{name};
    }
    return value->get<float>();
}

bool ReadBool(const Json& object, const char* name) {
    const Json* value = Member(object, name);
    if (value == nullptr) {
        return false;
    }
    if (!value->is_boolean()) {
        throw WrongKind{name};
    }
    return value->get<bool>();
}

// Gives null for an absent array, which the callers treat like an empty one; only a value of
// another type is a fault.
const Json* ReadArray(const Json& object, const char* name) {
    const Json* value = Member(object, name);
    if (value != nullptr && !value->is_array()) {
        throw WrongKind{name};
    }
    return value;
}

// Two JSON names differ from the fields they fill: "PipeRotation" goes to PipeZRotation, and the
// "ConnectedTP" pair goes to the teleporter position. The type and fluid numbers are cast to their
// enums without a range check, and an absent one is read as 0 whatever the initialiser in PipeInfo
// says.
PipeInfo ReadPipe(const Json& object) {
    if (!object.is_object()) {
        throw WrongKind{"LevelOrvelInfo"};
    }
    PipeInfo pipe;
    pipe.PipeType = static_cast<EPipeType>(ReadInt(object, "PipeType", 0));
    pipe.AcceptedFluid = static_cast<FluidType>(ReadInt(object, "AcceptedFluid", 0));
    pipe.PipeXPosition = ReadFloat(object, "PipeXPosition");
    pipe.PipeYPosition = ReadFloat(object, "PipeYPosition");
    pipe.PipeZRotation = ReadFloat(object, "PipeRotation");
    pipe.ConnectedTeleporterXPosition = ReadInt(object, "ConnectedTPXPos", 0);
    pipe.ConnectedTeleporterYPosition = ReadInt(object, "ConnectedTPYPos", 0);
    pipe.IsFixed = ReadBool(object, "IsFixed");
    return pipe;
}

LevelDefiniton ReadLevel(const Json& root) {
    if (!root.is_object()) {
        throw WrongKind{"the whole text"};
    }
    LevelDefiniton level;
    // Both lists keep the order of the text, and an absent list leaves its vector empty without an
    // error.
    if (const Json* solutions = ReadArray(root, "LevelSolutions")) {
        for (const Json& value : *solutions) {
            if (!value.is_number_integer()) {
                throw WrongKind{"LevelSolutions"};
            }
            level.Solutions.push_back(value.get<int>());
        }
    }
    if (const Json* pipes = ReadArray(root, "LevelOrvelInfo")) {
        for (const Json& value : *pipes) {
            level.PipeInfos.push_back(ReadPipe(value));
        }
    }
    level.BoardXResolution = ReadInt(root, "BoardXResolution", 0);
    level.BoardYResolution = ReadInt(root, "BoardYResolution", 0);
    return level;
}

// Reads the members that ConvertLevelDataListToJSON writes. The game mode and the score milestones
// are not among them and keep their initial values.
LevelData ReadLevelData(const Json& object) {
    if (!object.is_object()) {
        throw WrongKind{"Levels"};
    }
    LevelData data;
    data.levelId = ReadInt(object, "levelId", -1);
    if (const Json* name = Member(object, "name")) {
        if (!name->is_string()) {
            throw WrongKind{"name"};
        }
        data.name = name->get<std::string>();
    }
    // The member is looked up before it is read because ReadFloat gives 0 for an absent one, while
    // a level without a time limit in its text has to keep -1.
    data.challengeModeMaxTime = Member(object, "challengeModeMaxTime") ? ReadFloat(object, "challengeModeMaxTime") : -1;
    data.minMovesRequired = ReadInt(object, "minMovesRequired", -1);
    if (const Json* stages = ReadArray(object, "jsonLevelData")) {
        for (const Json& stage : *stages) {
            if (!stage.is_string()) {
                throw WrongKind{"jsonLevelData"};
            }
            data.jsonLevelData.push_back(stage.get<std::string>());
        }
    }
    return data;
}

/// Parses `json` and reads it with `read`; any fault gives `T{}` and one error line.
template <class T, class Read> T ReadGuarded(std::string_view json, std::string_view source, Read read) {
    // Parsing happens inside the try block too, so syntax errors and failed conversions end in the
    // same empty result as a wrong member type. The partly filled record is lost when the
    // exception unwinds, so callers never see half a level.
    try {
        return read(Json::parse(json.begin(), json.end()));
    } catch (const Json::exception& error) {
        Log::Error("{}: not a readable level text: {}", source, error.what());
    } catch (const WrongKind& error) {
        Log::Error("{}: member \"{}\" has the wrong kind of value", source, error.member);
    }
    return T{};
}

} // namespace LevelJsonReading

LevelDefiniton OrvelJSONConverter::ConvertToLevelDefinition(std::string_view json, std::string_view source) {
    return LevelJsonReading::ReadGuarded<LevelDefiniton>(json, source, LevelJsonReading::ReadLevel);
}

std::vector<LevelData> OrvelJSONConverter::ConvertToLevelDataList(std::string_view json, std::string_view source) {
    return LevelJsonReading::ReadGuarded<std::vector<LevelData>>(json, source, [](const LevelJsonReading::Json& root) {
        if (!root.is_object()) {
            throw LevelJsonReading::WrongKind{"the whole text"};
        }
        std::vector<LevelData> levels;
        // A text without "Levels" gives an empty list and no error line, whereas a single bad
        // entry throws and loses the entries read before it.
        if (const auto* list = LevelJsonReading::ReadArray(root, "Levels")) {
            for (const auto& entry : *list) {
                levels.push_back(LevelJsonReading::ReadLevelData(entry));
            }
        }
        return levels;
    });
}

std::string OrvelJSONConverter::ConvertToJSON(const LevelDefiniton& level) {
    // One row of the board per line of solutions and one piece per line, so that level changes read well in a diff.
    std::string text = "{\n  \"LevelSolutions\": [";
    for (size_t i = 0; i < level.Solutions.size(); ++i) {
        // The first value of each board row starts a new line and the others follow after a space.
        // The comma is left out after the last value, since JSON allows no trailing comma.
        text += (i % BOARD_COLUMNS == 0) ? "\n    " : " ";
        text += std::to_string(level.Solutions[i]);
        if (i + 1 < level.Solutions.size()) {
            text += ",";
        }
    }
    // An empty list closes on the line that opened it, giving "[]"; otherwise the bracket goes on
    // a line of its own.
    text += level.Solutions.empty() ? "],\n" : "\n  ],\n";
    text += "  \"LevelOrvelInfo\": [";
    for (size_t i = 0; i < level.PipeInfos.size(); ++i) {
        const PipeInfo& pipe = level.PipeInfos[i];
        // The ordered type writes members in the order they are set here, where the default JSON
        // type would sort them by name. Calling dump without an indent keeps each piece on one
        // line.
        nlohmann::ordered_json object;
        object["PipeType"] = static_cast<int>(pipe.PipeType);
        object["AcceptedFluid"] = static_cast<int>(pipe.AcceptedFluid);
        object["PipeXPosition"] = pipe.PipeXPosition;
        object["PipeYPosition"] = pipe.PipeYPosition;
        object["PipeRotation"] = pipe.PipeZRotation;
        object["ConnectedTPXPos"] = pipe.ConnectedTeleporterXPosition;
        object["ConnectedTPYPos"] = pipe.ConnectedTeleporterYPosition;
        object["IsFixed"] = pipe.IsFixed;
        text += "\n    " + object.dump();
        if (i + 1 < level.PipeInfos.size()) {
            text += ",";
        }
    }
    text += level.PipeInfos.empty() ? "],\n" : "\n  ],\n";
    text += "  \"BoardXResolution\": " + std::to_string(level.BoardXResolution) + ",\n";
    text += "  \"BoardYResolution\": " + std::to_string(level.BoardYResolution) + "\n}\n";
    return text;
}

// Stage paths are written just as the records hold them. LevelDataAssets::LoadList puts the folder
// of the list in front when it reads them back, so they have to be relative to that folder here.
// The JSON library throws from dump when a name or path is not valid UTF-8.
std::string OrvelJSONConverter::ConvertLevelDataListToJSON(const std::vector<LevelData>& levels) {
    std::string text = "{\n  \"Levels\": [";
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelData& data = levels[i];
        nlohmann::ordered_json object;
        object["levelId"] = data.levelId;
        object["name"] = data.name;
        object["challengeModeMaxTime"] = data.challengeModeMaxTime;
        object["minMovesRequired"] = data.minMovesRequired;
        object["jsonLevelData"] = data.jsonLevelData;
        text += "\n    " + object.dump();
        if (i + 1 < levels.size()) {
            text += ",";
        }
    }
    text += levels.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return text;
}

} // namespace Orvel
