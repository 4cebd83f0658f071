/*
 * Keeps the selected quality level as an index into a fixed table and mirrors that index in the
 * preference store owned by the save facade. `Initialize` builds the table, then passes the stored
 * or default index to the integer `SetQualityLevel`, which bounds and stores it and hands the
 * level's alias to the text overload. Only the text overload marks a level as current, so
 * `Initialize` has to run before any selection can succeed.
 */
#include "toolkit/quality/QualitySettingsManager.h"

#include "platform/log/Log.h"
#include "platform/store/PreferenceStore.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel {
namespace QualityLevels {
constexpr int ABSENT = -1;
}

void QualitySettingsManager::Initialize() {
    m_QualityLevelData = {
        {"DISABLED", false, ""},
        {"BEST_PERFORMANCE", true, "BEST_PERFORMANCE"},
        {"BEST_QUALITY", true, "BEST_QUALITY"},
    };
    Platform::PreferenceStore* store = ZarnTools::SaveManager::Get().GetStore();
    int stored = store != nullptr ? static_cast<int>(store->GetInt(QUALITY_SETTINGS_KEY, QualityLevels::ABSENT))
                                  : QualityLevels::ABSENT;
    if (stored == QualityLevels::ABSENT) {
        // With nothing stored the last entry is taken, here index 2, BEST_QUALITY; the order of
        // the table therefore decides the default.
        stored = static_cast<int>(m_QualityLevelData.size()) - 1;
    }
    SetQualityLevel(stored, false);
}

void QualitySettingsManager::SetQualityLevel(int quality, bool /*retryAttemptAllowed*/) {
    const int count = static_cast<int>(m_QualityLevelData.size());
    if (quality < 0 || quality >= count) {
        // With three levels, both 7 and -4 become 2. With an empty table the result is -1, which
        // is also `ABSENT`, so the next `Initialize` treats it as no choice.
        quality = count - 1;
    }
    // Written without an explicit save: it reaches storage with the next save of any key.
    if (Platform::PreferenceStore* store = ZarnTools::SaveManager::Get().GetStore()) {
        store->SetInt(QUALITY_SETTINGS_KEY, quality);
    }
    if (quality < 0) {
        m_CurrentQualityLevel.reset();
        return;
    }
    SetQualityLevel(m_QualityLevelData[static_cast<std::size_t>(quality)].alias);
}

void QualitySettingsManager::SetQualityLevel(std::string_view qualityKey) {
    for (std::size_t i = 0; i < m_QualityLevelData.size(); ++i) {
        // Aliases must stay unique: the integer overload also selects through this search, and a
        // duplicate would resolve to the earlier entry.
        if (m_QualityLevelData[i].alias == qualityKey) {
            m_CurrentQualityLevel = i;
            return;
        }
    }
    m_CurrentQualityLevel.reset();
    Log::Error("Unable to set quality level for key {}", qualityKey);
}

std::vector<std::string> QualitySettingsManager::GetQualityKeys() const {
    std::vector<std::string> keys;
    keys.reserve(m_QualityLevelData.size());
    for (const auto& level : m_QualityLevelData) {
        keys.push_back(level.alias);
    }
    return keys;
}

int QualitySettingsManager::GetCurrentQualityLevel() const {
    return m_CurrentQualityLevel ? static_cast<int>(*m_CurrentQualityLevel)
                                 : static_cast<int>(m_QualityLevelData.size()) - 1;
}

const QualitySettingsManager::QualityLevelData* QualitySettingsManager::CurrentQualityLevel() const {
    // The pointer refers into the level table, so it must not be kept across another `Initialize`,
    // which refills that table.
    return m_CurrentQualityLevel ? &m_QualityLevelData[*m_CurrentQualityLevel] : nullptr;
}

} // namespace Orvel
