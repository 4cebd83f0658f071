#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Where the shipped data lives: the asset folders, searched in order (sources first, then generated files).
class AssetPaths {
public:
    void AddRoot(std::filesystem::path root);
    const std::vector<std::filesystem::path>& Roots() const { return m_Roots; }

    /// The file of a relative asset path, or nothing when no root holds it.
    std::optional<std::filesystem::path> Resolve(std::string_view relative) const;
    bool Exists(std::string_view relative) const { return Resolve(relative).has_value(); }
    /// The whole text of an asset file; nothing when it is missing or unreadable.
    std::optional<std::string> ReadText(std::string_view relative) const;

    /// The folders of the game next to a program in build/: ../assets and ./generated.
    static AssetPaths ForProgram(const std::filesystem::path& programFolder);

private:
    std::vector<std::filesystem::path> m_Roots;
};

} // namespace Engine
