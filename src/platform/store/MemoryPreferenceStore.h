#pragma once

#include "platform/store/CachedPreferenceStore.h"

namespace Platform {

/// A preference store that keeps nothing beyond the process, for tests; it can be told to fail its saves.
class MemoryPreferenceStore final : public CachedPreferenceStore {
public:
    MemoryPreferenceStore() = default;
    explicit MemoryPreferenceStore(PreferenceValues values) : m_Saved(values) { LoadValues(std::move(values)); }

    /// While set, every save fails as a full disk would.
    void SetSavesFail(bool fail) { m_SavesFail = fail; }
    int SaveCount() const { return m_SaveCount; }

    /// What a successful save would have left on disk.
    const PreferenceValues& Saved() const { return m_Saved; }

protected:
    bool WriteChanges(const Changes& changes) override;

private:
    PreferenceValues m_Saved;
    bool m_SavesFail = false;
    int m_SaveCount = 0;
};

} // namespace Platform
