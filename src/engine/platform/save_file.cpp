#include "engine/platform/save_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <limits>

#include <fmt/format.h>

namespace zv {
namespace {

/// The value of `Number` nearest to a wider one; a not-a-number stays one.
template <class Number, class Wide>
Number Nearest(Wide value) {
    using Limits = std::numeric_limits<Number>;
    return static_cast<Number>(std::clamp<Wide>(value, Limits::lowest(), Limits::max()));
}

/// A file's name as a database address, with the options given.
std::string AddressOf(const std::string& path, const char* options) {
    std::string address = "file:";
    for (const char letter : path) {
        const bool isPlain = std::isalnum(static_cast<unsigned char>(letter)) || std::strchr("-._~/", letter);
        address += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return address + options;
}

/// Only what the system names as want of room: a full disk, a quota or a limit on the size of files. A write that
/// fails for any other cause, such as a failing disk, is not. SQLite does not always keep the system's error of a
/// failed write to its log, which is still in `errno` just after the call.
bool IsFull(sqlite3* database, int code, int lastErrno) {
    if (code == SQLITE_FULL) return true;
    if (code != SQLITE_IOERR && code != SQLITE_CANTOPEN) return false;
    const int kept = sqlite3_system_errno(database);
    const int cause = kept != 0 ? kept : lastErrno;
    return cause == ENOSPC || cause == EDQUOT || cause == EFBIG;
}

void Check(sqlite3* database, int code) {
    const int lastErrno = errno;
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
    // Our statements are fixed, so a plain error means that the file holds some other table under our name.
    throw SaveError(sqlite3_errmsg(database), code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR,
                    IsFull(database, code & 0xff, lastErrno));
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;

    void Bind(int index, int value) { Check(database_, sqlite3_bind_int(statement_, index, value)); }
    void Bind(int index, float value) { Check(database_, sqlite3_bind_double(statement_, index, value)); }
    void Bind(int index, const std::string& value) {
        Check(database_,
              sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    bool NextRow() {
        const int code = sqlite3_step(statement_);
        Check(database_, code);
        return code == SQLITE_ROW;
    }

    void Run() {
        NextRow();
        sqlite3_reset(statement_);
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
    }

    std::optional<Preferences::Value> Value(int column) const {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER: return Nearest<int>(sqlite3_column_int64(statement_, column));
            case SQLITE_FLOAT: return Nearest<float>(sqlite3_column_double(statement_, column));
            case SQLITE_TEXT: return Text(column);
            default: return std::nullopt;
        }
    }

private:
    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

/// Rolls back unless it is committed.
class Transaction {
public:
    explicit Transaction(sqlite3* database) : database_(database) { Execute(database, "BEGIN IMMEDIATE"); }
    ~Transaction() {
        if (!sqlite3_get_autocommit(database_)) sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;

    void Commit() { Execute(database_, "COMMIT"); }

private:
    sqlite3* database_;
};

}  // namespace

SaveFile::SaveFile(const std::string& path) : SaveFile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {}

SaveFile::SaveFile(const std::string& name, int flags) : database_(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    database_.reset(database);
    Check(database, code);
    Statement check(database, "PRAGMA quick_check(1)");
    if (check.NextRow() && check.Text(0) != "ok") throw SaveError(check.Text(0), true);
}

// Reading a file that keeps a write-ahead log needs a shared index beside it, which a folder that cannot be written may
// not hold; the file alone, as an unchanging one, is read in that case.
SaveFile SaveFile::ForReading(const std::string& path) {
    constexpr int kFlags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    try {
        return SaveFile(AddressOf(path, "?mode=ro"), kFlags);
    } catch (const SaveError& error) {
        if (error.damaged) throw;
        return SaveFile(AddressOf(path, "?immutable=1"), kFlags);
    }
}

void SaveFile::PrepareToWrite() {
    // Commits go to the write-ahead log without waiting for the disk; only `Sync` waits, outside play.
    Execute(database_.get(),
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0;"
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

SaveFile::Values SaveFile::ReadAll() {
    Values values;
    Statement table(database_.get(), "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'preferences'");
    if (!table.NextRow()) return values;
    for (Statement rows(database_.get(), "SELECT key, value FROM preferences"); rows.NextRow();) {
        if (auto value = rows.Value(1)) values.emplace(rows.Text(0), std::move(*value));
    }
    return values;
}

void SaveFile::Commit(const Values& values, const Keys& changed) {
    Transaction transaction(database_.get());
    Statement store(database_.get(), "INSERT OR REPLACE INTO preferences VALUES (?1, ?2)");
    Statement erase(database_.get(), "DELETE FROM preferences WHERE key = ?1");
    for (const std::string& key : changed) {
        const auto found = values.find(key);
        Statement& statement = found == values.end() ? erase : store;
        statement.Bind(1, key);
        if (found != values.end()) std::visit([&](const auto& value) { statement.Bind(2, value); }, found->second);
        statement.Run();
    }
    transaction.Commit();
}

void SaveFile::Sync() {
    Execute(database_.get(), "PRAGMA wal_checkpoint(TRUNCATE)");
}

}  // namespace zv
