#pragma once

#include "progression/items/EBonusAction.h"
#include "progression/progress/GameType.h"

namespace Orvel {

namespace Network {
struct ItemDefinition;
}

enum class EItemType : int { Unknown = -1, BonusAction = 0, ChainUpgrade = 1000 };

/// A counted item of the inventory, kept with the currencies in the stored inventory.
class InventoryItem {
public:
    static constexpr int FIRST_CHAIN_UPGRADE_ID = 1000;

    InventoryItem() = default;
    explicit InventoryItem(const Network::ItemDefinition& definition);

    /// Negative ids are no item; 0 to 999 are bonus actions, 1000 and above chain upgrades.
    static EItemType GetItemType(int id);
    Network::ItemDefinition ToItemDefinition() const;

    int Id = 0;
    int Amount = 0;
    bool Equipped = false;
};

/// An action usable in one kind of game; its id is the action times 10 plus the game id.
class BonusAction : public InventoryItem {
public:
    static constexpr int ACTION_ID_FACTOR = 10;

    BonusAction() = default;
    explicit BonusAction(const Network::ItemDefinition& definition) : InventoryItem(definition) {}

    /// Read from the id on first use and kept.
    EBonusAction Action() const;
    GameType Game() const;

private:
    mutable EBonusAction m_Action = EBonusAction::None;
    mutable GameType m_Game = GameType::Invalid;
};

class ChainUpgradeEntry : public InventoryItem {
public:
    ChainUpgradeEntry() = default;
    explicit ChainUpgradeEntry(const Network::ItemDefinition& definition) : InventoryItem(definition) {}
};

} // namespace Orvel
