/*
 * Applies a change set to the in-memory m_Saved map, testing for the simulated failure first so
 * that a refused save alters neither that map nor the save count.
 */
#include "platform/store/MemoryPreferenceStore.h"

#include "platform/log/Log.h"

namespace Platform {

bool MemoryPreferenceStore::WriteChanges(const Changes& changes) {
    if (m_SavesFail) {
        Log::Error("Could not save the preferences: the store refuses writes");
        return false;
    }
    for (const auto& [key, value] : changes) {
        if (value) {
            m_Saved.insert_or_assign(key, *value);
        } else {
            m_Saved.erase(key);
        }
    }
    ++m_SaveCount;
    return true;
}

} // namespace Platform
