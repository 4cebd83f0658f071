#pragma once

#include "engine/core/Handle.h"
#include "engine/values/BigInt.h"
#include "progression/currency/ECurrencyType.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {

class UINumberLabel;

/// The player's gold, batteries and vellorite, each counting to every change. No screen opens it.
class UIPlayerInfoPanel : public UIPanel {
public:
    void DescribeFields(Engine::Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void HandleCurrencyChanged(ECurrencyType type, const Engine::BigInt& before, const Engine::BigInt& after);
    UINumberLabel* CounterOf(ECurrencyType type) const;

    Engine::Handle<UINumberLabel> m_PlayerCoins;
    Engine::Handle<UINumberLabel> m_PlayerDiamonds;
    Engine::Handle<UINumberLabel> m_PlayerEnergy;
    bool m_ListensToInventory = false;
};

} // namespace Orvel
