/*
 * Keeps preferences in one SQLite table of names and values. read() opens a connection of its own,
 * tests the file and copies the table out. write() keeps one connection from call to call and
 * commits the changed names through it; when there is no file, create() first builds a full one
 * under a draft name and renames it. The file and its "-wal" journal belong together, so code that
 * moves or replaces one must deal with the other.
 */
#include "engine/prefs/save_file.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <limits>
#include <ranges>

namespace qv {
namespace fs = std::filesystem;
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Holds the latest commits until they are folded into the main file.
fs::path journalOf(const fs::path& file) {
    return file.string() + "-wal";
}

// A link is not followed, so a dangling one still counts as there. So does a path that cannot be
// examined, since only absence gives not_found; write() then does not build a new file over it.
bool isThere(const fs::path& file) {
    std::error_code ignored;
    return fs::symlink_status(file, ignored).type() != fs::file_type::not_found;
}

void moveFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) throw SaveFileError(error.message());
}

/// Every byte is escaped, so that nothing in a folder's name can read as an option.
std::string uriOf(const fs::path& file, std::string_view options) {
    std::string uri = "file:";
    for (const unsigned char byte : file.string()) uri += fmt::format("%{:02x}", byte);
    return fmt::format("{}?{}", uri, options);
}

std::string textAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

PrefValue valueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: {
            const double value = sqlite3_column_double(row, column);
            return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : NAN;
        }
        case SQLITE_NULL: return NAN;  // SQLite's way of storing one.
        default: return textAt(row, column);
    }
}

void bindValue(sqlite3_stmt* statement, int place, const PrefValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        sqlite3_bind_text(statement, place, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    else if (const auto* number = std::get_if<float>(&value))
        sqlite3_bind_double(statement, place, *number);
    else
        sqlite3_bind_int(statement, place, std::get<int>(value));
}

}  // namespace

class SaveFile::Connection {
public:
    Connection(const fs::path& file, int flags, std::string_view options = "") {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(uriOf(file, options).c_str(), &opened, flags | SQLITE_OPEN_URI, nullptr);
        // SQLite usually hands over a handle even when opening fails. Owning it before the check
        // lets check() read its message and lets the throw close it.
        database_.reset(opened);
        check(result);
        // One game has the file to itself, which spares the shared-memory file that a full disk has no room for.
        execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = FULL");
    }

    void execute(const char* sql) { check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr)); }

    // Statements must go before their connection, as sqlite3_close refuses while one is
    // unfinalized. Callers therefore declare them after it.
    Statement prepare(const char* sql) {
        sqlite3_stmt* prepared = nullptr;
        check(sqlite3_prepare_v2(database_.get(), sql, -1, &prepared, nullptr));
        return {prepared, sqlite3_finalize};
    }

    /// True when there is a row to read.
    bool step(const Statement& statement) { return check(sqlite3_step(statement.get())) == SQLITE_ROW; }

    // Runs as one transaction. With the names a and b, and values holding only a, a is replaced
    // and b is deleted. A throw before COMMIT leaves the transaction open, so the caller must drop
    // the connection to roll back.
    void commit(const PrefValues& values, auto&& names) {
        const Statement put = prepare("REPLACE INTO prefs VALUES (?, ?)");
        const Statement erase = prepare("DELETE FROM prefs WHERE name = ?");
        execute("BEGIN");
        for (const std::string& name : names) {
            const auto entry = values.find(name);
            const Statement& statement = entry == values.end() ? erase : put;
            bindValue(statement.get(), 1, name);
            if (entry != values.end()) bindValue(statement.get(), 2, entry->second);
            step(statement);
            // A stepped statement takes no new bindings until it is reset.
            sqlite3_reset(statement.get());
        }
        execute("COMMIT");
    }

private:
    int check(int result) {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
            throw SaveFileError(sqlite3_errmsg(database_.get()));
        return result;
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database_{nullptr, sqlite3_close};
};

SaveFile::SaveFile(fs::path file) : file_(std::move(file)) {}

SaveFile::~SaveFile() = default;

PrefValues SaveFile::read() const {
    if (!isThere(file_)) return {};
    // SQLite would take an empty file for a new one, and delete its journal.
    if (std::error_code error; fs::is_empty(file_, error)) throw SaveFileError("the file is empty");

    // Without a journal, immutable=1 lets SQLite read without locks or side files, but it would
    // ignore a journal. With one, the unix-none VFS takes no locks either, yet the journal's
    // commits are still read.
    Connection reader(file_, SQLITE_OPEN_READONLY, isThere(journalOf(file_)) ? "vfs=unix-none" : "immutable=1");
    const Statement verdict = reader.prepare("PRAGMA integrity_check(1)");
    if (!reader.step(verdict) || textAt(verdict.get(), 0) != "ok") throw SaveFileError("the file is damaged");

    PrefValues values;
    const Statement rows = reader.prepare("SELECT name, value FROM prefs");
    while (reader.step(rows)) values[textAt(rows.get(), 0)] = valueAt(rows.get(), 1);
    return values;
}

void SaveFile::write(const PrefValues& values, const std::set<std::string>& changed) {
    // Held here, the connection is closed by any failure. That rolls back, and the next try opens the file afresh.
    std::unique_ptr<Connection> writer = std::move(writer_);
    if (!writer) {
        if (!isThere(file_)) create(values);
        writer = std::make_unique<Connection>(file_, SQLITE_OPEN_READWRITE);
    }
    writer->commit(values, changed);
    writer_ = std::move(writer);
}

// Made under another name, so that a save file is whole from the moment it exists.
void SaveFile::create(const PrefValues& values) const {
    const fs::path draft = file_.string() + ".new";
    std::error_code ignored;
    for (const fs::path& leftOver : {draft, journalOf(draft), journalOf(file_)}) fs::remove(leftOver, ignored);
    {
        Connection fresh(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // The value column has no declared type, so SQLite keeps 2 and 2.0 apart and valueAt()
        // gets back the type that bindValue() stored.
        fresh.execute("PRAGMA journal_mode = MEMORY; CREATE TABLE prefs (name TEXT PRIMARY KEY, value) WITHOUT ROWID");
        fresh.commit(values, std::views::keys(values));
        fresh.execute("PRAGMA journal_mode = WAL");
    }
    // The connection has closed by now, folding its journal into the draft. A journal under the
    // draft's name would not follow the rename.
    moveFile(draft, file_);
}

fs::path SaveFile::moveAside() {
    fs::path aside;
    for (int number = 1; aside.empty() || isThere(aside) || isThere(journalOf(aside)); ++number)
        aside = fmt::format("{}.damaged-{}", file_.string(), number);
    // The journal goes first. Were the file moved and the journal's move then to fail, the next
    // create() would delete the journal and the commits in it.
    if (isThere(journalOf(file_))) moveFile(journalOf(file_), journalOf(aside));
    moveFile(file_, aside);
    return aside;
}

}  // namespace qv
