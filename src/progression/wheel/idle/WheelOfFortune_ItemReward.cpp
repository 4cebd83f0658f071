/*
 * Reads the fields shared by the wheel's slots, then an optional ItemID.
 */
#include "progression/wheel/idle/WheelOfFortune_ItemReward.h"

namespace Orvel {

void WheelOfFortune_ItemReward::DescribeFields(Engine::Fields& fields) {
    WheelOfFortuneReward::DescribeFields(fields);
    fields.Optional("ItemID", m_ItemID);
}

} // namespace Orvel
