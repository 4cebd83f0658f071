/*
 * Reads are answered from m_Values, while m_Pending gathers what has changed since the last
 * successful Save. Setters and DeleteKey update both maps together, and Save hands m_Pending to
 * the backend's WriteChanges, emptying it only on success. LoadValues replaces the first map and
 * empties the second, so a backend calls it with what it has read from storage.
 */
#include "platform/store/CachedPreferenceStore.h"

namespace Platform {

std::optional<std::string> CachedPreferenceStore::GetString(std::string_view key) const {
    auto found = m_Values.find(key);
    if (found == m_Values.end()) {
        return std::nullopt;
    }
    if (const auto* text = std::get_if<std::string>(&found->second)) {
        return *text;
    }
    return std::nullopt;
}

std::int64_t CachedPreferenceStore::GetInt(std::string_view key, std::int64_t fallback) const {
    auto found = m_Values.find(key);
    if (found == m_Values.end()) {
        return fallback;
    }
    if (const auto* number = std::get_if<std::int64_t>(&found->second)) {
        return *number;
    }
    return fallback;
}

void CachedPreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void CachedPreferenceStore::SetInt(std::string_view key, std::int64_t value) {
    Set(key, value);
}

bool CachedPreferenceStore::HasKey(std::string_view key) const {
    return m_Values.find(key) != m_Values.end();
}

void CachedPreferenceStore::DeleteKey(std::string_view key) {
    auto found = m_Values.find(key);
    if (found == m_Values.end()) {
        return;
    }
    m_Values.erase(found);
    // The empty optional tells the backend to erase the key. It replaces any pending value, so a
    // set followed by a delete leaves a single deletion.
    m_Pending.insert_or_assign(std::string(key), std::nullopt);
}

bool CachedPreferenceStore::Save() {
    if (m_Pending.empty()) {
        return true;
    }
    if (!WriteChanges(m_Pending)) {
        return false;
    }
    m_Pending.clear();
    return true;
}

std::vector<std::string> CachedPreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(m_Values.size());
    for (const auto& entry : m_Values) {
        keys.push_back(entry.first);
    }
    return keys;
}

void CachedPreferenceStore::LoadValues(PreferenceValues values) {
    m_Values = std::move(values);
    m_Pending.clear();
}

void CachedPreferenceStore::Set(std::string_view key, PreferenceValue value) {
    auto found = m_Values.find(key);
    // Variant equality compares the kind too: text "5" over the integer 5 is a change, while 5
    // over 5 leaves nothing pending.
    if (found != m_Values.end() && found->second == value) {
        return;
    }
    // Copied here and moved only on the next line; the other order would queue a moved-from value.
    m_Pending.insert_or_assign(std::string(key), value);
    m_Values.insert_or_assign(std::string(key), std::move(value));
}

} // namespace Platform
