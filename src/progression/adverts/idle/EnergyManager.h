#pragma once

#include <string_view>

#include "engine/values/BigInt.h"
#include "engine/values/DateTime.h"
#include "engine/values/TimeSpan.h"
#include "progression/time/GameClock.h"
#include "toolkit/events/Event.h"

namespace Orvel {

class AchievementManager;
class Inventory;
enum class ECurrencyType;

/// Energy (the `Vellorite` currency) that refills by one an hour up to a cap, timed on the local clock. Nothing in
/// the running game creates or initialises it.
class EnergyManager {
public:
    static constexpr std::string_view PLAYER_ENERGY_TIMER = "energy_timer";
    static constexpr int BASE_MAX_ENERGY = 7;
    static constexpr bool ENERGY_FEATURE_ENABLED = false;
    /// Its clock runs this far ahead of the local clock.
    static constexpr double CLOCK_LEAD_MINUTES = 59;

    /// Raised when the refill starts counting.
    ZarnTools::Event<> OnCounterActivated;

    EnergyManager(Inventory& inventory, const AchievementManager& achievements, const Platform::Clock* clock = nullptr);
    ~EnergyManager();
    EnergyManager(const EnergyManager&) = delete;
    EnergyManager& operator=(const EnergyManager&) = delete;

    void Initialize();
    /// Counts frames; every sixty-first call refills one energy when an hour has passed.
    void Update();
    /// The time since the refill's count started.
    Engine::TimeSpan GetEnergyTimeSpan() const { return Now() - m_CounterStartTime; }
    void Save() const;

    bool CounterActivated() const { return m_CounterActivated; }
    const Engine::BigInt& CurrentEnergy() const { return m_CurrentEnergyAmount; }

private:
    Engine::DateTime Now() const;
    void Load();
    void Activate(bool restartNow);
    void HandleCurrencyChanged(ECurrencyType type, const Engine::BigInt& amount, const Engine::BigInt& change);

    Inventory& m_Inventory;
    const AchievementManager& m_Achievements;
    GameClock m_Clock;
    Engine::BigInt m_MaxEnergy{BASE_MAX_ENERGY};
    Engine::DateTime m_CounterStartTime;
    bool m_CounterActivated = false;
    int m_FrameCheckCounter = 0;
    int m_MaxFrameNum = 60;
    Engine::BigInt m_CurrentEnergyAmount{0};
    bool m_Listening = false;
};

} // namespace Orvel
