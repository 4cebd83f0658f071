/*
 * Reads a wheel slot from data, weighs it for the draw and grants its prize. The amount stays text
 * until Initialize parses it, so that is where a malformed slot logs an error and grants nothing.
 * The shared IsAdWatched flag is defined here and changes what Chance answers.
 */
#include "progression/wheel/WheelOfFortuneReward.h"

#include <charconv>
#include <cmath>

#include "engine/values/TimeSpan.h"
#include "platform/log/Log.h"
#include "progression/wheel/WheelOfFortuneUtils.h"
#include "services/ads/AdsManager.h"
#include "shell/app/OrvelApp.h"

namespace Orvel {

bool WheelOfFortuneUtils::IsAdWatched = false;

std::optional<int> ParseWheelGold(std::string_view amount) {
    int value = 0;
    const auto [end, error] = std::from_chars(amount.data(), amount.data() + amount.size(), value);
    // The whole text must be a number: "12a" stops before the a and is refused, as is a value
    // beyond int.
    if (error != std::errc() || end != amount.data() + amount.size() || amount.empty()) {
        return std::nullopt;
    }
    return value;
}

void WheelOfFortuneReward::DescribeFields(Engine::Fields& fields) {
    fields.Required("RewardIcon", m_RewardIcon);
    fields.Optional("Amount", m_Amount);
    fields.Required("Chance", m_Chance);
    fields.Required("Type", m_Type);
}

int WheelOfFortuneReward::Chance() const {
    // With m_Chance 2 the slot weighs 100 while the flag is false and 2 while it is true, so the
    // flag must not change between summing the weights and picking.
    if (m_Type == WheelOfFortuneRewardType::NoAds && !WheelOfFortuneUtils::IsAdWatched) {
        return m_Chance * NO_ADS_WEIGHT_WITHOUT_AD;
    }
    return m_Chance;
}

void WheelOfFortune_GoldReward::Initialize() {
    const std::optional<int> amount = ParseWheelGold(m_Amount);
    if (!amount) {
        Log::Error("A gold slot of the wheel holds '{}', which is no amount", m_Amount);
        return;
    }
    rewardDefinition.Currency = Currency(ECurrencyType::Gold, Engine::BigInt(*amount));
    Inventory& inventory = OrvelApp::Instance().GetInventory();
    inventory.AddCurrency(ECurrencyType::Gold, Engine::BigInt(*amount));
    // A granted reward is written at once, so that it survives the game being closed.
    inventory.SaveLocal();
}

void WheelOfFortune_NoAdsReward::Initialize() {
    char* end = nullptr;
    duration = std::strtof(m_Amount.c_str(), &end);
    if (end == m_Amount.c_str()) {
        Log::Error("An advert-free slot of the wheel holds '{}', which is no duration", m_Amount);
        duration = 0;
        return;
    }
    // Only whole minutes are passed on: "2.9" gives 2, while duration keeps 2.9.
    const double minutes = std::trunc(static_cast<double>(duration));
    AdsManager::SetTimeNoAdsForced(Engine::TimeSpan::FromMinutes(minutes));
}

} // namespace Orvel
