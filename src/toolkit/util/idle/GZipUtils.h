#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace Orvel::GZipUtils {

/// The UTF-8 bytes of a text, gzip-compressed.
std::vector<std::uint8_t> Zip(std::string_view text);
/// Writes a compressed copy of a file next to it with ".gz" appended; failures go to the log.
void TestGzipFile(const std::filesystem::path& path);
/// Writes the text to a new file and then appends it, so a new file holds it twice.
void TestSaveToFile(const std::filesystem::path& filepath, std::string_view content);

} // namespace Orvel::GZipUtils
