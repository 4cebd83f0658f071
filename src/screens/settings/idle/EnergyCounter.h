#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/data/Fields.h"
#include "engine/values/BigInt.h"
#include "progression/currency/ECurrencyType.h"
#include "ui/panels/PanelID.h"

namespace Orvel {

class UIButton;
class UILabel;

/// The player's energy out of its cap; its button opens the energy popup. It hides itself while the energy
/// feature is off.
class EnergyCounter : public Engine::Component {
public:
    static constexpr std::string_view ENERGY_FORMAT = "{0} / {1}";

    void DescribeFields(Engine::Fields& fields) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Refresh();
    void HandleCurrencyChanged(ECurrencyType type, const Engine::BigInt& before, const Engine::BigInt& after);
    void HandleButtonPressed();
    void HandlePopupClosed(PanelID panel);

    Engine::Handle<UILabel> m_EnergyLabel;
    Engine::Handle<UIButton> m_Button;
    Engine::Signal<>::ConnectionId m_ButtonListener = 0;
    bool m_ListensToInventory = false;
};

} // namespace Orvel
