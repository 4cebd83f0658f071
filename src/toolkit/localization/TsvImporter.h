#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Orvel {

/// A language file as read from the assets: its name (for messages) and its whole text.
struct TextAsset {
    std::string name;
    std::string text;
};

/// One language's texts by lower-case key.
using LanguageTable = std::map<std::string, std::string, std::less<>>;

/// Reads and writes the tab-separated language files: a header row of "key" and language codes, then one row per
/// key with a cell per language. Cells are taken as they stand; rows whose first cell is empty are skipped.
class TSVImporter {
public:
    static constexpr char SEPARATOR = '\t';

    /// The rows of a file, split at LF, CR or CR LF and then at every TAB, without the skipped rows.
    static std::vector<std::vector<std::string>> ImportFile(const TextAsset& asset);
    /// Fills a table with the column of one language code, later rows and files winning.
    static void LocalizationImporter(const TextAsset& asset, LanguageTable& languageDict,
                                     std::string_view languageCode);

    /// Editor tools: one table as key, TAB, text lines; all tables as one file with the standard header.
    static bool ExportFile(const std::filesystem::path& path, std::string_view filename,
                           const LanguageTable& currentLanguageDict);
    static bool ExportAllToFile(const std::filesystem::path& path, std::string_view filename,
                                const std::map<std::string, LanguageTable, std::less<>>& database);
};

/// A reader of two-cell lines split at a given character; present and unused.
class SSVImporter {
public:
    static void Load(const TextAsset& asset, LanguageTable& currentLanguageDict, char separator);
};

/// Lower case of the ASCII letters, as keys are stored.
std::string LocalizationKeyLower(std::string_view key);

} // namespace Orvel
