#pragma once

#include <optional>

#include "progression/inventory/InventoryItem.h"
#include "progression/wheel/WheelOfFortuneReward.h"

namespace Orvel {

/// A slot of an inventory item; it grants nothing, and no wheel carries one.
class WheelOfFortune_ItemReward final : public WheelOfFortuneReward {
public:
    void DescribeFields(Engine::Fields& fields) override;
    void Initialize() override { m_InventoryItem.emplace(); }
    int ItemID() const { return m_ItemID; }

private:
    std::optional<InventoryItem> m_InventoryItem;
    int m_ItemID = 0;
};

} // namespace Orvel
