#pragma once

#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "shell/menus/MenuScreens.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {

class UIButton;
class UILabel;

/// Offers a piece of content that is bought once for gold (the hard mode) and, once bought, is the way in.
class PayPerPlayPanel final : public UIPanel, public PayPerPlayView {
public:
    void DescribeFields(Engine::Fields& fields) override;

    void Initialize(std::shared_ptr<PayPerPlayData> data, std::string_view descriptionKey) override;
    void UnInitialize();
    void SetupView(PayPerPlayData& data);

protected:
    void OnDestroy() override;

private:
    void HandleBuyForCurrencyButtonPressed(UIButton& button);
    void HandlePlayButtonPressed(UIButton& button);
    void HandleClosePressed(UIButton& button);
    void HandleContentUnlocked(PayPerPlayData& data);
    void PerformBuyProduct();
    void BindButtons();
    void UnbindData();

    Engine::Handle<UIButton> m_BuyForCurrencyButton;
    Engine::Handle<UIButton> m_PlayButton;
    Engine::Handle<UILabel> m_DescriptionLabel;
    Engine::Handle<UIButton> m_CloseButton;
    Engine::Handle<UILabel> m_CloseLabel;
    /// The popup frame's own close control, which gives up too.
    Engine::Handle<UIButton> m_CornerCloseButton;
    Engine::Handle<UILabel> m_PlayLabel;
    Engine::Handle<UILabel> m_PriceLabel;
    std::shared_ptr<PayPerPlayData> m_Data;
    std::string m_DescriptionKey;
    bool m_ButtonsBound = false;
};

} // namespace Orvel
