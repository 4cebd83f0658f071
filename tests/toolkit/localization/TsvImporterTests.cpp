/*
 * Tests the import and export of tab-separated text tables. The importer splits a file into rows,
 * finds the requested language in the header row and fills a key-to-text table from that column.
 * Problems in a file are logged and the affected row or file is skipped, so the tests check both
 * the table and the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/log/Log.h"
#include "toolkit/localization/TsvImporter.h"

namespace ToolkitTests {

using Orvel::LanguageTable;
using Orvel::TextAsset;
using Orvel::TSVImporter;

TEST(TsvImporter, LineEndsAndEmptyFirstCellsAreHandledAlike) {
    // The same content with the three kinds of line end. Blank lines and the row with an empty
    // first cell are dropped, which leaves the header, A and B: three rows, with B at index 2.
    const std::vector<std::string> texts{
        "key\ten_us\nA\tOne\n\n\tskipped\nB\tTwo",
        "key\ten_us\r\nA\tOne\r\n\r\n\tskipped\r\nB\tTwo\r\n",
        "key\ten_us\rA\tOne\r\r\tskipped\rB\tTwo",
    };
    for (const std::string& text : texts) {
        const auto rows = TSVImporter::ImportFile({"file", text});
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[2], (std::vector<std::string>{"B", "Two"}));
    }
}

TEST(TsvImporter, FillsOneLanguageColumnWithLaterRowsWinning) {
    // Keys are stored in lower case, so "Title" and "title" are one entry and the later "Hej"
    // replaces "Czesc".
    const TextAsset asset{"Interface.tsv", "key\ten_us\tpl_pl\n"
                                           "Title\tHello\tCzesc\n"
                                           "title\tHi\tHej\n"
                                           "bad key\tNo\tNie\n"
                                           "short\tOnly english\n"
                                           "braces\t{0} of {1} {\tx\n"};
    LanguageTable table;
    Log::Capture capture;
    TSVImporter::LocalizationImporter(asset, table, "pl_pl");
    EXPECT_EQ(table.at("title"), "Hej");
    EXPECT_FALSE(table.contains("bad key"));
    EXPECT_TRUE(capture.Contains("Space found in bad key key. on line :3 in file : Interface.tsv"));
    EXPECT_TRUE(capture.Contains("Missing localization for key : short for pl_pl"));
    // Only "title" and "braces" remain: the key with a space and the row without a Polish cell are
    // both left out.
    EXPECT_EQ(table.size(), 2u);
}

TEST(TsvImporter, FileWithoutHeaderOrColumnAddsNothing) {
    struct Case {
        std::string text;
        std::string error;
    };
    // Blank lines are dropped before the header is looked for, so the first text has no header at
    // all. The second has one, but without a de_de column.
    const std::vector<Case> cases{
        {"\n\n", "Loading localization file : f error : missing header !"},
        {"key\ten_us\nA\tOne\n", "Loading localization file : f error : missing language de_de"},
    };
    for (const Case& c : cases) {
        LanguageTable table;
        Log::Capture capture;
        TSVImporter::LocalizationImporter({"f", c.text}, table, "de_de");
        EXPECT_TRUE(table.empty());
        EXPECT_TRUE(capture.Contains(c.error)) << capture.Text();
    }
}

TEST(TsvImporter, ExportedDatabaseReadsBack) {
    // "quit" exists only in English, so the export has to gather its keys from all languages and
    // not from one table.
    const std::map<std::string, LanguageTable, std::less<>> database{
        {"en_us", {{"play", "Play"}, {"quit", "Quit"}}},
        {"pl_pl", {{"play", "Graj"}}},
    };
    const auto folder = std::filesystem::temp_directory_path();
    ASSERT_TRUE(TSVImporter::ExportAllToFile(folder, "orvel_export_test.tsv", database));
    std::ifstream in(folder / "orvel_export_test.tsv");
    std::ostringstream text;
    text << in.rdbuf();
    std::filesystem::remove(folder / "orvel_export_test.tsv");
    LanguageTable polish;
    TSVImporter::LocalizationImporter({"export", text.str()}, polish, "pl_pl");
    EXPECT_EQ(polish.at("play"), "Graj");
    // at() would throw for an absent key, so this also shows that the row was imported and not
    // skipped as missing.
    EXPECT_EQ(polish.at("quit"), "") << "a missing text is written as an empty cell";
}

} // namespace ToolkitTests
