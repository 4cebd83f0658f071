/*
 * Copies items to and from their stored form and reads from an id the kind of item and, for a
 * bonus action, its action and game.
 */
#include "progression/inventory/InventoryItem.h"

#include "progression/records/InventoryDefinition.h"

namespace Orvel {

InventoryItem::InventoryItem(const Network::ItemDefinition& definition)
    : Id(definition.Uid), Amount(definition.Amount), Equipped(definition.Equipped) {
}

EItemType InventoryItem::GetItemType(int id) {
    if (id < 0) {
        return EItemType::Unknown;
    }
    return id < FIRST_CHAIN_UPGRADE_ID ? EItemType::BonusAction : EItemType::ChainUpgrade;
}

Network::ItemDefinition InventoryItem::ToItemDefinition() const {
    Network::ItemDefinition definition;
    definition.Uid = Id;
    definition.Equipped = Equipped;
    definition.Amount = Amount;
    return definition;
}

EBonusAction BonusAction::Action() const {
    // None means not worked out yet; once another value is kept, a later change of Id is not
    // noticed.
    if (m_Action == EBonusAction::None) {
        m_Action = static_cast<EBonusAction>(Id / ACTION_ID_FACTOR);
    }
    return m_Action;
}

GameType BonusAction::Game() const {
    // The remainder is the game, because AddBonusAction builds the id as action times factor plus
    // game.
    if (m_Game == GameType::Invalid) {
        m_Game = static_cast<GameType>(Id % ACTION_ID_FACTOR);
    }
    return m_Game;
}

} // namespace Orvel
