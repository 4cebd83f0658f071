#pragma once

#include "progression/charges/ETipType.h"
#include "ui/icons/IconRegistry.h"

namespace Orvel {

class HintIconDefinition : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override {
        fields.Required("HintIconType", HintIconType);
        fields.Required("Icon", Icon);
    }

    ETipType HintIconType = ETipType::None;
    Engine::SpriteName Icon;
};

/// Charge icons (hint, skip) by kind; a kind without one is logged.
class HintIconsRegistry : public IconRegistry<HintIconDefinition> {
public:
    const Engine::SpriteName* GetIcon(ETipType iconType) const {
        return FindOrReport(iconType, [&](const HintIconDefinition& d) { return d.HintIconType == iconType; });
    }
};

} // namespace Orvel
