#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "toolkit/events/Event.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {

class RVButtonView;
class UIButton;
class UILabel;
class UITimeChallengeCountdown;

/// Gives a challenge level that ran out of time or taps one more try, for a little gold or a rewarded advert;
/// the try begins after the 3-2-1 count. The challenge's controller keeps it hidden until the limit runs out.
class UIAdditionalAttemptPopup final : public UIPanel {
public:
    static constexpr std::string_view ADDITIONAL_ATTEMPT_TITLE = "additional_attempt_title";

    ZarnTools::Event<> OnPaymentSuccessful;
    /// Nothing raises it; the controllers listen as they do to `OnClosePopup`.
    ZarnTools::Event<bool> OnWatchedRvFail;
    /// Raised with true when the player declines the extra try.
    ZarnTools::Event<bool> OnClosePopup;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize();
    void UnInitialize();
    void SetActionAfterCountDown(ZarnTools::Callback<> action) { m_ActionAfterCountdown = std::move(action); }
    void SetLocalization();
    std::int64_t Payment() const { return m_PaymentForAttempt; }

protected:
    void OnDestroy() override;

private:
    void BindAction();
    void HandleClosePressed(UIButton& button);
    void HandleGoldPressed(UIButton& button);
    void HandlePaid();
    void StartCountdown();

    Engine::Handle<UILabel> m_TitleAdditionalAttempt;
    Engine::Handle<RVButtonView> m_WatchRvAdditionalAttempt;
    Engine::Handle<UIButton> m_GoldAdditionalAttempt;
    Engine::Handle<UIButton> m_ClosehRvAdditionalAttempt;
    Engine::Handle<UILabel> m_GoldPriceLabel;
    std::int64_t m_PaymentForAttempt = 100;
    Engine::Handle<UITimeChallengeCountdown> m_UITimeChallengeCountdown;
    ZarnTools::Callback<> m_ActionAfterCountdown;
    bool m_Bound = false;
};

} // namespace Orvel
