#include "engine/store/Store.h"

#include "engine/core/XdgFolder.h"
#include "engine/store/SaveFileRecovery.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// How long a statement waits for another connection's lock before it fails with SQLITE_BUSY, which
// blamesEnvironment() does not count as damage.
constexpr int kBusyTimeoutMs = 2000;

// Floats are kept as their IEEE bit pattern: a REAL would turn NaN into NULL and could not tell
// every payload apart.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS store_values (
  key TEXT PRIMARY KEY NOT NULL,
  type INTEGER NOT NULL,
  value NOT NULL,
  CHECK ((type = 0 AND typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647)
      OR (type = 1 AND typeof(value) = 'integer' AND value BETWEEN 0 AND 4294967295)
      OR (type = 2 AND typeof(value) = 'text'))
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS coin_balance (
  id INTEGER PRIMARY KEY CHECK (id = 1),
  coins INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS owned_parts (
  seq INTEGER PRIMARY KEY,
  name TEXT NOT NULL UNIQUE,
  selected INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS leaderboard_scores (
  seq INTEGER PRIMARY KEY,
  board TEXT NOT NULL,
  score INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS achievement_steps (
  id TEXT PRIMARY KEY NOT NULL,
  steps INTEGER NOT NULL,
  total INTEGER NOT NULL CHECK (total > 0)
) WITHOUT ROWID;
)sql";

// Converts to true when there is an error, so `if (Failure f = ...) return f;` passes it up.
struct Failure {
  int code = SQLITE_OK;
  std::string message;
  explicit operator bool() const { return code != SQLITE_OK; }
};

// With a connection, code and message come from its most recent error and `code` is ignored, so
// call this before using the connection for anything else. Without one, only the plain code can be
// described.
Failure failure(sqlite3* db, int code) {
  if (!db) return {code, sqlite3_errstr(code)};
  return {sqlite3_extended_errcode(db), sqlite3_errmsg(db)};
}

// Errors that say nothing about the file's content; a file that hits them is left where it is.
bool blamesEnvironment(int code) {
  // These are compared as full extended codes because they share the primary code SQLITE_IOERR
  // with errors that do count against the file.
  switch (code) {
    case SQLITE_IOERR_LOCK:
    case SQLITE_IOERR_RDLOCK:
    case SQLITE_IOERR_SHMOPEN:
    case SQLITE_IOERR_SHMSIZE:
    case SQLITE_IOERR_SHMLOCK:
    case SQLITE_IOERR_SHMMAP:
      return true;
    default:
      break;
  }
  // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
  // 0xff is 5, SQLITE_BUSY.
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_INTERRUPT:
      return true;
    default:
      return false;
  }
}

// The first column of every row of `sql`, with `parameter` bound to ?1 when given.
Failure queryColumn(sqlite3* db, const char* sql, std::vector<std::string>& rows,
                    std::optional<std::string_view> parameter = std::nullopt) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  // Owned before the result is checked, so every return finalizes it; finalizing null does
  // nothing. An error's text is fetched before that happens.
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
  if (rc != SQLITE_OK) return failure(db, rc);
  // SQLITE_STATIC makes SQLite keep the pointer without copying, which holds because the caller's
  // text outlives the statement.
  if (parameter) sqlite3_bind_text(raw, 1, parameter->data(), static_cast<int>(parameter->size()), SQLITE_STATIC);
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    // A NULL column becomes an empty text. Rows are appended, so `rows` should come in empty.
    rows.emplace_back(text ? text : "");
  }
  return rc == SQLITE_DONE ? Failure{} : failure(db, rc);
}

// One line per column of `table` with everything that makes its shape; empty when there is no
// such table.
Failure describeTable(sqlite3* db, std::string_view table, std::vector<std::string>& shape) {
  // The default goes through ifnull because joining with NULL would make the whole line NULL. The
  // "selected" column of owned_parts reads "selected INTEGER 1 0 0": not null, default 0, not in
  // the primary key.
  return queryColumn(db,
                     "SELECT name || ' ' || type || ' ' || \"notnull\" || ' ' || ifnull(dflt_value, '-') || ' ' || pk "
                     "FROM pragma_table_info(?1)",
                     shape, table);
}

// Compares our tables in `db`, where they exist, with the tables the schema makes.
Failure checkShape(sqlite3* db) {
  // The schema is run in an empty in-memory database and read back, so kSchema stays the single
  // description of the tables and a change there needs no second list here.
  sqlite3* rawReference = nullptr;
  const int openRc = sqlite3_open_v2(":memory:", &rawReference, SQLITE_OPEN_READWRITE, nullptr);
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> reference(rawReference, sqlite3_close_v2);
  if (openRc != SQLITE_OK) return failure(rawReference, openRc);
  if (const int rc = sqlite3_exec(rawReference, kSchema, nullptr, nullptr, nullptr); rc != SQLITE_OK)
    return failure(rawReference, rc);
  std::vector<std::string> tables;
  if (Failure f = queryColumn(rawReference, "SELECT name FROM sqlite_schema WHERE type = 'table'", tables)) return f;
  for (const std::string& table : tables) {
    std::vector<std::string> expected;
    std::vector<std::string> actual;
    if (Failure f = describeTable(rawReference, table, expected)) return f;
    if (Failure f = describeTable(db, table, actual)) return f;
    // A missing table is accepted, because checkAndConfigure() creates it afterwards. An existing
    // one must match column for column and in order, since CREATE TABLE IF NOT EXISTS would leave
    // a differing table as it is.
    if (!actual.empty() && actual != expected) return {SQLITE_CORRUPT, "table " + table + " has another shape"};
  }
  return {};
}

// Read-only checks first: until the file has passed them, closing it must not fold its log into it,
// so that a file moved aside keeps the bytes it had.
Failure checkAndConfigure(sqlite3* db, std::string& journalMode) {
  // Holds back the checkpoint that closing the last connection would otherwise do; it stays off on
  // every early return below.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);

  std::vector<std::string> verdict;
  // A sound database answers with the single row "ok"; otherwise the rows list problems, of which
  // the first is reported.
  if (Failure f = queryColumn(db, "PRAGMA integrity_check", verdict)) return f;
  if (verdict.empty() || verdict.front() != "ok")
    return {SQLITE_CORRUPT, "integrity check: " + (verdict.empty() ? std::string("no answer") : verdict.front())};
  if (Failure f = checkShape(db)) return f;

  std::vector<std::string> mode;
  // The first step that may write to the file, hence after the checks. SQLite answers with the
  // mode now in force, which may not be WAL, so it is handed to the caller instead of being
  // treated as an error.
  if (Failure f = queryColumn(db, "PRAGMA journal_mode = WAL", mode)) return f;
  journalMode = mode.empty() ? "" : mode.front();
  // The synchronous setting belongs to the connection and not to the file, so it is set at each
  // open. The schema adds whichever tables are missing.
  const std::string setup = std::string("PRAGMA synchronous = FULL;") + kSchema;
  if (const int rc = sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr); rc != SQLITE_OK)
    return failure(db, rc);
  // The file has passed, so closing may fold the log into it again.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return {};
}

// A rename is only sure to survive a power cut once the folder holding the name is synced. This is
// best effort: a folder that can't be opened is skipped.
void syncDirectory(const fs::path& directory) {
  // A bare file name has an empty parent path, which stands for the current folder.
  const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A fresh save is built under a temporary name and renamed into place when complete, so the save's
// own name never shows a half-made file: an empty or headerless save can then only be damage.
std::string createFresh(const fs::path& file) {
  // Returns an error text, or an empty one on success.
  const fs::path temporary = SaveFileRecovery::companion(file, ".new");
  std::error_code ec;
  // Clears what an interrupted earlier attempt left behind; an old journal or log would otherwise
  // be applied to the new database.
  for (const char* suffix : {"", "-journal", "-wal", "-shm"})
    fs::remove(SaveFileRecovery::companion(temporary, suffix), ec);

  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(temporary.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close_v2);
  if (rc != SQLITE_OK) return failure(raw, rc).message;
  // One transaction for all tables, so they appear together or not at all.
  const std::string script = std::string("PRAGMA synchronous = FULL; BEGIN;") + kSchema + "COMMIT;";
  if (const int execRc = sqlite3_exec(raw, script.c_str(), nullptr, nullptr, nullptr); execRc != SQLITE_OK)
    return failure(raw, execRc).message;
  // Closed before the rename, because SQLite derives the companion file names from the path it
  // opened. sqlite3_close is used here since, unlike sqlite3_close_v2, it reports a connection
  // that is still busy; release() keeps the guard from closing it a second time.
  if (const int closeRc = sqlite3_close(db.release()); closeRc != SQLITE_OK) return sqlite3_errstr(closeRc);

  if (const std::error_code renamed = SaveFileRecovery::renameNoReplace(temporary, file)) {
    // Another instance got there first; its file is as fresh as ours.
    if (renamed == std::errc::file_exists) {
      fs::remove(temporary, ec);
      return {};
    }
    return renamed.message();
  }
  syncDirectory(file.parent_path());
  return {};
}

}  // namespace

/// Binds parameters of a cached statement and steps it; resets it whatever happens.
class Store::Step {
public:
  // Borrows a statement that stays owned by the Store. Two Steps on the same statement must not
  // overlap, as the second would disturb the first one's row and bindings.
  explicit Step(const Statement& statement) : m_statement(statement.get()) {}
  ~Step() {
    // The reset ends the statement's hold on the database, so an unfinished read doesn't keep its
    // lock. The bindings are cleared because they may point to text that is about to go away.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
  }
  // A copy would reset the statement while the other one is still using it.
  Step(const Step&) = delete;
  Step& operator=(const Step&) = delete;

  Step& text(int index, std::string_view value) {
    // A null pointer would bind NULL, not the empty text.
    const char* data = value.data() ? value.data() : "";
    // The text is not copied, so `value` must live until the last next(). After a failed bind the
    // later ones are skipped, and next() returns that first error.
    if (m_rc == SQLITE_OK)
      m_rc = sqlite3_bind_text(m_statement, index, data, static_cast<int>(value.size()), SQLITE_STATIC);
    return *this;
  }
  Step& number(int index, long long value) {
    if (m_rc == SQLITE_OK) m_rc = sqlite3_bind_int64(m_statement, index, value);
    return *this;
  }
  /// SQLITE_ROW, SQLITE_DONE or the error of the bind or the step.
  int next() {
    // Steps only while there is more to come. After SQLITE_DONE another sqlite3_step would start
    // the statement over and, for an insert, write a second time.
    if (m_rc == SQLITE_OK || m_rc == SQLITE_ROW) m_rc = sqlite3_step(m_statement);
    return m_rc;
  }
  sqlite3_stmt* get() const { return m_statement; }

private:
  sqlite3_stmt* m_statement;
  int m_rc = SQLITE_OK;
};

// sqlite3_close_v2 waits for statements that are still open, so the connection and the statements
// may be destroyed in either order.
void Store::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void Store::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

fs::path Store::defaultDirectory() { return xdgFolder("XDG_DATA_HOME", ".local/share"); }

std::unique_ptr<Store> Store::open(const fs::path& file, Log& log) {
  std::error_code ec;
  // A failure here shows up, with a better message, when the file is created.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  const std::string name = file.string();

  // A file the player may not read, or a folder or device under the save's name, is theirs to
  // fix, not damage: moving it aside would hide their progress behind a "damaged" name.
  const fs::file_status status = fs::status(file, ec);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    log.error("cannot use the save file " + name + ", leaving it as it is: it is " +
              (fs::is_directory(status) ? "a folder" : "not a regular file"));
    return nullptr;
  }
  if (fs::exists(status) && ::access(file.c_str(), R_OK) != 0) {
    const int why = errno;
    log.error("cannot use the save file " + name + ", leaving it as it is: " + std::strerror(why));
    return nullptr;
  }

  // The second round opens the fresh file that replaced a damaged one.
  for (int round = 0; round < 2; ++round) {
    std::optional<std::string> problem = SaveFileRecovery::problemBeforeOpen(file);
    if (!problem) {
      if (!fs::exists(file, ec)) {
        if (const std::string error = createFresh(file); !error.empty()) {
          log.error("could not create the save file " + name + ": " + error);
          return nullptr;
        }
      }
      sqlite3* raw = nullptr;
      const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
      Database db(raw);
      std::string journalMode;
      const Failure f = rc != SQLITE_OK ? failure(raw, rc) : checkAndConfigure(raw, journalMode);
      if (!f) {
        if (journalMode != "wal")
          log.warning("save file " + name + " is in journal mode \"" + journalMode + "\" instead of WAL");
        if (sqlite3_db_readonly(raw, "main") == 1)
          log.error("save file " + name + " is read-only; nothing will be saved");
        std::unique_ptr<Store> store(new Store(file, log, std::move(db)));
        // Statements that can't be prepared mean tables without the keys and constraints they
        // rely on: such a save would never store anything, so it counts as damaged.
        const std::optional<std::string> unusable = store->prepareStatements();
        if (!unusable) return store;
        problem = "its tables lack what the game needs: " + *unusable;
      } else if (blamesEnvironment(f.code)) {
        log.error("cannot use the save file " + name + ", leaving it as it is: " + f.message);
        return nullptr;
      } else {
        problem = f.message;
      }
    }
    const MovedAside moved = SaveFileRecovery::moveAside(file, std::chrono::system_clock::now());
    if (!moved.error.empty()) {
      log.error("save file " + name + " is damaged (" + *problem + ") and could not be moved aside: " + moved.error);
      return nullptr;
    }
    log.error("save file " + name + " is damaged (" + *problem + "); moved it to " + moved.to.string() +
              " and started a fresh save");
  }
  log.error("save file " + name + " is still damaged after starting a fresh save");
  return nullptr;
}

// Uses the same schema and statements as a file, but the data is gone once the store is destroyed.
// No shape check is needed, as the tables have just been made.
std::unique_ptr<Store> Store::inMemory(Log& log) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr);
  Database db(raw);
  if (rc == SQLITE_OK) rc = sqlite3_exec(raw, kSchema, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    log.error("could not make a store in memory: " + failure(raw, rc).message);
    return nullptr;
  }
  std::unique_ptr<Store> store(new Store(":memory:", log, std::move(db)));
  if (const std::optional<std::string> unusable = store->prepareStatements()) {
    log.error("could not make a store in memory: " + *unusable);
    return nullptr;
  }
  return store;
}

Store::Store(fs::path file, Log& log, Database db) : m_file(std::move(file)), m_log(log), m_db(std::move(db)) {}

Store::~Store() = default;

std::optional<std::string> Store::prepareStatements() {
  const std::pair<Statement*, const char*> statements[] = {
      {&m_readValue, "SELECT type, value FROM store_values WHERE key = ?1"},
      {&m_writeValue,
       "INSERT INTO store_values (key, type, value) VALUES (?1, ?2, ?3) "
       "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
      {&m_readCoins, "SELECT coins FROM coin_balance WHERE id = 1"},
      // One statement, so the read and the write of the balance commit together; SQLite's 64-bit
      // arithmetic cannot overflow on two 32-bit operands.
      {&m_addCoins,
       "INSERT INTO coin_balance (id, coins) VALUES (1, max(0, ?1)) "
       "ON CONFLICT (id) DO UPDATE SET coins = max(0, min(2147483647, coins + ?1)) RETURNING coins"},
      {&m_grantPart, "INSERT INTO owned_parts (name) VALUES (?1) ON CONFLICT (name) DO NOTHING"},
      {&m_readPart, "SELECT selected FROM owned_parts WHERE name = ?1"},
      {&m_selectPart, "UPDATE owned_parts SET selected = ?2 WHERE name = ?1"},
      {&m_listParts, "SELECT name FROM owned_parts ORDER BY seq"},
      {&m_listKeys, "SELECT key FROM store_values ORDER BY key"},
      {&m_addScore, "INSERT INTO leaderboard_scores (board, score) VALUES (?1, ?2)"},
      {&m_bestScores, "SELECT score FROM leaderboard_scores WHERE board = ?1 ORDER BY score, seq LIMIT ?2"},
      {&m_advanceAchievement,
       "INSERT INTO achievement_steps (id, steps, total) VALUES (?1, min(?2, ?3), ?3) "
       "ON CONFLICT (id) DO UPDATE SET steps = min(total, steps + ?2)"},
      {&m_listAchievements, "SELECT id, steps, total FROM achievement_steps ORDER BY id"},
  };
  for (const auto& [statement, sql] : statements) {
    sqlite3_stmt* raw = nullptr;
    if (const int rc = sqlite3_prepare_v3(m_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        rc != SQLITE_OK) {
      return std::string(sqlite3_errmsg(m_db.get()));
    }
    statement->reset(raw);
  }
  return std::nullopt;
}

// Reads the connection's latest error, so call it straight after the failing step.
void Store::reportFailure(std::string_view what, std::string_view key) const {
  m_log.error("store: could not " + std::string(what) + " \"" + std::string(key) + "\" in " + m_file.string() + ": " +
              sqlite3_errmsg(m_db.get()));
}

bool Store::execute(const char* sql, std::string_view what) {
  if (sqlite3_exec(m_db.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  m_log.error("store: could not " + std::string(what) + " in " + m_file.string() + ": " + sqlite3_errmsg(m_db.get()));
  return false;
}

Store::Batch::Batch(Store& store) : m_store(store) {
  if (m_store.m_batchDepth++ == 0) m_store.execute("BEGIN IMMEDIATE", "begin a batch of writes");
}

Store::Batch::~Batch() {
  if (--m_store.m_batchDepth > 0) return;
  // Nothing is open when BEGIN failed or SQLite already rolled the transaction back itself.
  if (sqlite3_get_autocommit(m_store.m_db.get())) return;
  if (!m_store.execute("COMMIT", "commit a batch of writes")) m_store.execute("ROLLBACK", "roll back a batch of writes");
}

// Steps once; a failure is logged and reads as no row.
bool Store::hasRow(Step& step, std::string_view subject) const {
  // No row and a failed read both give false; only the failure leaves a log line. `subject` is
  // used for that line alone.
  const int rc = step.next();
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) reportFailure("read", subject);
  return rc == SQLITE_ROW;
}

// Expects a statement that takes the key as ?1 and returns the type in column 0. A value of
// another type counts as missing, so getInt() on a key written by setFloat() gives 0.
bool Store::find(Step& step, std::string_view key, ValueType type) const {
  return hasRow(step.text(1, key), key) && sqlite3_column_int(step.get(), 0) == static_cast<int>(type);
}

int Store::getInt(std::string_view key) const {
  Step step(m_readValue);
  return find(step, key, ValueType::Int) ? static_cast<int>(sqlite3_column_int64(step.get(), 1)) : 0;
}

float Store::getFloat(std::string_view key) const {
  Step step(m_readValue);
  if (!find(step, key, ValueType::Float)) return 0.0f;
  // Read as 64 bits because a bit pattern may exceed int: -1.0f is stored as 3212836864. The cast
  // to 32 unsigned bits gives back the exact pattern.
  return std::bit_cast<float>(static_cast<std::uint32_t>(sqlite3_column_int64(step.get(), 1)));
}

std::string Store::getString(std::string_view key) const {
  Step step(m_readValue);
  if (!find(step, key, ValueType::String)) return {};
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(step.get(), 1));
  // The length comes from SQLite, so a text with a zero byte inside is returned whole. It is asked
  // for after sqlite3_column_text, which may convert the value, and the copy is made before the
  // Step resets the row.
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(step.get(), 1))) : std::string();
}

// True for a value of any type, unlike the typed getters.
bool Store::hasKey(std::string_view key) const {
  Step step(m_readValue);
  return hasRow(step.text(1, key), key);
}

Store::Type Store::typeOf(std::string_view key) const {
  Step step(m_readValue);
  if (!hasRow(step.text(1, key), key)) return Type::Absent;
  switch (static_cast<ValueType>(sqlite3_column_int(step.get(), 0))) {
    case ValueType::Int: return Type::Int;
    case ValueType::Float: return Type::Float;
    case ValueType::String: return Type::String;
  }
  // A type number outside the three known ones reads as no value.
  return Type::Absent;
}

void Store::setInt(std::string_view key, int value) { writeValue(key, ValueType::Int, value, {}); }

void Store::setFloat(std::string_view key, float value) {
  // Stored by bit pattern, so NaN payloads and negative zero come back unchanged.
  writeValue(key, ValueType::Float, std::bit_cast<std::uint32_t>(value), {});
}

void Store::setString(std::string_view key, std::string_view value) { writeValue(key, ValueType::String, 0, value); }

// Replaces both type and value of an existing key, so a key may change type. `text` is used for
// strings and `number` for the other two types. A failure is logged and not returned.
void Store::writeValue(std::string_view key, ValueType type, long long number, std::string_view text) {
  if (key.empty()) {
    m_log.warning("store: ignored a write to the empty key");
    return;
  }
  Step step(m_writeValue);
  step.text(1, key).number(2, static_cast<int>(type));
  if (type == ValueType::String)
    step.text(3, text);
  else
    step.number(3, number);
  if (step.next() != SQLITE_DONE) reportFailure("write", key);
}

int Store::coins() const {
  Step step(m_readCoins);
  // No row means that no coins were ever added.
  if (!hasRow(step, "coins")) return 0;
  // The table sets no range for coins, so the value is clamped before it is narrowed: 3000000000
  // in the file reads as 2147483647.
  return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(step.get(), 0), 0, INT_MAX));
}

// Returns the balance after the change, kept between 0 and 2147483647. Adding -8 to a balance of 5
// gives -3, which is stored as 0; a first call with a negative amount also stores 0.
int Store::addCoins(int n) {
  int balance = 0;
  {
    Step step(m_addCoins);
    // The change commits when the statement runs to its end, so a failure can still show after the row.
    int rc = step.number(1, n).next();
    if (rc == SQLITE_ROW) {
      // Taken before the next step, which discards the row.
      balance = sqlite3_column_int(step.get(), 0);
      rc = step.next();
    }
    if (rc == SQLITE_DONE) return balance;
    reportFailure("add to", "coins");
  }
  // After a failure, the answer is the balance actually stored. The inner block has ended by now,
  // so the failed statement is reset before this read.
  return coins();
}

// Granting a part twice changes nothing: it keeps its place in the list and whether it is
// selected.
void Store::grantPart(std::string_view part) {
  Step step(m_grantPart);
  if (step.text(1, part).next() != SQLITE_DONE) reportFailure("grant", part);
}

bool Store::ownsPart(std::string_view part) const {
  Step step(m_readPart);
  return hasRow(step.text(1, part), part);
}

// For a part that isn't owned the update matches no row, which is neither an error nor logged.
// Other parts keep their selection.
void Store::setPartSelected(std::string_view part, bool selected) {
  Step step(m_selectPart);
  if (step.text(1, part).number(2, selected ? 1 : 0).next() != SQLITE_DONE) reportFailure("select", part);
}

// False both for a part that isn't selected and for one that isn't owned.
bool Store::isPartSelected(std::string_view part) const {
  Step step(m_readPart);
  return hasRow(step.text(1, part), part) && sqlite3_column_int(step.get(), 0) != 0;
}

std::vector<std::string> Store::listTexts(const Statement& statement, std::string_view what) const {
  std::vector<std::string> texts;
  Step step(statement);
  int rc;
  while ((rc = step.next()) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(step.get(), 0));
    texts.emplace_back(text ? text : "");
  }
  if (rc != SQLITE_DONE) reportFailure("list", what);
  return texts;
}

std::vector<std::string> Store::ownedParts() const { return listTexts(m_listParts, "owned parts"); }

std::vector<std::string> Store::keys() const { return listTexts(m_listKeys, "keys"); }

// Each call adds a row, so equal scores on a board are all kept.
void Store::submitScore(std::string_view board, long long score) {
  Step step(m_addScore);
  if (step.text(1, board).number(2, score).next() != SQLITE_DONE) reportFailure("submit a score to", board);
}

// The lowest scores come first, and among equal ones the earlier entry: 30, 10, 20 with a count of
// 2 gives 10, 20.
std::vector<long long> Store::bestScores(std::string_view board, int count) const {
  std::vector<long long> scores;
  Step step(m_bestScores);
  // SQLite takes a negative LIMIT as no limit at all, so a negative count is raised to 0 and
  // yields nothing.
  step.text(1, board).number(2, std::max(count, 0));
  int rc;
  while ((rc = step.next()) == SQLITE_ROW) scores.push_back(sqlite3_column_int64(step.get(), 0));
  if (rc != SQLITE_DONE) reportFailure("read the scores of", board);
  return scores;
}

// Progress stops at the total: 8 of 10 steps plus 5 becomes 10. The total is fixed by the first
// call for an id; later calls add steps but leave it as stored.
void Store::advanceAchievement(std::string_view id, int steps, int total) {
  // Progress can't go backwards, and a total of zero or less would break the table's CHECK.
  if (steps <= 0 || total <= 0) return;
  Step step(m_advanceAchievement);
  if (step.text(1, id).number(2, steps).number(3, total).next() != SQLITE_DONE) reportFailure("advance", id);
}

std::vector<Store::AchievementRecord> Store::achievementRecords() const {
  std::vector<AchievementRecord> records;
  Step step(m_listAchievements);
  int rc;
  while ((rc = step.next()) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(step.get(), 0));
    // Text is copied into the record here, because SQLite's pointer is good only until the next
    // step.
    records.push_back({text ? text : "", sqlite3_column_int(step.get(), 1), sqlite3_column_int(step.get(), 2)});
  }
  // As with the other lists, a failure midway leaves the records read so far in the result.
  if (rc != SQLITE_DONE) reportFailure("list", "achievements");
  return records;
}

}  // namespace engine
