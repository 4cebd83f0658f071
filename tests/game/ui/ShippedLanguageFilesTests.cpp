/*
 * Checks the game's real localization tables against each other, the key list in the code, the two
 * game fonts and the style that loads them. The helpers read the table files from the assets
 * folder, import one language through the importer and collect the placeholders of a text, and the
 * tests build on them. Structure is checked on the raw rows first, where a ragged line or a
 * repeated key can still be seen, and only then on the imported tables. The last test reads the
 * style file as plain text and searches it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "platform/log/Log.h"
#include "toolkit/localization/Language.h"
#include "toolkit/localization/TsvImporter.h"
#include "ui/texts/InterfaceLocalizationKeys.h"

namespace ToolkitTests {
namespace ShippedTexts {

using Orvel::LanguageTable;
using Orvel::TextAsset;
using Orvel::TSVImporter;

/// Every language file the game ships, in name order.
std::vector<TextAsset> ReadLanguageFiles() {
    // A missing folder makes directory_iterator throw, so the calling test fails instead of
    // passing over nothing.
    const auto folder = std::filesystem::path(ORVEL_TEST_DATA) / ".." / ".." / "assets" / "Localization";
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".tsv") {
            paths.push_back(entry.path());
        }
    }
    // A directory is listed in no promised order; sorting gives the same import order and the same
    // first failure on each machine.
    std::sort(paths.begin(), paths.end());
    std::vector<TextAsset> files;
    for (const auto& path : paths) {
        // Binary mode keeps line ends as they are stored, so the importer gets the file's own
        // bytes on each platform.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files.push_back({path.filename().string(), text.str()});
    }
    return files;
}

/// One language's table from all files, as the manager fills it; any message of the importer fails the test.
LanguageTable LoadLanguage(const std::vector<TextAsset>& files, std::string_view code) {
    LanguageTable table;
    Log::Capture capture;
    for (const TextAsset& file : files) {
        TSVImporter::LocalizationImporter(file, table, code);
    }
    // EXPECT, because ASSERT cannot be used in a function that returns a value; the table goes
    // back to the caller even after a failure.
    EXPECT_EQ(capture.Count(Log::Level::Warning) + capture.Count(Log::Level::Error), 0) << capture.Text();
    return table;
}

// Collects each {…} group with its repeats but without its order, since a translation may move
// placeholders but not drop one. "{0} of {1}, {0}" gives {0}, {0}, {1}; a translation "{1}: {0}"
// has one {0} too few and differs. Braces cannot nest in a match, so "{{0}}" yields "{0}".
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{[^{}]*\})");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

} // namespace ShippedTexts

TEST(ShippedLanguageFiles, EveryLanguageHasEveryKeyWithTheEnglishPlaceholders) {
    const auto files = ShippedTexts::ReadLanguageFiles();
    ASSERT_FALSE(files.empty());
    const std::vector<std::string> header{"key", "en_us", "pl_pl", "de_de", "ru_ru", "es_es", "pt_pt"};
    // Shared by all files, so a key that appears in two different files counts as a duplicate too.
    std::set<std::string> keys;
    for (const auto& file : files) {
        const auto rows = Orvel::TSVImporter::ImportFile(file);
        ASSERT_FALSE(rows.empty()) << file.name;
        EXPECT_EQ(rows[0], header) << file.name;
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const std::string& key = rows[i][0];
            EXPECT_EQ(rows[i].size(), header.size()) << "a TAB too many or a cell too few: " << key;
            EXPECT_EQ(key, Orvel::LocalizationKeyLower(key)) << file.name;
            EXPECT_TRUE(keys.insert(key).second) << "duplicate key " << key << " in " << file.name;
        }
    }
    // Goes one way only: each key the code names must be in the files, but the files may hold keys
    // that this list lacks.
    for (std::string_view key : Orvel::InterfaceLocalizationKeys::ALL) {
        EXPECT_TRUE(keys.contains(std::string(key))) << key;
    }

    const auto english = ShippedTexts::LoadLanguage(files, Orvel::Language::en_us);
    for (std::string_view code : Orvel::Language::AvailableLanguagesList) {
        const auto table = ShippedTexts::LoadLanguage(files, code);
        // The keys are unique across the files, so a language that loses one on import ends up
        // with a smaller table.
        EXPECT_EQ(table.size(), keys.size()) << code;
        for (const auto& [key, text] : table) {
            // An empty text and one of only spaces and tabs both give npos here.
            EXPECT_NE(text.find_first_not_of(" \t"), std::string::npos) << code << " " << key << " is blank";
            EXPECT_EQ(text.find('"'), std::string::npos) << code << " " << key;
            EXPECT_EQ(ShippedTexts::Placeholders(text), ShippedTexts::Placeholders(english.at(key)))
                << code << " " << key << ": " << text;
        }
    }
}

TEST(ShippedLanguageFiles, PolishAndRussianTextsHaveGlyphsInBothGameFonts) {
    const auto files = ShippedTexts::ReadLanguageFiles();
    const Engine::FontLocator locator;
    const std::vector<std::shared_ptr<Engine::Font>> fonts{locator.LoadFont("Vollkorn"), locator.LoadFont("Lato")};
    for (const auto& font : fonts) {
        ASSERT_NE(font, nullptr);
        ASSERT_TRUE(font->HasStyle(Engine::FontStyle::Bold)) << font->Name();
    }
    for (std::string_view code : {Orvel::Language::pl_pl, Orvel::Language::ru_ru}) {
        for (const auto& [key, text] : ShippedTexts::LoadLanguage(files, code)) {
            // The loop has no step of its own: DecodeUtf8 moves pos past the bytes it read. A
            // Polish "ż" takes two bytes and gives one codepoint.
            for (std::size_t pos = 0; pos < text.size();) {
                const char32_t codepoint = Engine::DecodeUtf8(text, pos);
                ASSERT_NE(codepoint, Engine::REPLACEMENT_CHARACTER) << code << " " << key << ": not UTF-8";
                for (const auto& font : fonts) {
                    for (const auto style : {Engine::FontStyle::Regular, Engine::FontStyle::Bold}) {
                        EXPECT_TRUE(font->Face(style).HasGlyph(codepoint))
                            << font->Face(style).Name() << " lacks U+" << std::hex << static_cast<unsigned>(codepoint)
                            << std::dec << " in " << code << " " << key;
                    }
                }
            }
        }
    }
}

} // namespace ToolkitTests

namespace ToolkitTests {
namespace ShippedTexts {

/// Scenes load the language files through one shared style; a file that it does not name is never shown.
TEST(ShippedLanguageFiles, TheSharedStyleLoadsEveryFile) {
    const auto assets = std::filesystem::path(ORVEL_TEST_DATA) / ".." / ".." / "assets";
    std::ifstream in(assets / "Styles" / "Shared.xml");
    std::ostringstream text;
    text << in.rdbuf();
    const std::string styles = text.str();
    // The delimiter "re" is needed because the pattern itself contains )" and would end a plain
    // raw string there. Only white space may stand between the two tags.
    static const std::regex list(R"re(<Style name="Languages">\s*<LocalizationManager LanguageAssets="([^"]*)")re");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(styles, match, list));
    // Semicolons at both ends let the first and last entries match like the middle ones, and only
    // whole entries match: "Localization/a.tsv" is not found inside "OldLocalization/a.tsv".
    const std::string listed = ";" + match[1].str() + ";";
    for (const TextAsset& file : ReadLanguageFiles()) {
        EXPECT_NE(listed.find(";Localization/" + file.name + ";"), std::string::npos) << file.name;
    }
}

} // namespace ShippedTexts
} // namespace ToolkitTests
