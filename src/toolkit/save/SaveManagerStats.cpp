/*
 * Holds integer statistics in an in-memory map that is filled from the preference store and
 * written back only by `Save`. `Init` loads it once, and setters and getters then touch the map
 * alone. Erasing clears both the map and the stored keys and lets `Init` load again.
 */
#include <bit>

#include "platform/store/PreferenceStore.h"
#include "toolkit/save/SaveManager.h"

// The integer statistics cache of the save facade. Nothing in the game calls it; it is kept whole.
namespace ZarnTools {

void SaveManager::Init() {
    if (!m_Initialized) {
        LoadSavedValues();
        m_Initialized = true;
    }
}

// If at least one known key is stored, all known keys are read, with 0 for a missing one: a stored
// score of 12 without upgrades gives 12 and 0. Cached values not yet saved are overwritten.
void SaveManager::LoadSavedValues() {
    auto* store = Store();
    bool anySaved = false;
    for (std::string_view key : StatEnums::keyStrings) {
        anySaved = anySaved || (store != nullptr && store->HasKey(key));
    }
    if (!anySaved) {
        LoadDefaultValues();
        return;
    }
    for (std::string_view key : StatEnums::keyStrings) {
        // `store` cannot be null here, because `anySaved` becomes true only through a store that
        // has a key.
        m_SavedData[std::string(key)] = static_cast<int>(store->GetInt(key, 0));
    }
}

void SaveManager::LoadDefaultValues() {
    for (std::string_view key : StatEnums::keyStrings) {
        m_SavedData[std::string(key)] = 0;
    }
}

void SaveManager::Save() {
    if (auto* store = Store()) {
        for (const auto& [key, value] : m_SavedData) {
            store->SetInt(key, value);
        }
        store->Save();
    }
}

void SaveManager::SetSavedStatValue(std::string_view key, int value) {
    m_SavedData[std::string(key)] = value;
}

// An unknown key reads as 0 and, unlike with the map's `operator[]`, adds no entry that `Save`
// would then write.
int SaveManager::GetSavedStatValue(std::string_view key) const {
    const auto it = m_SavedData.find(key);
    return it != m_SavedData.end() ? it->second : 0;
}

int SaveManager::HammingWeight(std::uint32_t value) {
    // Counts the bits that are set: 13 is binary 1101 and gives 3.
    return std::popcount(value);
}

void SaveManager::SetUserPrefs(std::string_view prefs) {
    SaveString(USER_PREFS, prefs);
}

std::string SaveManager::LoadUserPrefs() const {
    return LoadString(USER_PREFS);
}

void SaveManager::EreaseData() {
    for (std::string_view key : StatEnums::keyStrings) {
        DeleteKey(key);
    }
    DeleteKey(USER_PREFS);
    m_SavedData.clear();
    m_Initialized = false;
    if (auto* store = Store()) {
        // `DeleteKey` does not save by itself, so this single save makes all the deletions above
        // permanent.
        store->Save();
    }
}

} // namespace ZarnTools
