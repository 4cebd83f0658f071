#pragma once

#include <functional>
#include <map>
#include <variant>

#include "platform/store/PreferenceStore.h"

namespace Platform {

using PreferenceValue = std::variant<std::int64_t, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// A preference store that answers every read from memory; a backend says only how a save is written.
class CachedPreferenceStore : public PreferenceStore {
public:
    /// A key mapped to its new value, or to nothing when it was deleted.
    using Changes = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

    std::optional<std::string> GetString(std::string_view key) const override;
    std::int64_t GetInt(std::string_view key, std::int64_t fallback) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, std::int64_t value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    bool Save() override;
    bool HasPendingChanges() const override { return !m_Pending.empty(); }
    std::vector<std::string> Keys() const override;

protected:
    /// Writes the changes as one whole, or nothing; a failure is logged by the backend.
    virtual bool WriteChanges(const Changes& changes) = 0;

    /// Replaces what is held with what lasting storage holds, with nothing pending.
    void LoadValues(PreferenceValues values);

private:
    void Set(std::string_view key, PreferenceValue value);

    PreferenceValues m_Values;
    Changes m_Pending;
};

} // namespace Platform
