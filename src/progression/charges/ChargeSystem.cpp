/*
 * Keeps the counts of hints and level skips as decimal text in the save store, with no copy in
 * memory: a read parses the text, and a change rewrites it and raises OnChargesChanged. Initialize
 * subscribes to the application's state changes. When the game state is entered, CheckCharges may
 * add a gift of hints, store its date and raise OnDailyGiftGranted. Counts stop at the limits of
 * int and do not wrap round.
 */
#include "progression/charges/ChargeSystem.h"

#include <charconv>
#include <limits>
#include <random>

#include <fmt/format.h>

#include "progression/records/StoredDocument.h"
#include "progression/records/StoredNumbers.h"
#include "toolkit/save/AppUtils.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel {
namespace ChargeRules {

constexpr int DEFAULT_COUNT = 1;
constexpr int GIFT_MIN = 1;
constexpr int GIFT_MAX = 2;
constexpr int NO_GIFT_YEAR = 2000;
constexpr std::size_t GIFT_DATE_LENGTH = 10;
constexpr int MONTHS = 12;

// The empty key stands for a type that has no stored count. Reading such a type gives 0 and saving
// it does nothing.
std::string_view KeyOf(ETipType type) {
    switch (type) {
    case ETipType::Hint:
        return ChargeSystem::HINTS_AMOUNT;
    case ETipType::SkipLevel:
        return ChargeSystem::SKIPS_AMOUNT;
    default:
        return {};
    }
}

/// Decimal digits of a fixed length, nothing else.
std::optional<int> ReadDigits(std::string_view text) {
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        // There is no overflow check, because ParseGiftDate passes at most four digits. Signs and
        // spaces are refused, which a general number parser might let through.
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace ChargeRules

ChargeSystem::~ChargeSystem() {
    if (m_StateChanged != nullptr) {
        // The event holds a callback to this object, so it has to be removed before the object
        // goes. The event passed to Initialize must therefore outlive this system.
        m_StateChanged->RemoveListener(ZarnTools::Callback<int>(this, &ChargeSystem::HandleStateChanged));
    }
}

void ChargeSystem::Initialize(ZarnTools::Event<int>* applicationStateChanged) {
    m_StateChanged = applicationStateChanged;
    if (m_StateChanged != nullptr) {
        m_StateChanged->AddListener(ZarnTools::Callback<int>(this, &ChargeSystem::HandleStateChanged));
    }
}

void ChargeSystem::UnInitialize() {
    OnChargesChanged.RemoveAllListeners();
}

int ChargeSystem::GetChargesValue(ETipType type) const {
    const std::string_view key = ChargeRules::KeyOf(type);
    if (key.empty()) {
        return 0;
    }
    const std::string text = ZarnTools::SaveManager::Get().LoadString(key);
    if (text.empty()) {
        return ChargeRules::DEFAULT_COUNT;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must use up the whole text, so "12x" is refused here. A number that is too large
    // also ends at the last digit, and goes on to the range check below.
    if (end != text.data() + text.size() || error == std::errc::invalid_argument) {
        // Kept aside once and replaced by the count it reads as, so that it is reported a single time.
        StoredDocument::SetAside(key, text);
        ZarnTools::SaveManager::Get().SaveString(key, std::to_string(ChargeRules::DEFAULT_COUNT));
        return ChargeRules::DEFAULT_COUNT;
    }
    if (error == std::errc::result_out_of_range) {
        // On overflow the parser leaves value untouched, so the sign has to come from the text: a
        // leading minus gives the lowest int, anything else the highest.
        return text.front() == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    // The text is read as 64 bits wide, so a count such as 3000000000 parses and is then cut to
    // the highest int.
    return StoredNumbers::Saturate<int>(value);
}

void ChargeSystem::AddCharges(ETipType type, int chargesToAdd) {
    if (type == ETipType::Hint || type == ETipType::SkipLevel) {
        SaveChargesValue(type, StoredNumbers::AddSaturated(GetChargesValue(type), chargesToAdd));
    }
}

// Does not check the balance: consuming 3 from a count of 1 stores -2, so callers ask
// CanAffordCharges first.
void ChargeSystem::ConsumeCharges(ETipType type, int chargesToConsume) {
    if (type == ETipType::Hint || type == ETipType::SkipLevel) {
        // The subtraction is done in 64 bits, since two int values can differ by more than an int
        // holds; the result is then brought back into range.
        SaveChargesValue(
            type, StoredNumbers::Saturate<int>(static_cast<std::int64_t>(GetChargesValue(type)) - chargesToConsume));
    }
}

bool ChargeSystem::CanAffordCharges(ETipType type, int value) const {
    return (type == ETipType::Hint || type == ETipType::SkipLevel) && GetChargesValue(type) >= value;
}

void ChargeSystem::SaveChargesValue(ETipType type, int value) {
    const std::string_view key = ChargeRules::KeyOf(type);
    if (key.empty()) {
        return;
    }
    ZarnTools::SaveManager::Get().SaveString(key, std::to_string(value));
    // Listeners get the new count but not its type, so one that shows both counts has to read them
    // again.
    OnChargesChanged.Invoke(value);
}

// Writes month, day and year with leading zeros, so 7 March 2025 becomes "03/07/2025".
// ParseGiftDate relies on these fixed positions and must change along with it.
std::string ChargeSystem::FormatGiftDate(Engine::DateTime date) {
    return fmt::format("{:02}/{:02}/{:04}", date.Month(), date.Day(), date.Year());
}

std::optional<Engine::DateTime> ChargeSystem::ParseGiftDate(std::string_view text) {
    constexpr std::size_t FIRST_SLASH = 2;
    constexpr std::size_t SECOND_SLASH = 5;
    // The length is tested first, which keeps the slash lookups and the substrings below within
    // the text.
    if (text.size() != ChargeRules::GIFT_DATE_LENGTH || text[FIRST_SLASH] != '/' || text[SECOND_SLASH] != '/') {
        return std::nullopt;
    }
    const auto month = ChargeRules::ReadDigits(text.substr(0, 2));
    const auto day = ChargeRules::ReadDigits(text.substr(3, 2));
    const auto year = ChargeRules::ReadDigits(text.substr(6, 4));
    // The month is checked before DaysInMonth is asked, so that it gets a real month. "02/30/2024"
    // is refused because that February has 29 days.
    if (!month || !day || !year || *year < 1 || *month < 1 || *month > ChargeRules::MONTHS || *day < 1 ||
        *day > Engine::DateTime::DaysInMonth(*year, *month)) {
        return std::nullopt;
    }
    return Engine::DateTime::FromParts(*year, *month, *day);
}

Engine::DateTime ChargeSystem::GetLastUpdatedDateTime() const {
    const std::optional<Engine::DateTime> stored =
        StoredDocument::Load<Engine::DateTime>(DATE_KEY, [](std::string_view text) { return ParseGiftDate(text); });
    // With no readable date stored, 1 January 2000 stands in for the last gift.
    return stored.value_or(Engine::DateTime::FromParts(ChargeRules::NO_GIFT_YEAR, 1, 1));
}

void ChargeSystem::ClearAllSavedData() {
    // Goes straight to the store and not through SaveChargesValue, so OnChargesChanged is not
    // raised.
    ZarnTools::SaveManager::Get().SaveString(HINTS_AMOUNT, "");
    ZarnTools::SaveManager::Get().SaveString(SKIPS_AMOUNT, "");
}

void ChargeSystem::HandleStateChanged(int stateId) {
    if (stateId == GAME_STATE_ID) {
        CheckCharges();
    }
}

int ChargeSystem::RollGift() const {
    // A roll supplied from outside replaces the random one, and its result is used as it is,
    // without being held to the 1 to 2 range.
    if (m_GiftRoll) {
        return m_GiftRoll();
    }
    static std::minstd_rand generator{std::random_device{}()};
    // Both bounds are included, so the gift is 1 or 2. The generator is static: it is seeded once
    // and shared by all instances.
    return std::uniform_int_distribution<int>(ChargeRules::GIFT_MIN, ChargeRules::GIFT_MAX)(generator);
}

void ChargeSystem::CheckCharges() {
    const Engine::DateTime today = m_Clock.UtcNow();
    if (today.DayOfYear() == GetLastUpdatedDateTime().DayOfYear()) {
        return;
    }
    const bool returned = m_HasReturned ? m_HasReturned() : !AppUtils::IsFirstStart();
    if (!returned) {
        // No date is stored on this path, so a later game entry on the same day checks again.
        return;
    }
    const int gift = RollGift();
    // Raises OnChargesChanged with the new total, so its listeners hear of the change before those
    // of OnDailyGiftGranted do.
    AddCharges(ETipType::Hint, gift);
    // The day is stored with the gift, whatever becomes of the panel, so that the next game entry of the same
    // day gives nothing.
    ZarnTools::SaveManager::Get().SaveString(DATE_KEY, FormatGiftDate(today));
    OnDailyGiftGranted.Invoke(gift, ETipType::Hint);
}

} // namespace Orvel
