#pragma once

#include "progression/currency/ECurrencyType.h"
#include "ui/icons/IconRegistry.h"

namespace Orvel {

/// One icon of a currency; a currency may have several, by level.
class CurrencyIconDefinition : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override {
        fields.Required("CurrencyType", CurrencyType);
        fields.Required("Icon", Icon);
        fields.Optional("IconLevel", IconLevel);
    }

    ECurrencyType CurrencyType = ECurrencyType::Undefined;
    Engine::SpriteName Icon;
    int IconLevel = 0;
};

/// Currency icons by type and level.
class CurrencyIconsRegistry : public IconRegistry<CurrencyIconDefinition> {
public:
    const Engine::SpriteName* GetIcon(ECurrencyType currencyType, int iconLevel) const {
        return Find([&](const CurrencyIconDefinition& d) {
            return d.CurrencyType == currencyType && d.IconLevel == iconLevel;
        });
    }
};

/// A reward's icon by its currency.
class RewardIconsDefinition : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override {
        fields.Required("CurrencyType", CurrencyType);
        fields.Required("Icon", Icon);
    }

    ECurrencyType CurrencyType = ECurrencyType::Undefined;
    Engine::SpriteName Icon;
};

/// Reward icons by currency type.
class RewardIconsRegistry : public IconRegistry<RewardIconsDefinition> {
public:
    const Engine::SpriteName* GetIcon(ECurrencyType currencyType) const {
        return Find([&](const RewardIconsDefinition& d) { return d.CurrencyType == currencyType; });
    }
};

} // namespace Orvel
