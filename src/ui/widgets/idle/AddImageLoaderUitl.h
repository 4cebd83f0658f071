#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace Orvel {

/// Editor tool: turns the plain sprite images under its object into images that load their sprite by name from
/// one atlas, so a layout can swap the atlas later.
class AddImageLoaderUitl : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    /// Gives every image below that shows a sprite a loader set to the atlas and reloads its sprite through it.
    /// Answers how many images it found.
    int AddImageLoaderAndReplaceImagesReferences();

private:
    std::string m_Atlas;
};

} // namespace Orvel
