/*
 * Finds shipped files by trying each root folder in the order it was added, so the first root that
 * holds a relative path hides the same path in later ones. ForProgram sets that order up by
 * walking from the program's folder towards the file system root.
 */
#include "engine/data/AssetPaths.h"

#include <fstream>
#include <sstream>

namespace Engine {

void AssetPaths::AddRoot(std::filesystem::path root) {
    m_Roots.push_back(std::move(root));
}

std::optional<std::filesystem::path> AssetPaths::Resolve(std::string_view relative) const {
    for (const auto& root : m_Roots) {
        std::filesystem::path candidate = root / std::filesystem::path(std::string(relative));
        std::error_code error;
        // The error_code overload returns false for a path it cannot query instead of throwing,
        // and the search goes on.
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> AssetPaths::ReadText(std::string_view relative) const {
    const auto file = Resolve(relative);
    if (!file) {
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

AssetPaths AssetPaths::ForProgram(const std::filesystem::path& programFolder) {
    AssetPaths paths;
    // A program in build/ (or build/<preset>/, or build/tests/) finds the tree's assets above it.
    for (std::filesystem::path folder = programFolder; !folder.empty(); folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "assets") && std::filesystem::exists(folder / "CMakeLists.txt")) {
            paths.AddRoot(folder / "assets");
            break;
        }
        // The file system root is its own parent, so the walk would never end without this test.
        if (folder == folder.parent_path()) {
            break;
        }
    }
    for (std::filesystem::path folder = programFolder; !folder.empty(); folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "generated")) {
            // Added second, so a source asset wins over a generated file.
            paths.AddRoot(folder / "generated");
            break;
        }
        if (folder == folder.parent_path()) {
            break;
        }
    }
    return paths;
}

} // namespace Engine
