/*
 * Moves whole files to and from strings in binary mode, so that line endings pass unchanged;
 * writing first creates the parent folders.
 */
#include "LevelFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Orvel {

bool ReadTextFile(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    std::ostringstream buffer;
    // An empty file gives empty text and still returns true.
    buffer << file.rdbuf();
    text = buffer.str();
    return true;
}

bool WriteTextFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    return static_cast<bool>(file);
}

} // namespace Orvel
