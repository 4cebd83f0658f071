#pragma once

#include "progression/charges/ChargeSystem.h"
#include "ui/icons/IconRegistry.h"

/// The charge kinds by name, as registry data writes them.
template <> struct Engine::EnumNames<Orvel::ETipType> {
    static constexpr std::array<std::pair<std::string_view, Orvel::ETipType>, 3> Names{{
        {"None", Orvel::ETipType::None},
        {"Hint", Orvel::ETipType::Hint},
        {"SkipLevel", Orvel::ETipType::SkipLevel},
    }};
};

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
