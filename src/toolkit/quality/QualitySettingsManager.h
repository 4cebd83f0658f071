#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvel {

/// The player's choice among the named quality levels, kept by index in the preference store. The choice is
/// only recorded: no rendering setting depends on it.
class QualitySettingsManager {
public:
    static constexpr std::string_view QUALITY_SETTINGS_KEY = "QUALITY_SETTINGS_KEY";

    struct QualityLevelData {
        std::string alias;
        bool isEnabled = false;
        std::string qualitySettingsFileKey;
    };

    /// Builds the levels and selects the stored one (the last when none is stored), writing its index back.
    void Initialize();
    /// Stores the index (the last level's in place of one out of range) and selects that level.
    void SetQualityLevel(int quality, bool retryAttemptAllowed);
    /// Selects the first level of that exact alias; none, with an error line, when no level has it.
    void SetQualityLevel(std::string_view qualityKey);
    std::vector<std::string> GetQualityKeys() const;
    /// The current level's index, or the last index when there is none.
    int GetCurrentQualityLevel() const;
    const QualityLevelData* CurrentQualityLevel() const;

private:
    std::vector<QualityLevelData> m_QualityLevelData;
    std::optional<std::size_t> m_CurrentQualityLevel;
};

} // namespace Orvel
