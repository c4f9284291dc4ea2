/*
 * Keeps the values as rows of an SQLite table, in a folder locked for as long as the object lives.
 * Read and Write open the database when they need it, and Open drops any earlier connection first.
 * SQLite's result codes go through Check, which throws an Error that says whether the file seems
 * damaged; callers use that to choose between RenameAside and carrying on.
 */
#include "engine/storage/save_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <optional>

namespace kv {
namespace {

namespace fs = std::filesystem;

constexpr int kReadWrite = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;

// Finalises the statement on every way out of a scope. When Write fails, this happens before its
// handler calls Close, which SQLite refuses while statements are open.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    // The explicit length keeps zero bytes inside a text. SQLite returns null for an empty one.
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

// Blobs have no matching kind and give nullopt, so ReadRows skips their rows.
std::optional<StoredValue> ColumnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_NULL:  // how SQLite keeps a float that is not a number
            return std::numeric_limits<float>::quiet_NaN();
        case SQLITE_TEXT: return ColumnText(row, column);
        default: return std::nullopt;
    }
}

int Bind(sqlite3_stmt* statement, int index, std::int32_t value) { return sqlite3_bind_int(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, float value) { return sqlite3_bind_double(statement, index, value); }
// SQLITE_STATIC means SQLite makes no copy: the string must stay unchanged until the statement has
// run.
int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    return sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

std::string FileUri(const fs::path& path) {
    std::string uri = "file:";
    for (const char c : path.string()) {
        // These characters have a meaning in a URI, so a `?` in a folder's name becomes %3F and
        // does not start the options.
        if (c == '%' || c == '?' || c == '#') {
            uri += fmt::format("%{:02X}", static_cast<int>(c));
        } else {
            uri += c;
        }
    }
    return uri;
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder) : m_path((folder / kFileName).lexically_normal()) {
    std::error_code ignored;  // a folder that cannot be made shows as an unwritable save
    fs::create_directories(folder, ignored);

    // The lock is on the folder itself, so that it also works where no file can be created.
    m_lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only a lock held elsewhere stops the game. When the folder cannot be opened or locked for
    // another reason, it goes on without a lock.
    if (m_lock >= 0 && flock(m_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the descriptor is closed by hand.
        close(m_lock);
        throw SaveInUse(fmt::format("another copy of the game is already running on {}", folder.string()));
    }
}

SaveFile::~SaveFile() {
    // The database goes first, so that no other copy gets the lock while it is still open.
    Close();
    if (m_lock >= 0) close(m_lock);
}

StoredValues SaveFile::Read() {
    std::error_code ignored;
    if (!fs::exists(m_path, ignored)) return {};
    try {
        Open("", kReadWrite);
        // The connection stays open for Write to reuse.
        return ReadRows();
    } catch (const Error& error) {
        if (error.damaged) throw;
    }
    // A database in WAL mode opens only where its journal can be written, unless it is declared frozen.
    Open("?immutable=1", SQLITE_OPEN_READONLY);
    StoredValues values = ReadRows();
    // This connection is read-only, so Write must open its own.
    Close();
    return values;
}

StoredValues SaveFile::ReadRows() {
    Statement tables;
    Check(sqlite3_prepare_v2(m_db, "SELECT 1 FROM sqlite_schema", -1, &tables.handle, nullptr));
    if (Check(sqlite3_step(tables.handle)) != SQLITE_ROW) return {};  // stopped before its first commit

    Statement rows;
    Check(sqlite3_prepare_v2(m_db, "SELECT key, value FROM saved", -1, &rows.handle, nullptr));
    StoredValues values;
    while (Check(sqlite3_step(rows.handle)) == SQLITE_ROW) {
        if (auto value = ColumnValue(rows.handle, 1)) values.emplace(ColumnText(rows.handle, 0), std::move(*value));
    }
    return values;
}

// Each key must be present in `values`; a missing one throws std::out_of_range, which the handler
// below does not catch.
void SaveFile::Write(const StoredValues& values, const std::set<std::string>& keys) {
    try {
        if (!m_db) Open("", kReadWrite);
        // Done once per connection, as Close resets the flag.
        if (!m_readyToWrite) {
            Execute(
                "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                "CREATE TABLE IF NOT EXISTS saved (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
            m_readyToWrite = true;
        }
        // Takes the write lock at the start instead of at the first insert.
        Execute("BEGIN IMMEDIATE");
        Statement insert;
        Check(sqlite3_prepare_v2(m_db, "INSERT OR REPLACE INTO saved VALUES (?, ?)", -1, &insert.handle, nullptr));
        for (const std::string& key : keys) {
            Check(Bind(insert.handle, 1, key));
            Check(std::visit([&](const auto& value) { return Bind(insert.handle, 2, value); }, values.at(key)));
            Check(sqlite3_step(insert.handle));
            // A statement that has run must be reset before it takes new values.
            sqlite3_reset(insert.handle);
        }
        Execute("COMMIT");
    } catch (const Error&) {
        Close();  // rolls back, and lets the next attempt find a disk that has recovered
        throw;
    }
}

fs::path SaveFile::RenameAside() {
    // Closing would otherwise fold the journal into the file that is being kept as it was found.
    if (m_db) sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Close();

    std::error_code error;
    fs::path aside;
    // The empty path forces a first round; then the number rises until a name is free: .damaged-1,
    // .damaged-2 and so on.
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", m_path.string(), number);
    }
    fs::rename(m_path, aside, error);
    if (error) throw Error(error.message(), false);
    // The journal can hold commits that are not yet in the main file, and SQLite finds it by name,
    // so it moves along. Either companion may be absent, so errors are ignored.
    for (const char* companion : {"-wal", "-shm"}) {
        fs::rename(m_path.string() + companion, aside.string() + companion, error);
    }
    return aside;
}

void SaveFile::Open(const char* options, int flags) {
    Close();
    Check(sqlite3_open_v2((FileUri(m_path) + options).c_str(), &m_db, flags | SQLITE_OPEN_URI, nullptr));
}

void SaveFile::Close() {
    sqlite3_close(m_db);
    m_db = nullptr;
    m_readyToWrite = false;
}

void SaveFile::Execute(const char* sql) { Check(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr)); }

int SaveFile::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // SQLITE_ERROR covers a readable database without the expected table or columns, which is
    // treated as damaged.
    throw Error(sqlite3_errmsg(m_db), result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR);
}

}  // namespace kv
