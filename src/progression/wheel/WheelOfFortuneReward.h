#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "progression/inventory/RewardDefinition.h"

namespace Orvel {

enum class WheelOfFortuneRewardType { None = 0, Gold = 1, NoAds = 2 };

/// One prize slot of the wheel, written in data: its icon, its amount (gold, or minutes without adverts), its
/// weight in the draw and its kind. `Initialize` grants the prize.
class WheelOfFortuneReward : public Engine::Component {
public:
    /// How much more often an advert-free slot comes up in a spin that was not paid with an advert.
    static constexpr int NO_ADS_WEIGHT_WITHOUT_AD = 50;

    void DescribeFields(Engine::Fields& fields) override;

    const Engine::SpriteName& RewardIcon() const { return m_RewardIcon; }
    const std::string& Amount() const { return m_Amount; }
    WheelOfFortuneRewardType Type() const { return m_Type; }
    int Chance() const;

    virtual void Initialize() = 0;

protected:
    Engine::SpriteName m_RewardIcon;
    std::string m_Amount;
    int m_Chance = 0;
    WheelOfFortuneRewardType m_Type = WheelOfFortuneRewardType::None;
};

/// A slot of gold, added to the inventory.
class WheelOfFortune_GoldReward final : public WheelOfFortuneReward {
public:
    void Initialize() override;
    const CurrencyRewardDefinition& Granted() const { return rewardDefinition; }

private:
    CurrencyRewardDefinition rewardDefinition;
};

/// A slot of minutes without interstitial adverts, replacing a period that runs.
class WheelOfFortune_NoAdsReward final : public WheelOfFortuneReward {
public:
    void Initialize() override;
    float Duration() const { return duration; }

private:
    float duration = 0;
};

/// A gold amount of a slot as a whole number within 32 bits, or nothing.
std::optional<int> ParseWheelGold(std::string_view amount);

} // namespace Orvel

template <> struct Engine::EnumNames<Orvel::WheelOfFortuneRewardType> {
    static constexpr std::array<std::pair<std::string_view, Orvel::WheelOfFortuneRewardType>, 3> Names{{
        {"None", Orvel::WheelOfFortuneRewardType::None},
        {"Gold", Orvel::WheelOfFortuneRewardType::Gold},
        {"NoAds", Orvel::WheelOfFortuneRewardType::NoAds},
    }};
};
