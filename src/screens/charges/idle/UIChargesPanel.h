#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Orvel {

class UIButton;
class UILabel;

/// A charges counter with an add button that plays a rewarded advert. What a watched advert should give is not
/// settled yet, so success is only logged.
class UIChargesPanel : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    /// Binds the add button; once only.
    void Initialize();
    int ChargesToAdd() const { return m_ChargesToAdd; }

protected:
    void OnDestroy() override;

private:
    void HandleAddChargesPressed(UIButton& /*button*/);
    void HandleAdResult(int result);

    Engine::Handle<UILabel> m_ChargesAmountLabel;
    Engine::Handle<UIButton> m_AddChargesButton;
    int m_ChargesToAdd = 3;
    bool m_Initialized = false;
};

} // namespace Orvel
