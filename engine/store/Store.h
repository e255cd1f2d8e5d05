#pragma once

#include "engine/core/Log.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The per-user persistent store on one SQLite file: int, float and string values by key, the coin
/// balance and the inventory of parts.
///
/// - Keys are case-sensitive. A key holds one value of one type at a time, the type of its last
///   write; reading it as another type yields the absent value of the type read (0, 0.0f, ""), and
///   hasKey is true whatever the type. The empty key is never stored: writes to it are ignored with a
///   warning line.
/// - Every write is committed before it returns (WAL, synchronous=FULL), so a write that returned
///   survives the process being killed.
/// - Floats keep their exact 32-bit pattern (-0.0f, denormals, NaN payloads).
/// - No call throws. A failed read yields the absent value and a failed write changes nothing;
///   either logs one error line.
/// - Not thread-safe: use one Store from one thread.
class Store {
public:
  /// Name of the save file inside the save folder.
  static constexpr const char* kFileName = "save.sqlite3";

  /// The save folder: `$XDG_DATA_HOME/propstorm` when that is set and absolute, else
  /// `$HOME/.local/share/propstorm` (the home folder taken from the user database when HOME is not
  /// set or not absolute).
  static std::filesystem::path defaultDirectory();

  /// Opens `file`, creating it and its folder when needed. A damaged file (garbled, not a
  /// database, failing the integrity check, holding our tables in another shape, empty, or a journal
  /// or log with no database) is moved aside with SaveFileRecovery, reported in one error line, and a
  /// fresh empty store takes its place. A read-only file opens with one error line; its writes fail.
  /// Returns nullptr, with one error line and the file untouched, only when no store can be had: the
  /// file may not be read, is a folder or a device, stays locked by another process, the damaged
  /// file cannot be moved, or a fresh file cannot be created.
  static std::unique_ptr<Store> open(const std::filesystem::path& file, Log& log);
  /// A store that lives in memory only (SQLite's ":memory:") and is gone when closed: for tests,
  /// benchmarks and a session whose save file cannot be had. Returns nullptr, with one error
  /// line, only when SQLite cannot make it.
  static std::unique_ptr<Store> inMemory(Log& log);

  /// Closes the file; every write is already committed.
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  /// The path the store was opened from.
  const std::filesystem::path& file() const { return m_file; }

  /// The int under `key`; 0 when absent or holding another type.
  int getInt(std::string_view key) const;
  /// The float under `key`; 0.0f when absent or holding another type.
  float getFloat(std::string_view key) const;
  /// The string under `key`; "" when absent or holding another type.
  std::string getString(std::string_view key) const;
  /// Whether `key` holds a value of any type.
  bool hasKey(std::string_view key) const;
  enum class Type { Absent, Int, Float, String };
  /// The type of the value under `key` (of its last write), for tools that print the store.
  Type typeOf(std::string_view key) const;
  /// Every key holding a value, in byte order of the keys (a session recording copies them).
  std::vector<std::string> keys() const;

  /// Stores an int under `key`, replacing any value of any type.
  void setInt(std::string_view key, int value);
  /// Stores a float under `key`, replacing any value of any type.
  void setFloat(std::string_view key, float value);
  /// Stores a string under `key`, replacing any value of any type.
  void setString(std::string_view key, std::string_view value);

  /// The coin balance, in [0, INT_MAX]; 0 before anything was added.
  int coins() const;
  /// Adds `n` coins (n may be negative), saturating at 0 and INT_MAX; returns the new balance.
  int addCoins(int n);

  /// Makes `part` owned, unselected; granting an owned part again changes nothing.
  void grantPart(std::string_view part);
  /// Whether `part` has been granted.
  bool ownsPart(std::string_view part) const;
  /// Marks an owned part selected or not; ignored for a part that is not owned.
  void setPartSelected(std::string_view part, bool selected);
  /// Whether `part` is owned and selected.
  bool isPartSelected(std::string_view part) const;
  /// The owned parts in the order they were first granted.
  std::vector<std::string> ownedParts() const;

  /// Records `score` on the leaderboard `board`; lower scores rank higher (race times).
  void submitScore(std::string_view board, long long score);
  /// The `count` lowest scores of `board`, lowest first (the earlier of equal scores first).
  std::vector<long long> bestScores(std::string_view board, int count) const;
  /// Advances the achievement `id` by `steps` of its `total` steps, never past the total; a first
  /// advance records the total. Steps of 0 or less change nothing.
  void advanceAchievement(std::string_view id, int steps, int total);
  /// An achievement's progress: complete when steps reach total.
  struct AchievementRecord {
    std::string id;
    int steps;
    int total;
  };
  /// Every achievement advanced so far, by identifier.
  std::vector<AchievementRecord> achievementRecords() const;

  /// Groups writes into one commit with one disk sync, instead of one per write (a first start
  /// writes some thirty values). While a Batch lives, writes read back at once but reach the file
  /// only when the outermost Batch ends; a process that dies before then keeps none of them. A
  /// failed commit is rolled back and logged in one error line.
  class Batch {
  public:
    explicit Batch(Store& store);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

  private:
    Store& m_store;
  };

private:
  struct DatabaseCloser {
    void operator()(sqlite3* db) const;
  };
  struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
  using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
  enum class ValueType { Int = 0, Float = 1, String = 2 };
  class Step;

  Store(std::filesystem::path file, Log& log, Database db);
  /// Prepares the cached statements; the reason when one can't be.
  std::optional<std::string> prepareStatements();
  bool hasRow(Step& step, std::string_view subject) const;
  /// The first column of every row of `statement`, a text; `what` names them in a failure.
  std::vector<std::string> listTexts(const Statement& statement, std::string_view what) const;
  bool find(Step& step, std::string_view key, ValueType type) const;
  void writeValue(std::string_view key, ValueType type, long long number, std::string_view text);
  void reportFailure(std::string_view what, std::string_view key) const;
  /// Runs `sql`; false, with one error line saying it could not `what`, when it fails.
  bool execute(const char* sql, std::string_view what);

  std::filesystem::path m_file;
  Log& m_log;
  // Declared before the statements so that it is closed after they are finalized.
  Database m_db;
  Statement m_readValue;
  Statement m_writeValue;
  Statement m_readCoins;
  Statement m_addCoins;
  Statement m_grantPart;
  Statement m_readPart;
  Statement m_selectPart;
  Statement m_listParts;
  Statement m_listKeys;
  Statement m_addScore;
  Statement m_bestScores;
  Statement m_advanceAchievement;
  Statement m_listAchievements;
  int m_batchDepth = 0;
};

}  // namespace engine
