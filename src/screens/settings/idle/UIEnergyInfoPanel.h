/*
 * Declares the energy popup, which pairs a countdown taken from an energy manager with a button
 * that rewards a watched ad.
 */
#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "ui/popups/UIBasePopup.h"

namespace Orvel {

class EnergyManager;
class UIButton;
class UILabel;
class WatchAdButton;

/// Tells how long until the next energy and offers energy for a rewarded video. Nothing opens it, and nothing
/// hands it an energy manager.
class UIEnergyInfoPanel : public UIBasePopup {
public:
    static constexpr std::string_view TIMER_FORMAT = "{0:00}h {1:00}m {2:00}s";
    // Shown while the counter is not running, in the shape TIMER_FORMAT gives for zeros.
    static constexpr std::string_view TIMER_IDLE_TEXT = "00h 00m 00s";
    static constexpr int DEFAULT_ADD_ENERGY_FROM_AD = 124;

    void DescribeFields(Engine::Fields& fields) override;

    // Keeps the bare pointer without owning it, so the manager must outlive the panel or be
    // replaced by null first.
    void SetEnergyManager(const EnergyManager* manager) { m_EnergyManager = manager; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool CounterRuns() const;
    void HandleClosePressed();
    void HandleCloseAnimationEnd();

    Engine::Handle<UILabel> m_HeaderLabel;
    Engine::Handle<UILabel> m_TitleLabel;
    Engine::Handle<UILabel> m_DescriptionLabel;
    Engine::Handle<UILabel> m_TimerReadyLabel;
    Engine::Handle<UILabel> m_TimerLabel;
    Engine::Handle<WatchAdButton> m_WatchAdButton;
    Engine::Handle<UIButton> m_CloseButton;
    int m_AddEnergyFromAd = DEFAULT_ADD_ENERGY_FROM_AD;
    const EnergyManager* m_EnergyManager = nullptr;
    // Zero stands for no connection.
    Engine::Signal<>::ConnectionId m_CloseListener = 0;
    bool m_ListensToAnimation = false;
    // Set on the close press and not cleared again, so OnUpdate leaves the ad button alone from
    // then on.
    bool m_Closing = false;
};

} // namespace Orvel
