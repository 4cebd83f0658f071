#pragma once

#include <filesystem>
#include <memory>

#include "platform/store/CachedPreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

/// The preference store of a profile: one SQLite file, written in WAL mode so that a save is whole or absent.
///
/// A file that is not a readable store is renamed aside (never deleted) and the store starts empty.
/// A file that cannot be opened at all leaves the store working in memory, with every save failing.
class SqlitePreferenceStore final : public CachedPreferenceStore {
public:
    static constexpr std::string_view FILE_NAME = "preferences.sqlite";
    /// Far beyond what preferences need; a store that grows past it fails its saves instead of filling the disk.
    static constexpr std::int64_t DEFAULT_MAX_FILE_BYTES = std::int64_t{64} << 20;

    explicit SqlitePreferenceStore(std::filesystem::path file, std::int64_t maxFileBytes = DEFAULT_MAX_FILE_BYTES);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    const std::filesystem::path& File() const { return m_File; }
    bool IsOpen() const { return m_Db != nullptr; }
    /// Where a damaged file found at opening was moved to.
    const std::optional<std::filesystem::path>& SetAsideFile() const { return m_SetAside; }

protected:
    bool WriteChanges(const Changes& changes) override;

private:
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
    enum class OpenResult { Ready, Damaged, Unavailable };

    OpenResult TryOpen(std::string& problem);
    void SetAside(const std::string& problem);
    bool WriteChangesInTransaction(const Changes& changes);
    void Close();

    std::filesystem::path m_File;
    std::int64_t m_MaxFileBytes;
    std::optional<std::filesystem::path> m_SetAside;
    std::unique_ptr<sqlite3, DbCloser> m_Db;
    Statement m_Upsert;
    Statement m_Delete;
};

} // namespace Platform
