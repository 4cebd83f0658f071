#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "engine/values/DateTime.h"
#include "engine/values/TimeSpan.h"
#include "progression/time/NoAdsTimerUtils.h"
#include "toolkit/events/Event.h"

namespace Orvel {

class UIAdvertisingPanel;
class UIButton;
class UILabel;

/// The chest on the hub's game page that opens the advert ladder. The first claim of a cycle starts a day's
/// countdown on the chest; when it ends the ladder starts again at its first row.
class UIAdvertisingBox : public Engine::Component {
public:
    static constexpr std::string_view CaseAdvertisingAddData = "case_advertising_add_data";

    /// Raised on an allowed press; nothing listens.
    ZarnTools::Event<> OnContinuePressed;
    /// Raised by a claimed ladder row.
    ZarnTools::Event<> InitialShowCountDownBox;

    static Engine::TimeSpan AddTime() { return Engine::TimeSpan::FromHours(24); }

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize();
    void UnInitialize();
    void InitialCountDown();
    static void ClearAllSavedData();

    bool IsCountingdown() const { return m_IsCountingdown; }
    UIAdvertisingPanel* Panel() const { return m_UIAdvertisingPanel.Get(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Bind();
    void Unbind();
    void ShowCountDown();
    void HandleChestPressed(UIButton& button);
    Engine::Routine CountingDownReward();
    void SetChestText(std::string_view text);

    Engine::Handle<UIButton> m_ChestButton;
    Engine::Handle<UILabel> m_ChestLabel;
    Engine::Handle<UIAdvertisingPanel> m_UIAdvertisingPanel;
    NoAdsTimerUtils m_NoAdsTimerUtils;
    Engine::DateTime m_RewardTime;
    Engine::RoutineHandle m_CountingDownReward;
    bool m_IsCountingdown = false;
    bool m_Bound = false;
};

} // namespace Orvel
