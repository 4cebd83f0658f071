#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"

namespace Orvel {

/// One heading of the credits (a text key) and the names under it.
class CreditsSection : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    std::string SectionName;
    std::vector<std::string> Names;
};

/// The credits, section by section in the order they are shown.
class CreditsDefinition : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    std::vector<Engine::Handle<CreditsSection>> Sections;
};

} // namespace Orvel
