/*
 * Connects Load to the save store, fetching a key's text and copying an unreadable one aside.
 */
#include "progression/records/StoredDocument.h"

#include "platform/log/Log.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel {

std::string StoredDocument::Read(std::string_view key) {
    return ZarnTools::SaveManager::Get().LoadString(key);
}

void StoredDocument::SetAside(std::string_view key, std::string_view text) {
    // Repeated failures of one key share this single side key.
    ZarnTools::SaveManager::Get().SaveString(SideKey(key), text);
    Log::Error("The stored \"{}\" could not be read; it was kept as \"{}\" and starts fresh", key, SideKey(key));
}

} // namespace Orvel
