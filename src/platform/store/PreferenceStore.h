#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// The player's preferences: text and integer values under text keys.
///
/// Changes are visible to reads at once and reach lasting storage only at Save, all of them in one step.
/// Integers and texts are distinct kinds: a read of the other kind answers as if the key were absent
/// (GetString of an integer gives nothing, GetInt of a text gives the fallback), while HasKey still says yes.
/// A Set of either kind replaces whatever the key held before.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual std::optional<std::string> GetString(std::string_view key) const = 0;
    virtual std::int64_t GetInt(std::string_view key, std::int64_t fallback) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, std::int64_t value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    /// Writes every pending change as one whole; on failure nothing is written, the failure is logged,
    /// and the changes stay pending for a later Save.
    virtual bool Save() = 0;
    virtual bool HasPendingChanges() const = 0;

    /// Every key held now, pending changes included, in ascending order.
    virtual std::vector<std::string> Keys() const = 0;
};

} // namespace Platform
