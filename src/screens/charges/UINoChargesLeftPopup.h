#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "progression/charges/ChargeSystem.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class Image;
}

namespace Orvel {

class UIButton;
class UILabel;

/// Opens when the player taps hint or skip with no charge left: it sells one charge for gold, or gives one for a
/// rewarded advert.
class UINoChargesLeftPopup : public UIPanel {
public:
    static constexpr std::string_view GOLD_BUTTON_FORMAT = "{0} {1}";
    static constexpr int HINT_CHARGE_COST = 100;
    static constexpr int SKIP_LEVEL_CHARGE_COST = 1000;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize(ETipType type);
    int Price() const;

protected:
    void OnDestroy() override;

private:
    void Bind();
    void Unbind();
    void HandleClosePressed(UIButton& button);
    void HandleGoldPressed(UIButton& button);
    void HandleRvPressed(UIButton& button);
    void HandleAdResult(int result);
    void Grant();

    Engine::Handle<UIButton> m_CloseButton;
    Engine::Handle<UIButton> m_RvButton;
    Engine::Handle<UIButton> m_GoldButton;
    Engine::Handle<UILabel> m_DescriptionLabel;
    int m_PriceForCharge = 1500;
    int m_ChargesToBuy = 1;
    Engine::Handle<Engine::Image> m_HintTypeIcon;
    Engine::SpriteName m_HintSprite;
    Engine::SpriteName m_SkipSprite;
    ETipType m_HintTypeToEarn = ETipType::None;
    bool m_Bound = false;
    bool m_Done = false;
};

} // namespace Orvel
