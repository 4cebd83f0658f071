/*
 * Turns language files into key-to-text tables and writes such tables back out. Reading goes from
 * the whole text to lines, from lines to cells, and then the header row decides which column
 * supplies the texts. Keys are lower-cased on import, in the same way as the manager lower-cases
 * them for lookup, so both sides must keep using the same function. A bad row is logged and
 * skipped, while a missing header or language column leaves the table unchanged.
 */
#include "toolkit/localization/TsvImporter.h"

#include <fstream>

#include "platform/log/Log.h"

namespace Orvel {
namespace TsvFormat {

constexpr std::array<std::string_view, 7> EXPORT_HEADER{"key", "en_us", "pl_pl", "de_de", "ru_ru", "es_es", "pt_pt"};
constexpr std::string_view EXPORT_KEYS_LANGUAGE = "en_us";

// The returned views point into the given text, which must outlive them. A line break at the end
// adds no empty last line, but an empty line in the middle is kept.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            lines.push_back(text.substr(start, i - start));
            // CR LF counts as one break; without this step the LF would add an empty line after
            // each row.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    if (start < text.size()) {
        lines.push_back(text.substr(start));
    }
    return lines;
}

// Gives at least one cell, even for an empty line, which is why ImportFile may read the first cell
// unchecked. Empty cells keep their place: "k", TAB, TAB, "v" gives "k", "" and "v".
std::vector<std::string> SplitCells(std::string_view line, char separator) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(separator, start);
        cells.emplace_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return cells;
        }
        start = end + 1;
    }
}

} // namespace TsvFormat

std::string LocalizationKeyLower(std::string_view key) {
    std::string lower(key);
    // Works byte by byte on A to Z and ignores the locale, so the bytes of UTF-8 letters outside
    // ASCII pass unchanged.
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

std::vector<std::vector<std::string>> TSVImporter::ImportFile(const TextAsset& asset) {
    std::vector<std::vector<std::string>> rows;
    for (std::string_view line : TsvFormat::SplitLines(asset.text)) {
        std::vector<std::string> cells = TsvFormat::SplitCells(line, SEPARATOR);
        if (!cells.front().empty()) {
            rows.push_back(std::move(cells));
        }
    }
    return rows;
}

void TSVImporter::LocalizationImporter(const TextAsset& asset, LanguageTable& languageDict,
                                       std::string_view languageCode) {
    const auto rows = ImportFile(asset);
    if (rows.empty()) {
        Log::Error("Loading localization file : {} error : missing header !", asset.name);
        return;
    }
    const auto& header = rows.front();
    std::size_t column = 0;
    bool hasColumn = false;
    // The search runs to the end of the header, so the last column wins if a code appears twice.
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i] == languageCode) {
            column = i;
            hasColumn = true;
        }
    }
    if (!hasColumn) {
        Log::Error("Loading localization file : {} error : missing language {}", asset.name, languageCode);
        return;
    }
    for (std::size_t row = 1; row < rows.size(); ++row) {
        const auto& cells = rows[row];
        // A row may be shorter than the header. With the language in column 2, a row of two cells
        // has no text for it and is skipped, whereas a present but empty cell is stored as empty
        // text.
        if (cells.size() <= column) {
            Log::Error("Missing localization for key : {} for {}", cells.front(), languageCode);
            continue;
        }
        std::string key = LocalizationKeyLower(cells.front());
        if (key.find(' ') != std::string::npos) {
            Log::Warning("Space found in {} key. on line :{} in file : {}", key, row, asset.name);
            continue;
        }
        // Assignment replaces a text already in the table, which lets later rows and files
        // override earlier ones.
        languageDict[std::move(key)] = cells[column];
    }
}

bool TSVImporter::ExportFile(const std::filesystem::path& path, std::string_view filename,
                             const LanguageTable& currentLanguageDict) {
    // Binary mode keeps each line break a single LF on every platform. A file that cannot be
    // opened makes the writes do nothing and the result false.
    std::ofstream out(path / std::filesystem::path(std::string(filename)), std::ios::binary);
    for (const auto& [key, text] : currentLanguageDict) {
        out << key << SEPARATOR << text << '\n';
    }
    return static_cast<bool>(out);
}

bool TSVImporter::ExportAllToFile(const std::filesystem::path& path, std::string_view filename,
                                  const std::map<std::string, LanguageTable, std::less<>>& database) {
    std::ofstream out(path / std::filesystem::path(std::string(filename)), std::ios::binary);
    for (std::size_t i = 0; i < TsvFormat::EXPORT_HEADER.size(); ++i) {
        out << (i > 0 ? "\t" : "") << TsvFormat::EXPORT_HEADER[i];
    }
    out << '\n';
    // The en_us table decides which rows are written: a key found only in another language is left
    // out, and without an en_us table the file holds just the header.
    const auto keys = database.find(TsvFormat::EXPORT_KEYS_LANGUAGE);
    if (keys != database.end()) {
        for (const auto& entry : keys->second) {
            out << entry.first << SEPARATOR;
            // Starts at 1 because header cell 0 is the key column, already written.
            for (std::size_t i = 1; i < TsvFormat::EXPORT_HEADER.size(); ++i) {
                const auto table = database.find(TsvFormat::EXPORT_HEADER[i]);
                if (table != database.end()) {
                    if (const auto text = table->second.find(entry.first); text != table->second.end()) {
                        out << text->second;
                    }
                }
                // Written even when the language lacks the key, so that the texts after it stay
                // under their own header.
                out << SEPARATOR;
            }
            out << '\n';
        }
    }
    return static_cast<bool>(out);
}

void SSVImporter::Load(const TextAsset& asset, LanguageTable& currentLanguageDict, char separator) {
    for (std::string_view line : TsvFormat::SplitLines(asset.text)) {
        const std::size_t at = line.find(separator);
        // Lines without a separator or with an empty key are ignored. Only the first separator
        // splits: with '=', "Title=a=b" stores "a=b" under "title".
        if (at == std::string_view::npos || at == 0) {
            continue;
        }
        currentLanguageDict[LocalizationKeyLower(line.substr(0, at))] = std::string(line.substr(at + 1));
    }
}

} // namespace Orvel
