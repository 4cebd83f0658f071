/*
 * The constructor checks the file, loads its rows into the cache and prepares the two statements
 * that later saves reuse. A file judged damaged is renamed aside and opening is tried once more;
 * if the store still cannot be opened, the database is closed and the cache works on in memory. A
 * save writes its changes inside one transaction, which is rolled back on failure.
 */
#include "platform/store/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <cstdlib>
#include <system_error>

#include "platform/log/Log.h"

namespace Platform {
namespace PreferenceSqlite {

constexpr int BUSY_TIMEOUT_MS = 1000;
constexpr int MAX_SET_ASIDE_NAMES = 1000;
constexpr std::string_view COMPANION_SUFFIXES[] = {"-wal", "-shm"};

// The value column has no declared type, so SQLite converts nothing on the way in: the integer 5
// and the text "5" come back as the kinds they were stored as, which LoadAll relies on.
constexpr const char* SCHEMA = "CREATE TABLE IF NOT EXISTS preferences ("
                               "key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";
constexpr const char* HAS_TABLE = "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'preferences'";
constexpr const char* SELECT_ALL = "SELECT key, value FROM preferences";
constexpr const char* UPSERT = "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
                               "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* DELETE = "DELETE FROM preferences WHERE key = ?1";

/// Codes that say the file itself is no store of ours, as opposed to the disk or the system failing.
bool MeansDamaged(int code) {
    // Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and
    // 779 & 0xff gives 11, SQLITE_CORRUPT.
    int primary = code & 0xff;
    // SQLITE_ERROR is included because preparing SELECT_ALL fails with it when an existing
    // preferences table lacks one of the expected columns.
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
}

/// Runs one statement and gives the first column of its first row, if any.
int QueryText(sqlite3* db, const char* sql, std::string& firstValue) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    if (code != SQLITE_OK) {
        return code;
    }
    code = sqlite3_step(raw);
    if (code == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        firstValue = text ? text : "";
        code = SQLITE_OK;
    } else if (code == SQLITE_DONE) {
        // A statement that yields no row is a success too, and leaves firstValue as it was.
        code = SQLITE_OK;
    }
    int finalCode = sqlite3_finalize(raw);
    return code != SQLITE_OK ? code : finalCode;
}

int LoadAll(sqlite3* db, PreferenceValues& values) {
    sqlite3_stmt* select = nullptr;
    int code = sqlite3_prepare_v2(db, SELECT_ALL, -1, &select, nullptr);
    if (code != SQLITE_OK) {
        return code;
    }
    while ((code = sqlite3_step(select)) == SQLITE_ROW) {
        // The explicit byte count keeps a text with a zero byte inside it whole.
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        switch (sqlite3_column_type(select, 1)) {
        case SQLITE_INTEGER:
            values.emplace(std::move(key), static_cast<std::int64_t>(sqlite3_column_int64(select, 1)));
            break;
        case SQLITE_TEXT:
            values.emplace(std::move(key), std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)),
                                                       static_cast<std::size_t>(sqlite3_column_bytes(select, 1))));
            break;
        default:
            // Reals and blobs have no counterpart in PreferenceValue. Such a row stays in the
            // file, and a save replaces it only if its key is set.
            Log::Warning("A preference of unknown kind under {} is ignored", key);
            break;
        }
    }
    sqlite3_finalize(select);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    result += std::string(suffix);
    return result;
}

std::optional<std::filesystem::path> FreeSetAsideName(const std::filesystem::path& file) {
    for (int attempt = 1; attempt <= MAX_SET_ASIDE_NAMES; ++attempt) {
        // For preferences.sqlite the first attempt gives preferences.sqlite.damaged and the second
        // preferences.sqlite.damaged-2, so files set aside earlier are kept.
        std::string suffix = attempt == 1 ? ".damaged" : fmt::format(".damaged-{}", attempt);
        std::filesystem::path candidate = WithSuffix(file, suffix);
        std::error_code error;
        // symlink_status does not follow links, so a dangling link also counts as a name in use.
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, error))) {
            return candidate;
        }
    }
    return std::nullopt;
}

} // namespace PreferenceSqlite

void SqlitePreferenceStore::DbCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void SqlitePreferenceStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file, std::int64_t maxFileBytes)
    : m_File(std::move(file)), m_MaxFileBytes(maxFileBytes) {
    std::string problem;
    OpenResult result = TryOpen(problem);
    if (result == OpenResult::Damaged) {
        SetAside(problem);
        // m_SetAside is filled only when the rename worked; without that, a second try would meet
        // the same damaged file.
        result = m_SetAside ? TryOpen(problem) : OpenResult::Unavailable;
    }
    if (result != OpenResult::Ready) {
        Close();
        Log::Error("Could not open the preference store {}: {}; preferences will not be kept", m_File.string(),
                   problem);
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    Close();
}

void SqlitePreferenceStore::Close() {
    // The statements belong to the connection, so they are finalized before it is closed.
    m_Upsert.reset();
    m_Delete.reset();
    m_Db.reset();
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::TryOpen(std::string& problem) {
    using namespace PreferenceSqlite;
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(m_File.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands out a handle even when opening fails, and it must still be closed, so
    // m_Db takes it before the code is looked at.
    m_Db.reset(raw);
    if (code != SQLITE_OK) {
        problem = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
        Close();
        return OpenResult::Unavailable;
    }
    sqlite3* db = m_Db.get();
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    auto fail = [&](int failedCode) {
        // The message belongs to the connection and has to be copied before Close.
        problem = sqlite3_errmsg(db);
        Close();
        return MeansDamaged(failedCode) ? OpenResult::Damaged : OpenResult::Unavailable;
    };

    // Everything is read and checked before anything is written, so that a file set aside stays as it was found.
    std::string answer;
    if ((code = QueryText(db, "PRAGMA quick_check", answer)) != SQLITE_OK) {
        return fail(code);
    }
    // quick_check reports damage as rows of text, not as an error code; a sound file gives the
    // single row "ok", and otherwise the first finding becomes the problem text.
    if (answer != "ok") {
        problem = answer;
        Close();
        return OpenResult::Damaged;
    }
    // Rows gather in a local map and reach the cache only through LoadValues at the end, so an
    // attempt that fails halfway leaves the cache as it was.
    PreferenceValues values;
    if ((code = QueryText(db, HAS_TABLE, answer)) != SQLITE_OK) {
        return fail(code);
    }
    // A new, empty file has no table yet and answers "0". Selecting from it would fail with
    // SQLITE_ERROR, which MeansDamaged would take for a damaged file.
    if (answer != "0" && (code = LoadAll(db, values)) != SQLITE_OK) {
        return fail(code);
    }

    if ((code = QueryText(db, "PRAGMA journal_mode = WAL", answer)) != SQLITE_OK) {
        return fail(code);
    }
    if (answer != "wal") {
        Log::Warning("The preference store {} runs in journal mode {} instead of WAL", m_File.string(), answer);
    }
    std::string pageSize;
    if ((code = QueryText(db, "PRAGMA page_size", pageSize)) != SQLITE_OK) {
        return fail(code);
    }
    // The default limit of 67108864 bytes with pages of 4096 gives 16384 pages. The inner max
    // prevents a division by zero when the page size does not parse, and the outer one keeps the
    // limit at one page or more.
    std::int64_t maxPages = std::max<std::int64_t>(1, m_MaxFileBytes / std::max(1LL, std::atoll(pageSize.c_str())));
    // The page limit is set before the schema runs, so it already applies when the table is
    // created.
    for (const std::string& setting : {std::string("PRAGMA synchronous = FULL"),
                                       fmt::format("PRAGMA max_page_count = {}", maxPages), std::string(SCHEMA)}) {
        if ((code = QueryText(db, setting.c_str(), answer)) != SQLITE_OK) {
            return fail(code);
        }
    }

    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    code = sqlite3_prepare_v2(db, UPSERT, -1, &upsert, nullptr);
    m_Upsert.reset(upsert);
    if (code == SQLITE_OK) {
        code = sqlite3_prepare_v2(db, DELETE, -1, &remove, nullptr);
        m_Delete.reset(remove);
    }
    if (code != SQLITE_OK) {
        return fail(code);
    }
    LoadValues(std::move(values));
    return OpenResult::Ready;
}

void SqlitePreferenceStore::SetAside(const std::string& problem) {
    using namespace PreferenceSqlite;
    std::optional<std::filesystem::path> aside = FreeSetAsideName(m_File);
    std::error_code error;
    if (aside) {
        // TryOpen closes the database before it reports damage, so this object has no connection
        // open on the file being renamed.
        std::filesystem::rename(m_File, *aside, error);
    }
    if (!aside || error) {
        Log::Error("The preference store {} is damaged ({}) and could not be set aside: {}", m_File.string(), problem,
                   aside ? error.message() : "no free name");
        return;
    }
    for (std::string_view suffix : COMPANION_SUFFIXES) {
        std::error_code ignored;
        // SQLite finds these companions by name, so they follow the main file; a -wal left behind
        // would sit beside the fresh store, and the damaged one would lose any commits still held
        // there. They are often absent, hence the ignored error.
        std::filesystem::rename(WithSuffix(m_File, suffix), WithSuffix(*aside, suffix), ignored);
    }
    m_SetAside = aside;
    Log::Warning("The preference store {} is damaged ({}); it was set aside as {} and the game starts with fresh "
                 "preferences",
                 m_File.string(), problem, aside->string());
}

bool SqlitePreferenceStore::WriteChanges(const Changes& changes) {
    if (!m_Db) {
        Log::Error("Could not save the preferences: the store {} is not open", m_File.string());
        return false;
    }
    if (WriteChangesInTransaction(changes)) {
        return true;
    }
    // Read first, because the resets and the rollback below can replace the connection's last
    // error.
    std::string message = sqlite3_errmsg(m_Db.get());
    sqlite3_reset(m_Upsert.get());
    sqlite3_reset(m_Delete.get());
    // Autocommit is off only while a transaction is open. After a failed BEGIN, or when SQLite has
    // already rolled back by itself, as it may on a full disk, there is nothing left to undo.
    if (!sqlite3_get_autocommit(m_Db.get())) {
        sqlite3_exec(m_Db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Log::Error("Could not save the preferences to {}: {}; the changes stay pending", m_File.string(), message);
    return false;
}

bool SqlitePreferenceStore::WriteChangesInTransaction(const Changes& changes) {
    sqlite3* db = m_Db.get();
    // IMMEDIATE takes the write lock at the start, so another writer is met here, after a wait of
    // up to BUSY_TIMEOUT_MS, and not halfway through the changes.
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return false;
    }
    for (const auto& [key, value] : changes) {
        sqlite3_stmt* statement = value ? m_Upsert.get() : m_Delete.get();
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        // SQLITE_STATIC makes SQLite use the caller's bytes without copying them; they live in
        // changes, which outlasts the step below.
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        // A deletion has no value, so both tests give null and only the key is bound; DELETE has
        // no second parameter.
        if (const auto* number = value ? std::get_if<std::int64_t>(&*value) : nullptr) {
            sqlite3_bind_int64(statement, 2, *number);
        } else if (const auto* text = value ? std::get_if<std::string>(&*value) : nullptr) {
            sqlite3_bind_text(statement, 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
        }
        if (sqlite3_step(statement) != SQLITE_DONE) {
            return false;
        }
        sqlite3_reset(statement);
    }
    return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace Platform
