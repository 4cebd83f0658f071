/*
 * Keeps preferences in two maps, one with the current values and one with a copy made at the last
 * save. Reads and writes use only the current map, and Save replaces the copy as a whole, so a
 * test can compare the two to see whether a change has reached storage. Nothing is written to
 * disk.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/store/PreferenceStore.h"

namespace ToolkitTests {

/// A preference store in memory that tells what reached "storage" (the last save) apart from pending changes.
class TestPreferenceStore final : public Platform::PreferenceStore {
public:
    using Value = std::variant<std::string, std::int64_t>;
    using Values = std::map<std::string, Value, std::less<>>;

    std::optional<std::string> GetString(std::string_view key) const override {
        const auto it = m_Values.find(key);
        // A value of the other type counts as absent: a key set with SetInt gives no text here,
        // and GetInt likewise returns its fallback for a text.
        if (it == m_Values.end() || !std::holds_alternative<std::string>(it->second)) {
            return std::nullopt;
        }
        return std::get<std::string>(it->second);
    }
    std::int64_t GetInt(std::string_view key, std::int64_t fallback) const override {
        const auto it = m_Values.find(key);
        if (it == m_Values.end() || !std::holds_alternative<std::int64_t>(it->second)) {
            return fallback;
        }
        return std::get<std::int64_t>(it->second);
    }
    void SetString(std::string_view key, std::string_view value) override {
        // Replaces any earlier value, even one of the other type.
        m_Values[std::string(key)] = std::string(value);
    }
    void SetInt(std::string_view key, std::int64_t value) override { m_Values[std::string(key)] = value; }
    bool HasKey(std::string_view key) const override { return m_Values.find(key) != m_Values.end(); }
    void DeleteKey(std::string_view key) override {
        // The lookup takes the view directly through the map's transparent comparator, and an
        // absent key is left as a silent no-op.
        if (const auto it = m_Values.find(key); it != m_Values.end()) {
            m_Values.erase(it);
        }
    }
    bool Save() override {
        // Copying the whole map also carries deletions over. The counter rises even when nothing
        // has changed.
        m_Saved = m_Values;
        ++m_SaveCount;
        return true;
    }
    // Compares contents, so a value that is changed and then set back is no longer pending.
    bool HasPendingChanges() const override { return m_Values != m_Saved; }
    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& [key, value] : m_Values) {
            keys.push_back(key);
        }
        return keys;
    }

    /// What the last save left in storage.
    const Values& Saved() const { return m_Saved; }
    int SaveCount() const { return m_SaveCount; }

private:
    Values m_Values;
    Values m_Saved;
    int m_SaveCount = 0;
};

} // namespace ToolkitTests
