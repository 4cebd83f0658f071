/*
 * Turns a roll into a slot and a slot into an angle. A roll from 1 to GetMaxRollValue finds a
 * slot, provided that the set and its weights have not changed in between.
 */
#include "progression/wheel/WheelOfFortuneUtils.h"

namespace Orvel {

int WheelOfFortuneUtils::GetMaxRollValue(Set set) {
    int total = 0;
    for (const auto& slot : set) {
        if (const WheelOfFortuneReward* reward = slot.Get()) {
            total += reward->Chance();
        }
    }
    return total;
}

WheelOfFortuneReward* WheelOfFortuneUtils::GetReward(int roll, Set set) {
    for (const auto& slot : set) {
        WheelOfFortuneReward* reward = slot.Get();
        if (reward == nullptr) {
            continue;
        }
        // With weights 10, 20 and 30, roll 25 goes to 15 and then -5, so the second slot wins;
        // roll 61 finds none.
        roll -= reward->Chance();
        if (roll <= 0) {
            return reward;
        }
    }
    return nullptr;
}

int WheelOfFortuneUtils::GetIndexByReward(const WheelOfFortuneReward* reward, Set set) {
    for (std::size_t i = 0; i < set.size(); ++i) {
        // Empty slots still count towards the index, which keeps each slot at its place on the
        // ring: index 2 is 90 degrees.
        if (reward != nullptr && set[i].Get() == reward) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

float WheelOfFortuneUtils::GetAngleByReward(Set set, const WheelOfFortuneReward* reward) {
    return static_cast<float>(GetIndexByReward(reward, set)) * DEGREES_PER_SLOT;
}

std::vector<WheelOfFortuneReward*> WheelOfFortuneUtils::GetRewardsByType(Set set, WheelOfFortuneRewardType type) {
    std::vector<WheelOfFortuneReward*> found;
    for (const auto& slot : set) {
        if (WheelOfFortuneReward* reward = slot.Get(); reward != nullptr && reward->Type() == type) {
            found.push_back(reward);
        }
    }
    return found;
}

} // namespace Orvel
