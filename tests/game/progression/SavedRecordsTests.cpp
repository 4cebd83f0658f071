/*
 * Checks that the saved records survive the way from text to typed form and back. One table holds
 * whole documents that must come out of a read and a write exactly as they went in; the other
 * tests cover lenient input, refused input, the form field built from a list of items, and the
 * text of moments. The cases work on literals alone, with no store and no clock, so they can run
 * in any order.
 */
#include <gtest/gtest.h>

#include <functional>

#include "progression/records/AchievementDefinitions.h"
#include "progression/records/AdsData.h"
#include "progression/records/BackendDefinitions.h"
#include "progression/records/CalendarDataDefinition.h"
#include "progression/records/InventoryDefinition.h"
#include "progression/records/PlayerStatisticDefinitions.h"
#include "progression/records/RecordDate.h"
#include "progression/records/idle/GameConstraintsDefinitions.h"
#include "progression/timed/InAppProduct.h"

namespace Orvel::Network {
namespace {

/// Reads a document and writes it again; nothing when it does not read.
template <class Record> std::optional<std::string> Rewrite(std::string_view text) {
    // An empty optional never equals an expected text, so a document that does not read fails the
    // comparison in the test instead of dereferencing a record that is not there.
    const auto record = Record::Deserialize(text);
    return record ? std::optional<std::string>(Record::ToJson(*record)) : std::nullopt;
}

// One row of the round-trip table. The record type is erased into a std::function, which lets rows
// of unrelated types share one array. `text` is both the input and the expected output.
struct Layout {
    const char* record;
    std::function<std::optional<std::string>(std::string_view)> rewrite;
    const char* text;
};

// Each document as the game writes it: compact, members in their order, big integers and moments as text.
const Layout LAYOUTS[] = {
    {"inventory", Rewrite<InventoryDefinition>,
     R"({"currenciesDef":{"currencies":[{"uid":1,"amount":"125","lifetime_amount":"300","max_amount":")"
     R"(1000000000000000000000000000000000000000000"}]},"bonusActions":{"items":[{"uid":21,"equipped":false,)"
     R"("amount":3}]},"chainUpgrades":{"items":[{"uid":1002,"equipped":true,"amount":1}]}})"},
    {"inventory with nulls", Rewrite<InventoryDefinition>,
     R"({"currenciesDef":{"currencies":null},"bonusActions":null,"chainUpgrades":{"items":[]}})"},
    {"statistics", Rewrite<PlayerStatisticDefinitions>,
     R"({"statistics":[{"statistic":1,"value":"0","lifetime_value":")"
     R"(123456789012345678901234567890123456789012345678901234567890"},{"statistic":4,"value":"-3",)"
     R"("lifetime_value":"7"}]})"},
    {"progress", Rewrite<GameProgressDefinitions>,
     R"({"uprogress":[{"gameid":1,"progress":1,"total_score":0,"level_progress":[{"level":1,"unlocked":true,)"
     R"("score":40,"stars":2},{"level":2,"unlocked":true,"score":0,"stars":0}]},{"gameid":2,"progress":0,)"
     R"("total_score":0,"level_progress":null}],"last_gameid":2})"},
    {"achievements", Rewrite<AchievementDefinitions>,
     R"({"achievements":[{"achi":6,"date":"03/10/2026 12:00:00","tier":700,"claimed":1},{"achi":10,)"
     R"("date":null,"tier":0,"claimed":0}]})"},
    {"calendar", Rewrite<CalendarDataDefinition>, R"({"last_opened":"2026-03-10T12:00:00.5Z","days_opened":4})"},
    {"calendar never opened", Rewrite<CalendarDataDefinition>,
     R"({"last_opened":"0001-01-01T00:00:00Z","days_opened":0})"},
    {"advert count", Rewrite<AdsData>, R"({"adscount":12})"},
    {"highscores", Rewrite<GameHighscoresDefinition>, R"({"highscores":[{"Id":7,"game":1,"user":"Zoë","score":990}]})"},
    {"scores", Rewrite<GameScoresDefinition>, R"({"uscore":[{"score":5,"game":3}]})"},
    {"backend profile", Rewrite<PlayerProfileDefinition>,
     R"({"username":"mira","password":null,"inventory":{"currenciesDef":null,"bonusActions":null,)"
     R"("chainUpgrades":null},"games_progress":{"uprogress":[],"last_gameid":1},"achievements":null})"},
    {"constraints", Rewrite<GameConstraintsDefinitions>,
     R"({"aconstraints":[{"game_id":1,"constraints":[{"start_level":1,"end_level":5,"constraint_type":2,)"
     R"("required_amount":9}]}]})"},
    {"timed products", Rewrite<ZarnTools::InAppProductDefinitions>,
     R"({"products":[{"expiration_date":"9999-12-31T23:59:59.9999999Z","available_date":"2026-03-11T10:00:00Z",)"
     R"("total_score":"daily_gold","AvailabilityCooldown":"1.00:00:00"}]})"},
};

TEST(SavedRecords, HandWrittenDocumentsReadAndAreWrittenInTheSameLayout) {
    for (const Layout& layout : LAYOUTS) {
        // The optional equals the C string only when it holds a value with the same characters, so
        // a stray space or a reordered member in a row is enough to fail it.
        EXPECT_EQ(layout.rewrite(layout.text), layout.text) << layout.record;
    }
}

TEST(SavedRecords, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    // `future` holds an object with a list inside, so skipping an unknown member means passing
    // over a whole subtree, not just one value.
    const auto currency = CurrencyDefinition::Deserialize(R"({"uid":3,"future":{"x":[1,2]}})");
    ASSERT_TRUE(currency);
    EXPECT_EQ(currency->Uid, 3);
    EXPECT_FALSE(currency->Amount);
    EXPECT_EQ(AchievementDefinition::Deserialize(R"({"achi":6,"tier":3})")->Claimed, 0)
        << "documents written before the claimed tier was kept read it as 0";
    const auto calendar = CalendarDataDefinition::Deserialize(R"({"days_opened":2})");
    EXPECT_EQ(calendar->LastOpenedDate, RecordDate::MinValue());
    // The offset is applied while reading: 14:00 at +02:00 is held as 12:00 UTC.
    EXPECT_EQ(CalendarDataDefinition::Deserialize(R"({"last_opened":"2026-03-10T14:00:00+02:00"})")->LastOpenedDate,
              Engine::DateTime::FromParts(2026, 3, 10, 12));
    // 99999999999 is above 2147483647, so the read stops at that limit. Wrapping would give
    // 1215752191, which looks like ordinary progress and would go unnoticed.
    EXPECT_EQ(GameProgressDefinitions::Deserialize(R"({"uprogress":[{"gameid":1,"progress":99999999999}]})")
                  ->GameProgressDefs->front()
                  .Progress,
              2147483647)
        << "an integer beyond 32 bits is clamped, never wrapped";
}

TEST(SavedRecords, TextThatIsNoRecordReadsAsNone) {
    // Each text fails differently: nothing at all, a root that is no object, a document cut short,
    // a wrong kind at some depth, or a byte that is not UTF-8. One bad member refuses the whole
    // document, so a caller never gets a half-filled inventory. Null passes for a list or a nested
    // record, as the layout table shows, but not for a number such as `uid`.
    const char* texts[] = {
        "",
        "null",
        "[1,2]",
        R"({"currenciesDef":{"currencies":[{"uid":1,"amount":)",
        R"({"currenciesDef":5})",
        R"({"currenciesDef":{"currencies":{"uid":1}}})",
        R"({"currenciesDef":{"currencies":[{"uid":"1"}]}})",
        R"({"currenciesDef":{"currencies":[{"uid":1.5}]}})",
        R"({"currenciesDef":{"currencies":[{"uid":null}]}})",
        R"({"currenciesDef":{"currencies":[{"amount":125}]}})",
        R"({"bonusActions":{"items":[{"uid":1,"equipped":1}]}})",
        R"({"currenciesDef":{"currencies":[{"uid":1e400}]}})",
        "{\"currenciesDef\":{\"currencies\":[{\"amount\":\"\xff\"}]}}",
    };
    // An integer that is merely too large is clamped, as with the progress above; 1.5 has a
    // fraction and 1e400 does not fit a double, so both are refused.
    for (const char* text : texts) {
        EXPECT_FALSE(InventoryDefinition::Deserialize(text)) << text;
    }
    // The achievements carry slashed dates, but the calendar refuses that form.
    EXPECT_FALSE(CalendarDataDefinition::Deserialize(R"({"last_opened":"10/03/2026 12:00:00"})"));
    // A cooldown that is no time span fails the whole product list, not just its own product.
    EXPECT_FALSE(ZarnTools::InAppProductDefinitions::Deserialize(R"({"products":[{"AvailabilityCooldown":"a day"}]})"));
}

TEST(SavedRecords, SetUserItemsFormData) {
    // Builds `count` items with uids from 1, the first one equipped, and returns the text of the
    // resulting field. Each call also checks that there is exactly one field and that it is named
    // `data`.
    const auto form = [](int count) {
        UserItemsDefinition items;
        // Makes the list present but empty, which is what `form(0)` is about; without it
        // `push_back` would go through an empty optional.
        items.Items.emplace();
        for (int i = 0; i < count; ++i) {
            items.Items->push_back({i + 1, i == 0, 2});
        }
        const auto fields = items.ToNameValueCollection();
        EXPECT_EQ(fields.size(), 1u);
        EXPECT_EQ(fields.front().first, "data");
        return fields.front().second;
    };
    // The shape depends on the count: no items give an empty string and not `[]`, one gives a bare
    // object, three give an array. Whoever reads the field has to handle each shape.
    EXPECT_EQ(form(0), "");
    EXPECT_EQ(form(1), R"({"uid":1,"equipped":true,"amount":2})");
    EXPECT_EQ(form(3), R"([{"uid":1,"equipped":true,"amount":2},{"uid":2,"equipped":false,"amount":2},)"
                       R"({"uid":3,"equipped":false,"amount":2}])");
}

TEST(SavedRecords, MomentsHaveOneTextWhateverTheLocale) {
    // Each pair is checked both ways. A fraction loses its trailing zeros, so 500 milliseconds
    // become `.5`, and a zero fraction disappears. One tick is 100 nanoseconds, so the first tick
    // after the Unix epoch needs all seven digits.
    const struct {
        Engine::DateTime moment;
        const char* text;
    } cases[] = {
        {Engine::DateTime::FromParts(2026, 3, 10, 12), "2026-03-10T12:00:00Z"},
        {Engine::DateTime::FromParts(2026, 3, 10, 12, 0, 0, 500), "2026-03-10T12:00:00.5Z"},
        {Engine::DateTime::FromUnixTicks(1), "1970-01-01T00:00:00.0000001Z"},
        {RecordDate::MinValue(), "0001-01-01T00:00:00Z"},
        {RecordDate::MaxValue(), "9999-12-31T23:59:59.9999999Z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecordDate::ToText(c.moment), c.text);
        EXPECT_EQ(RecordDate::Parse(c.text), c.moment) << c.text;
    }
}

} // namespace
} // namespace Orvel::Network
