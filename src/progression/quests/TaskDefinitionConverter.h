#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "progression/quests/TaskDefinitions.h"

namespace Orvel {

/// Picks the class of a stored task record from its "Type" before the record is filled; reading only.
class TaskDefinitionConverter {
public:
    /// A blank record of the kind named by "Type"; a plain record for a kind without its own. A record without
    /// "Type", or with one that is not a whole number, cannot be read and throws.
    static std::unique_ptr<TaskDefinition> Create(const nlohmann::ordered_json& jObject);
};

} // namespace Orvel
