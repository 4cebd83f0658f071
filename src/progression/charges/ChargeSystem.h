#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/values/DateTime.h"
#include "progression/time/GameClock.h"
#include "toolkit/events/Event.h"

namespace Orvel {

enum class ETipType : std::int32_t { None = 0, Hint = 1, SkipLevel = 2 };

/// The player's hint and skip charges, kept as texts in the store (read on every use), and the small daily gift of
/// hints that a returning player gets on the first game of each UTC day.
class ChargeSystem {
public:
    static constexpr std::string_view HINTS_AMOUNT = "hints_amount";
    static constexpr std::string_view SKIPS_AMOUNT = "skips_amount";
    static constexpr std::string_view DATE_KEY = "charges_dateTime";
    static constexpr std::string_view DATE_FORMAT = "MM/dd/yyyy";
    /// The text key of the gift panel's message.
    static constexpr std::string_view DAILY_GIFT_TEXT_KEY = "congrats_charges_daily";
    /// The application state in which the gift is checked: the game.
    static constexpr int GAME_STATE_ID = 3;
    static constexpr int MaxAmount = 3;
    static constexpr int DailySkipsReward = 1;

    /// Raised with the new count of the kind that changed.
    ZarnTools::Event<int> OnChargesChanged;
    /// Raised with the hints of a daily gift after they were added and the day stored, for the gift panel
    /// (the charge reward panel with `DAILY_GIFT_TEXT_KEY`).
    ZarnTools::Event<int, ETipType> OnDailyGiftGranted;

    /// Whether the player has started the game before (the player profile's `HasReturned`).
    using ReturnedTest = std::function<bool()>;
    /// A whole number from 1 to 2 for the gift.
    using GiftRoll = std::function<int()>;

    explicit ChargeSystem(const Platform::Clock* clock = nullptr) : m_Clock(clock) {}
    ~ChargeSystem();
    ChargeSystem(const ChargeSystem&) = delete;
    ChargeSystem& operator=(const ChargeSystem&) = delete;

    /// Listens to the application state machine's changes; entering the game state checks the daily gift.
    void Initialize(ZarnTools::Event<int>* applicationStateChanged = nullptr);
    /// Removes every listener of `OnChargesChanged`; the state listener stays, as it always did.
    void UnInitialize();

    void SetReturnedTest(ReturnedTest test) { m_HasReturned = std::move(test); }
    void SetGiftRoll(GiftRoll roll) { m_GiftRoll = std::move(roll); }

    int Hints() const { return GetChargesValue(ETipType::Hint); }
    int SkipLevelAmount() const { return GetChargesValue(ETipType::SkipLevel); }
    Engine::DateTime LastUpdatedDate() const { return GetLastUpdatedDateTime(); }
    int DailyHintReward() const { return RollGift(); }

    void AddCharges(ETipType type, int chargesToAdd);
    /// No lower bound: callers ask `CanAffordCharges` first.
    void ConsumeCharges(ETipType type, int chargesToConsume);
    bool CanAffordCharges(ETipType type, int value) const;
    void SaveChargesValue(ETipType type, int value);
    /// The stored gift date in the form "MM/dd/yyyy"; 1 January 2000 when absent, empty or unreadable (an
    /// unreadable text is set aside with one error line).
    Engine::DateTime GetLastUpdatedDateTime() const;
    static ETipType GetRandomTipType() { return ETipType::Hint; }
    /// Both counts read as 1 again.
    void ClearAllSavedData();

    void HandleStateChanged(int stateId);
    /// The daily gift: once per UTC day of the year, for a returning player. Gives the hints and stores the day
    /// together, so that one day gives one gift.
    void CheckCharges();

    /// "MM/dd/yyyy" of a date, and the date of such a text (nothing for any other text).
    static std::string FormatGiftDate(Engine::DateTime date);
    static std::optional<Engine::DateTime> ParseGiftDate(std::string_view text);

private:
    int GetChargesValue(ETipType type) const;
    int RollGift() const;

    GameClock m_Clock;
    ZarnTools::Event<int>* m_StateChanged = nullptr;
    ReturnedTest m_HasReturned;
    GiftRoll m_GiftRoll;
};

} // namespace Orvel
