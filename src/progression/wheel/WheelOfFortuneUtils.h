#pragma once

#include <span>
#include <vector>

#include "engine/core/Handle.h"
#include "progression/wheel/WheelOfFortuneReward.h"

namespace Orvel {

/// The draw of the wheel: weighted picks over a ring of slots, and the angle that brings a slot under the pointer.
class WheelOfFortuneUtils {
public:
    using Set = std::span<const Engine::Handle<WheelOfFortuneReward>>;
    static constexpr float DEGREES_PER_SLOT = 45;

    /// Whether the spin was paid with an advert; advert-free slots weigh more without one. It outlives the panel.
    static bool IsAdWatched;

    static int GetMaxRollValue(Set set);
    /// Walks the set subtracting each weight from the roll; the first slot that brings it to 0 or below.
    static WheelOfFortuneReward* GetReward(int roll, Set set);
    /// The slot's index, 0 when absent.
    static int GetIndexByReward(const WheelOfFortuneReward* reward, Set set);
    static float GetAngleByReward(Set set, const WheelOfFortuneReward* reward);
    static std::vector<WheelOfFortuneReward*> GetRewardsByType(Set set, WheelOfFortuneRewardType type);
};

} // namespace Orvel
