#pragma once

#include <vector>

#include "ui/panels/PanelID.h"

namespace Orvel {

/// An ordered list of panel identifiers: a panel's position in it is its drawing order.
class UILayer {
public:
    virtual ~UILayer() = default;
    /// The order of the panels; the base layer has none.
    virtual const std::vector<PanelID>& OrdersPanel() const {
        static const std::vector<PanelID> none;
        return none;
    }
};

/// The one layer of the game, from the menu background at the bottom to the no-connection screen at the top.
class UIGlobalLayer final : public UILayer {
public:
    UIGlobalLayer();
    const std::vector<PanelID>& OrdersPanel() const override { return m_OrdersPanel; }

private:
    std::vector<PanelID> m_OrdersPanel;
};

} // namespace Orvel
