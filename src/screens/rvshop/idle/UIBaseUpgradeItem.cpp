/*
 * Prices, displays and sells one upgrade. CheckUpgradeAvailability compares UpgradeData.Cost with
 * the inventory and updates the button, shade and cost text, while a press goes through
 * HandleBuyPressed to the inventory and then to the OnBuyUpgradePressed listeners. CalculatePrice
 * only returns a price: it takes effect once stored in UpgradeData.Cost, which both other steps
 * read.
 */
#include "screens/rvshop/idle/UIBaseUpgradeItem.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/values/CompositeFormat.h"
#include "shell/app/OrvelApp.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"

namespace Orvel {
namespace {

const Engine::BigInt UpgradeHundred(100);

} // namespace

void UIBaseUpgradeItem::DescribeFields(Engine::Fields& fields) {
    fields.Optional("TitleLabel", m_TitleLabel);
    fields.Optional("DescriptionLabel", m_DescriptionLabel);
    fields.Optional("CostLabel", m_CostLabel);
    fields.Optional("ButtonLabel", m_ButtonLabel);
    fields.Required("BuyButton", m_BuyButton);
    fields.Optional("LockShade", m_LockShade);
}

Currency UIBaseUpgradeItem::CalculatePrice(int level) const {
    // Whole hundredths only: a coefficient of 1.5 becomes 150, and any third decimal is dropped.
    const Engine::BigInt rise(static_cast<std::int64_t>(std::floor(UpgradeData.PriceRiseCoefficient * 100)));
    Engine::BigInt price = UpgradeData.InitCost.Amount();
    for (int i = 0; i < level; ++i) {
        price *= rise;
    }
    // Dividing after all the multiplying keeps the fractions longer. With a start of 5, a rise of
    // 150 and level 2, 112500 becomes 1125 and then 11; dividing at each level would give 7 and
    // then 10.
    for (int i = 0; i < level; ++i) {
        price /= UpgradeHundred;
    }
    return Currency(UpgradeData.Cost.CurrencyType(), price);
}

void UIBaseUpgradeItem::CheckUpgradeAvailability() {
    const bool affordable = OrvelApp::Instance().GetInventory().CanAfford(UpgradeData.Cost);
    m_BuyActive = affordable && !UpgradeData.IsMaxed();
    if (UIButton* buy = m_BuyButton.Get()) {
        buy->SetInteractable(m_BuyActive);
    }
    if (Engine::Object* shade = m_LockShade.Get()) {
        shade->SetActive(!affordable || UpgradeData.IsMaxed());
    }
    if (UILabel* cost = m_CostLabel.Get()) {
        cost->SetRawText(Engine::FormatText(COST_FORMAT, UpgradeData.Cost.Amount().ToString()));
    }
}

void UIBaseUpgradeItem::BindEvents() {
    if (UIButton* buy = m_BuyButton.Get(); buy != nullptr && !m_Bound) {
        buy->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &UIBaseUpgradeItem::HandleBuyPressed));
        m_Bound = true;
    }
}

void UIBaseUpgradeItem::UnBindEvents() {
    if (UIButton* buy = m_BuyButton.Get()) {
        buy->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &UIBaseUpgradeItem::HandleBuyPressed));
    }
    m_Bound = false;
}

void UIBaseUpgradeItem::HandleBuyPressed(UIButton& /*button*/) {
    Inventory& inventory = OrvelApp::Instance().GetInventory();
    // Checked again at the press, since the balance may have changed after the button was last
    // updated.
    if (inventory.CanAfford(UpgradeData.Cost)) {
        // Raised first, so that AddChainUpgrade records the new level.
        ++UpgradeData.UpgradeLevel;
        inventory.ConsumeCurrency(UpgradeData.Cost);
        inventory.AddChainUpgrade(UpgradeData.UpgradeID, false, UpgradeData.UpgradeLevel);
    }
    OnBuyUpgradePressed.Invoke(UpgradeData);
}

} // namespace Orvel
