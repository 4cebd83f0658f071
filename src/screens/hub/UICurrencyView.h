#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/data/Fields.h"
#include "engine/values/BigInt.h"
#include "progression/currency/ECurrencyType.h"
#include "toolkit/events/Event.h"

namespace Orvel {

class UIButton;
class UINumberLabel;

/// A balance of one currency that counts to every change, with an optional button to get more.
class UICurrencyView : public Engine::Component {
public:
    ZarnTools::Event<ECurrencyType> OnAddCurrencyPressed;

    void DescribeFields(Engine::Fields& fields) override;

    /// Shows the balance and starts following it.
    void Initialize();
    void UnInitialize();
    void SetAddCurrencyButtonVisibility(bool visible);
    UIButton* GetCurrencyButton() const { return m_AddCurrencyButton.Get(); }
    ECurrencyType CurrencyType() const { return m_CurrencyType; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void HandleCurrencyChanged(ECurrencyType type, const Engine::BigInt& before, const Engine::BigInt& after);
    void HandleAddPressed();

    Engine::Handle<UIButton> m_AddCurrencyButton;
    Engine::Handle<UINumberLabel> m_CurrencyLabel;
    ECurrencyType m_CurrencyType = ECurrencyType::Gold;
    Engine::Signal<>::ConnectionId m_AddListener = 0;
    bool m_ListensToInventory = false;
};

} // namespace Orvel
