#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Platform {
class PreferenceStore;
}

namespace ZarnTools {

/// Keys of the integer statistics cache of `SaveManager`, which nothing uses.
struct StatEnums {
    static constexpr std::string_view SCORE = "score";
    static constexpr std::string_view UPGRADES = "upgrades";
    static constexpr std::array<std::string_view, 2> keyStrings{SCORE, UPGRADES};
};

/// The one door to the device's preference store. Each persistent manager keeps its state as one text under a
/// key of its own: `SaveString` writes it to storage at once, `LoadString` reads it (empty when absent).
class SaveManager {
public:
    static constexpr std::string_view SOUND_STATE_KEY = "soundState";
    static constexpr std::string_view MUSIC_STATE_KEY = "musicState";
    static constexpr std::string_view USER_PREFS = "userPrefs";

    /// The facade, created on first use; `Get` and `Instance` are the same.
    static SaveManager& Get();
    static SaveManager& Instance() { return Get(); }

    /// The store behind the facade, given by whoever starts the game. Without one nothing is kept.
    void SetStore(Platform::PreferenceStore* store) { m_Store = store; }
    Platform::PreferenceStore* GetStore() const { return m_Store; }

    void SaveString(std::string_view key, std::string_view value);
    std::string LoadString(std::string_view key) const;
    bool IsKeyExist(std::string_view key) const;
    /// Deletes a present, non-empty key; the deletion reaches storage with the next save.
    void DeleteKey(std::string_view key);
    /// Stores 1 or 0; reaches storage with the next save.
    void SaveBool(std::string_view key, bool value);
    /// True only when the key holds the integer 1.
    bool LoadBool(std::string_view key) const;

    void SetSoundState(bool isMuted);
    void SetMusicState(bool isMuted);
    /// Non-zero means muted; an absent key is stored as 0 and saved.
    int LoadSoundState();
    int LoadMusicState();

    // The integer statistics cache: present, and used by nothing.
    void Init();
    void LoadSavedValues();
    void LoadDefaultValues();
    void Save();
    void SetSavedStatValue(std::string_view key, int value);
    int GetSavedStatValue(std::string_view key) const;
    static int HammingWeight(std::uint32_t value);
    void SetUserPrefs(std::string_view prefs);
    std::string LoadUserPrefs() const;
    void EreaseData();

private:
    void SetMuteState(std::string_view key, bool isMuted);
    int LoadMuteState(std::string_view key);
    Platform::PreferenceStore* Store() const;

    Platform::PreferenceStore* m_Store = nullptr;
    std::map<std::string, int, std::less<>> m_SavedData;
    bool m_Initialized = false;
    mutable bool m_ReportedNoStore = false;
};

} // namespace ZarnTools
