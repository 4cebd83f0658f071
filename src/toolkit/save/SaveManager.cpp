/*
 * Routes saved values to one preference store through a lazily created facade. Every operation
 * fetches the store through `Store`, which reports a missing one once, so callers get defaults
 * instead of a failure. Text and mute states are saved at once, while booleans and deletions wait
 * for a later save. The static reset destroys the facade together with its store pointer, so
 * `SetStore` must be called again afterwards.
 */
#include "toolkit/save/SaveManager.h"

#include <memory>

#include "platform/log/Log.h"
#include "platform/store/PreferenceStore.h"
#include "toolkit/core/Statics.h"

namespace ZarnTools {
namespace SaveManagerState {

std::unique_ptr<SaveManager>& Instance() {
    static std::unique_ptr<SaveManager> instance;
    return instance;
}

// After this, references obtained from `Get` are dangling; callers should fetch the facade anew
// rather than keep it.
void Reset() {
    Instance().reset();
}

constexpr int TRUE_VALUE = 1;
constexpr int FALSE_VALUE = 0;

} // namespace SaveManagerState

SaveManager& SaveManager::Get() {
    auto& instance = SaveManagerState::Instance();
    if (!instance) {
        instance = std::make_unique<SaveManager>();
        // Registered with each creation, so a facade created after a reset is torn down by the
        // next one too.
        RegisterStaticReset(&SaveManagerState::Reset);
    }
    return *instance;
}

// The pointer is borrowed and never deleted here. The reported flag is mutable because const
// readers such as `LoadString` also pass through this method.
Platform::PreferenceStore* SaveManager::Store() const {
    if (m_Store == nullptr) {
        // A wiring fault of the program, not of the player's data: said once.
        if (!m_ReportedNoStore) {
            m_ReportedNoStore = true;
            Log::Error("SaveManager has no preference store: nothing is kept");
        }
    }
    return m_Store;
}

void SaveManager::SaveString(std::string_view key, std::string_view value) {
    if (auto* store = Store()) {
        store->SetString(key, value);
        // This save also carries out earlier changes that were still waiting, such as those of
        // `SaveBool` and `DeleteKey`.
        store->Save();
    }
}

std::string SaveManager::LoadString(std::string_view key) const {
    if (auto* store = Store()) {
        // An absent key and a stored empty text look the same to the caller; `IsKeyExist` tells
        // them apart.
        return store->GetString(key).value_or(std::string());
    }
    return {};
}

bool SaveManager::IsKeyExist(std::string_view key) const {
    auto* store = Store();
    return store != nullptr && store->HasKey(key);
}

void SaveManager::DeleteKey(std::string_view key) {
    auto* store = Store();
    if (store != nullptr && !key.empty() && store->HasKey(key)) {
        store->DeleteKey(key);
    }
}

void SaveManager::SaveBool(std::string_view key, bool value) {
    if (auto* store = Store()) {
        store->SetInt(key, value ? SaveManagerState::TRUE_VALUE : SaveManagerState::FALSE_VALUE);
    }
}

bool SaveManager::LoadBool(std::string_view key) const {
    auto* store = Store();
    return store != nullptr && store->GetInt(key, SaveManagerState::FALSE_VALUE) == SaveManagerState::TRUE_VALUE;
}

void SaveManager::SetMuteState(std::string_view key, bool isMuted) {
    if (auto* store = Store()) {
        store->SetInt(key, isMuted ? SaveManagerState::TRUE_VALUE : SaveManagerState::FALSE_VALUE);
        store->Save();
    }
}

int SaveManager::LoadMuteState(std::string_view key) {
    auto* store = Store();
    if (store == nullptr) {
        return SaveManagerState::FALSE_VALUE;
    }
    // The first read writes the default, which is why the mute loaders are not const: afterwards
    // the key exists in storage.
    if (!store->HasKey(key)) {
        store->SetInt(key, SaveManagerState::FALSE_VALUE);
        store->Save();
        return SaveManagerState::FALSE_VALUE;
    }
    // The integer is returned as stored, not reduced to 0 or 1: a stored 5 comes back as 5,
    // whereas `LoadBool` would call it false.
    return static_cast<int>(store->GetInt(key, SaveManagerState::FALSE_VALUE));
}

void SaveManager::SetSoundState(bool isMuted) {
    SetMuteState(SOUND_STATE_KEY, isMuted);
}
void SaveManager::SetMusicState(bool isMuted) {
    SetMuteState(MUSIC_STATE_KEY, isMuted);
}
int SaveManager::LoadSoundState() {
    return LoadMuteState(SOUND_STATE_KEY);
}
int SaveManager::LoadMusicState() {
    return LoadMuteState(MUSIC_STATE_KEY);
}

} // namespace ZarnTools
