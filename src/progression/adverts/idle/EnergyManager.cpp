/*
 * Refills energy by the hour and mirrors the inventory's amount. Initialize takes over amount and
 * cap, starts listening and lets Load pay for the time away; afterwards Update pays one at a time,
 * and a currency change can start the count again. The inventory stays the owner of the amount.
 */
#include "progression/adverts/idle/EnergyManager.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/inventory/Inventory.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel {

EnergyManager::EnergyManager(Inventory& inventory, const AchievementManager& achievements, const Platform::Clock* clock)
    : m_Inventory(inventory), m_Achievements(achievements), m_Clock(clock) {
}

EnergyManager::~EnergyManager() {
    // Only a registered listener is removed, named by the same object and method as when it was
    // added.
    if (m_Listening) {
        m_Inventory.OnCurrencyChanged.RemoveListener(ZarnTools::Callback<ECurrencyType, Engine::BigInt, Engine::BigInt>(
            this, &EnergyManager::HandleCurrencyChanged));
    }
}

Engine::DateTime EnergyManager::Now() const {
    // Start times are taken from here as well, so the lead cancels out when two such times are
    // subtracted.
    return m_Clock.LocalNow() + Engine::TimeSpan::FromMinutes(CLOCK_LEAD_MINUTES);
}

void EnergyManager::Initialize() {
    const Achievement* first = m_Achievements.GetAchievement(EAchivement::FirstEnterance);
    // Otherwise the cap that the inventory already holds is kept.
    if (first == nullptr || first->Tier < 0) {
        m_Inventory.SetCurrencyMaxAmount(ECurrencyType::Vellorite, Engine::BigInt(BASE_MAX_ENERGY));
    }
    const Currency& energy = m_Inventory.GetCurrency(ECurrencyType::Vellorite);
    m_CurrentEnergyAmount = energy.Amount();
    m_MaxEnergy = energy.MaxAmount();
    // The flag keeps a second Initialize from registering twice.
    if (!m_Listening) {
        m_Inventory.OnCurrencyChanged.AddListener(ZarnTools::Callback<ECurrencyType, Engine::BigInt, Engine::BigInt>(
            this, &EnergyManager::HandleCurrencyChanged));
        m_Listening = true;
    }
    Load();
}

void EnergyManager::Load() {
    const std::string text = ZarnTools::SaveManager::Get().LoadString(PLAYER_ENERGY_TIMER);
    const std::optional<Engine::DateTime> start = Engine::DateTime::TryParse(text);
    const bool parsed = start.has_value();
    if (!parsed) {
        Log::Error("Exception caught : the energy timer \"" + text + "\" is not a date");
    }
    m_CounterStartTime = parsed ? *start : Now();
    if (m_CurrentEnergyAmount >= m_MaxEnergy) {
        return;
    }
    const std::int64_t max = m_MaxEnergy.ToInt64Saturated();
    // A start that lies in the future counts as 0 hours, and no more than the cap is paid.
    const std::int64_t hours = std::clamp<std::int64_t>((Now() - m_CounterStartTime).Hours(), 0, max);
    // With a cap of 7 and 5 energy, 2 hours give 7 and start the count; 3 hours would give 8 and
    // do not.
    if (m_CurrentEnergyAmount + Engine::BigInt(hours) <= m_MaxEnergy) {
        Activate(!parsed);
    }
    m_Inventory.AddCurrency(ECurrencyType::Vellorite, Engine::BigInt(hours));
    m_CurrentEnergyAmount = m_Inventory.GetCurrency(ECurrencyType::Vellorite).Amount();
}

void EnergyManager::Activate(bool restartNow) {
    if (restartNow) {
        m_CounterStartTime = Now();
    }
    m_CounterActivated = true;
    OnCounterActivated.Invoke();
}

void EnergyManager::Update() {
    if (++m_FrameCheckCounter <= m_MaxFrameNum) {
        return;
    }
    m_FrameCheckCounter = 0;
    if (!m_CounterActivated || (Now() - m_CounterStartTime).Hours() == 0) {
        return;
    }
    const Engine::BigInt next = m_CurrentEnergyAmount + Engine::BigInt(1);
    if (next <= m_MaxEnergy) {
        m_Inventory.AddCurrency(ECurrencyType::Vellorite, Engine::BigInt(1));
        m_CurrentEnergyAmount = m_Inventory.GetCurrency(ECurrencyType::Vellorite).Amount();
        m_CounterStartTime = Now();
        // Going from 5 to 6 of 7 keeps the count running; reaching 7 ends it.
        m_CounterActivated = next < m_MaxEnergy;
    } else {
        m_CounterActivated = false;
    }
}

void EnergyManager::HandleCurrencyChanged(ECurrencyType type, const Engine::BigInt& amount,
                                          const Engine::BigInt& /*change*/) {
    if (type != ECurrencyType::Vellorite) {
        return;
    }
    m_CurrentEnergyAmount = amount;
    // Spending while the count runs leaves its start alone, so the hour in progress is not lost.
    if (!m_CounterActivated && amount < m_MaxEnergy) {
        Activate(true);
    }
}

void EnergyManager::Save() const {
    ZarnTools::SaveManager::Get().SaveString(PLAYER_ENERGY_TIMER, m_CounterStartTime.ToString());
}

} // namespace Orvel
