/*
 * Reads and writes timed products as JSON records and works out their waiting times from the
 * current UTC time. Collecting a product moves its available date one cooldown ahead, and later
 * queries measure against that date. Asking for the remaining wait can itself move the date, so
 * that query is not const, while the expiry query changes nothing.
 */
#include "progression/timed/InAppProduct.h"

#include "progression/records/RecordDate.h"
#include "progression/records/RecordJson.h"
#include "progression/time/GameClock.h"

namespace ZarnTools {
namespace InAppProductJson {
using Orvel::Network::RecordJson::Json;
namespace RecordJson = Orvel::Network::RecordJson;

// Reading and writing share these names, so renaming one leaves that field of existing saves
// unread and at its default. The product key is kept under "total_score".
constexpr const char* PRODUCTS = "products";
constexpr const char* EXPIRATION_DATE = "expiration_date";
constexpr const char* AVAILABLE_DATE = "available_date";
constexpr const char* PRODUCT_KEY = "total_score";
constexpr const char* COOLDOWN = "AvailabilityCooldown";

// A date for which no text is found takes the fallback, but a text that does not parse throws
// instead of quietly resetting the date.
Engine::DateTime ReadDate(const Json& json, const char* name, Engine::DateTime fallback) {
    const auto text = RecordJson::ReadText(json, name);
    if (!text) {
        return fallback;
    }
    const auto date = Orvel::RecordDate::Parse(*text);
    if (!date) {
        throw RecordJson::WrongKind(name);
    }
    return *date;
}

// Starts from a default product, so a record without dates is available at once and keeps the
// latest expiry. Without a stored cooldown the span stays zero.
InAppProduct ReadProduct(const Json& json) {
    InAppProduct product;
    product.SetExpirationDate(ReadDate(json, EXPIRATION_DATE, product.ExpirationDate()));
    product.SetAvailableDate(ReadDate(json, AVAILABLE_DATE, product.AvailableTime()));
    product.SetProductKey(RecordJson::ReadText(json, PRODUCT_KEY).value_or(""));
    if (const auto cooldown = RecordJson::ReadText(json, COOLDOWN)) {
        const auto span = Engine::TimeSpan::TryParse(*cooldown);
        if (!span) {
            throw RecordJson::WrongKind(COOLDOWN);
        }
        product.AvailabilityCooldown = *span;
    }
    return product;
}

} // namespace InAppProductJson

/// The record form of one product, found by the shared array writer.
InAppProductJson::Json ToJsonValue(const InAppProduct& product) {
    using namespace InAppProductJson;
    Json json = Json::object();
    json[EXPIRATION_DATE] = Orvel::RecordDate::ToText(product.ExpirationDate());
    json[AVAILABLE_DATE] = Orvel::RecordDate::ToText(product.AvailableTime());
    json[PRODUCT_KEY] = product.ProductKey();
    // The cooldown is stored with the product, so a loaded product follows its saved cooldown and
    // not the one set in code.
    json[COOLDOWN] = product.AvailabilityCooldown.ToString();
    return json;
}

// The defaults are the two ends of the range a record can hold, so a product without dates is
// already available and has the latest possible expiry.
InAppProduct::InAppProduct()
    : m_ExpirationDate(Orvel::RecordDate::MaxValue()), m_AvailableTime(Orvel::RecordDate::MinValue()) {
}

InAppProduct::InAppProduct(std::string productKey) : InAppProduct() {
    m_ProductKey = std::move(productKey);
}

InAppProduct::InAppProduct(std::string productKey, Engine::DateTime availableDate)
    : InAppProduct(std::move(productKey)) {
    m_AvailableTime = availableDate;
}

InAppProduct::InAppProduct(std::string productKey, Engine::DateTime availableDate, Engine::DateTime expirationDate)
    : InAppProduct(std::move(productKey), availableDate) {
    m_ExpirationDate = expirationDate;
}

void InAppProduct::ConsumeAvailableProduct() {
    const Engine::DateTime now = Orvel::GameClock().UtcNow();
    // A stored cooldown can be as long as a span can be; the moment stops at the last one a record holds.
    const Engine::DateTime latest = Orvel::RecordDate::MaxValue();
    // Compares with the room left before adding, so the sum is formed only when it fits.
    m_AvailableTime = AvailabilityCooldown > latest - now ? latest : now + AvailabilityCooldown;
}

Engine::TimeSpan InAppProduct::GetRemainingTimeToAvaliable() {
    const Engine::DateTime now = Orvel::GameClock().UtcNow();
    if (m_AvailableTime <= now) {
        return {};
    }
    // With a 24-hour cooldown, setting the clock back three days just after collecting would leave
    // a 96-hour wait; the date is rewritten to 24 hours from now. A zero cooldown pulls any future
    // date to now, and the maximum keeps a negative one from giving a negative wait.
    if (m_AvailableTime - now > AvailabilityCooldown) {
        m_AvailableTime = now + std::max(AvailabilityCooldown, Engine::TimeSpan());
    }
    return m_AvailableTime - now;
}

Engine::TimeSpan InAppProduct::GetRemainingTimeToExpire() const {
    const Engine::DateTime now = Orvel::GameClock().UtcNow();
    return m_ExpirationDate <= now ? Engine::TimeSpan() : m_ExpirationDate - now;
}

// The target keeps its own cooldown, so a copied available date further away than that is cut at
// the next query of the wait.
void InAppProduct::CopySerializedProperties(const InAppProduct& other) {
    m_ExpirationDate = other.m_ExpirationDate;
    m_AvailableTime = other.m_AvailableTime;
    m_ProductKey = other.m_ProductKey;
}

std::string InAppProductDefinitions::ToJson() const {
    InAppProductJson::Json json = InAppProductJson::Json::object();
    json[InAppProductJson::PRODUCTS] = InAppProductJson::RecordJson::Array(ProductsDefs);
    return InAppProductJson::RecordJson::Dump(json);
}

std::optional<InAppProductDefinitions> InAppProductDefinitions::Deserialize(std::string_view text) {
    namespace RecordJson = InAppProductJson::RecordJson;
    return RecordJson::Deserialize<InAppProductDefinitions>(text, [](const InAppProductJson::Json& json) {
        InAppProductDefinitions record;
        record.ProductsDefs =
            RecordJson::ReadArray<InAppProduct>(json, InAppProductJson::PRODUCTS, InAppProductJson::ReadProduct);
        return record;
    });
}

} // namespace ZarnTools
