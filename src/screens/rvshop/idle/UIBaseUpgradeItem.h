#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "progression/inventory/Currency.h"
#include "toolkit/events/Event.h"

namespace Engine {
class Object;
}

namespace Orvel {

class UIButton;
class UILabel;

/// A gold-priced upgrade: its texts, its level and its price, which rises with every level.
struct UIUpgradeData {
    int UpgradeID = 0;
    std::string TitleKey;
    std::string DescriptionKey;
    std::string MaxedValKey;
    int UpgradeLevel = 0;
    /// No limit when 0.
    int MaxUpgradeLevel = 0;
    Currency InitCost{ECurrencyType::Gold, Engine::BigInt(0)};
    Currency Cost{ECurrencyType::Gold, Engine::BigInt(0)};
    float PriceRiseCoefficient = 1;

    bool IsMaxed() const { return MaxUpgradeLevel != 0 && UpgradeLevel >= MaxUpgradeLevel; }
};

/// The view of one upgrade bought for gold. Nothing in the game creates it.
class UIBaseUpgradeItem : public Engine::Component {
public:
    static constexpr std::string_view COST_FORMAT = "x {0}";

    ZarnTools::Event<UIUpgradeData&> OnBuyUpgradePressed;
    UIUpgradeData UpgradeData;

    void DescribeFields(Engine::Fields& fields) override;

    virtual void CheckUpgradeAvailability();
    virtual void BindEvents();
    virtual void UnBindEvents();
    virtual void SetupView() {}
    /// `InitCost` times the whole hundredths of the rise coefficient, `level` times, then a hundredth `level`
    /// times, in whole numbers.
    virtual Currency CalculatePrice(int level) const;

    bool IsBuyActive() const { return m_BuyActive; }

protected:
    void OnDestroy() override { UnBindEvents(); }

private:
    void HandleBuyPressed(UIButton& button);

    Engine::Handle<UILabel> m_TitleLabel;
    Engine::Handle<UILabel> m_DescriptionLabel;
    Engine::Handle<UILabel> m_CostLabel;
    Engine::Handle<UILabel> m_ButtonLabel;
    Engine::Handle<UIButton> m_BuyButton;
    Engine::Handle<Engine::Object> m_LockShade;
    bool m_BuyActive = false;
    bool m_Bound = false;
};

} // namespace Orvel
