/*
 * Turns a JSON text into a checked list of fluid looks and shares that list among its users. Load
 * resolves the asset path and hands out the list still alive for that file, or else passes the
 * text to Read, which checks the entries one by one with the two helpers. One bad entry rejects
 * the whole text, so a caller gets a complete list or none. The cache holds weak pointers, so it
 * does not keep a list alive by itself.
 */
#include "puzzle/pieces/FluidDefinitions.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/data/AssetPaths.h"
#include "engine/data/ValueText.h"
#include "platform/log/Log.h"
#include "puzzle/board/PuzzleTypeNames.h"

namespace Orvel {

namespace FluidDefinitionsJson {

// Takes a fluid as its number or as its exact name in the enum's name table. A number outside NONE
// to TYPE_E, an unknown name or another JSON type gives nullopt.
std::optional<FluidType> FluidOf(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        const int number = value.get<int>();
        if (number >= static_cast<int>(FluidType::NONE) && number <= static_cast<int>(FluidType::TYPE_E)) {
            return static_cast<FluidType>(number);
        }
        return std::nullopt;
    }
    if (value.is_string()) {
        for (const auto& [name, fluid] : Engine::EnumNames<FluidType>::Names) {
            if (name == value.get<std::string>()) {
                return fluid;
            }
        }
    }
    return std::nullopt;
}

// Keeps two cases apart: a missing key is allowed and gives the fallback, while a key whose value
// is not a string gives nullopt, which Read treats as an error.
std::optional<Engine::Color> ColorOf(const nlohmann::json& entry, const char* key, Engine::Color fallback) {
    const auto found = entry.find(key);
    if (found == entry.end()) {
        return fallback;
    }
    return found->is_string() ? Engine::ValueText::ParseColor(found->get<std::string>()) : std::nullopt;
}

} // namespace FluidDefinitionsJson

const FluidDefinitions::FluidDefinition* FluidDefinitions::GetFluidDefinition(FluidType fluidType) const {
    for (const FluidDefinition& definition : data) {
        if (definition.fluidType == fluidType) {
            return &definition;
        }
    }
    return nullptr;
}

std::optional<FluidDefinitions> FluidDefinitions::Read(std::string_view text, std::string_view fileName) {
    using namespace FluidDefinitionsJson;
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object and so fails the check below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    const auto list = json.is_object() ? json.find("data") : json.end();
    if (!json.is_object() || list == json.end() || !list->is_array()) {
        Log::Error("{}: fluid definitions need a \"data\" array", fileName);
        return std::nullopt;
    }
    FluidDefinitions definitions;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        FluidDefinition definition;
        const std::optional<FluidType> fluid =
            entry.is_object() && entry.contains("fluidType") ? FluidOf(entry["fluidType"]) : std::nullopt;
        const auto colour = entry.is_object() ? ColorOf(entry, "fluidColor", definition.fluidColor) : std::nullopt;
        const auto glass =
            entry.is_object() ? ColorOf(entry, "fluidGlassColor", definition.fluidGlassColor) : std::nullopt;
        const auto symbol = entry.is_object() ? entry.find("fluidSymbol") : entry.end();
        // An entry that is not an object has left `fluid` empty and is rejected by the first test.
        // The symbol may be absent, but must be a string when present.
        if (!fluid || !colour || !glass || (entry.is_object() && symbol != entry.end() && !symbol->is_string())) {
            Log::Error("{}: fluid {} needs a \"fluidType\", colours as \"#RRGGBB\" and a symbol sprite name", fileName,
                       i);
            return std::nullopt;
        }
        definition.fluidType = *fluid;
        definition.fluidColor = *colour;
        definition.fluidGlassColor = *glass;
        if (symbol != entry.end()) {
            definition.fluidSymbol = symbol->get<std::string>();
        }
        definitions.data.push_back(std::move(definition));
    }
    return definitions;
}

std::shared_ptr<const FluidDefinitions> FluidDefinitions::Load(const Engine::AssetPaths& paths, std::string_view path) {
    // Every piece of a scene names the same asset; they share one reading of it.
    static std::map<std::string, std::weak_ptr<const FluidDefinitions>, std::less<>> shared;
    const std::optional<std::filesystem::path> file = paths.Resolve(path);
    if (!file) {
        Log::Error("Fluid definitions {} are missing", path);
        return nullptr;
    }
    // The resolved file is the key, so different paths that resolve to the same file text share
    // one entry.
    const std::string key = file->string();
    if (auto found = shared.find(key); found != shared.end()) {
        if (auto alive = found->second.lock()) {
            return alive;
        }
    }
    const std::optional<std::string> text = paths.ReadText(path);
    std::optional<FluidDefinitions> read = text ? Read(*text, path) : std::nullopt;
    // A failed read is not stored, so the next call tries the file again.
    if (!read) {
        return nullptr;
    }
    auto definitions = std::make_shared<const FluidDefinitions>(std::move(*read));
    // Assigned rather than inserted, because an expired pointer may still sit under this key and
    // has to be replaced.
    shared[key] = definitions;
    return definitions;
}

} // namespace Orvel
