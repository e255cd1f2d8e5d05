/*
 * Compares the cost of writing one integer through the store with the cost of the same SQLite
 * upsert issued directly. Both sides write a rising value to one key in a temporary folder. The
 * raw side has the store create the database first, then opens the file with its own connection.
 * The pair is registered while static objects are initialised.
 */
#include "bench/Comparison.h"
#include "engine/store/Store.h"
#include "tests/engine/store/TempDir.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

std::unique_ptr<engine::Store> openStore(const fs::path& file, engine::Log& log) {
  log.setEcho(false);
  return engine::Store::open(file, log);
}

void storeWrite(benchmark::State& state) {
  // A folder per round, so each side starts from a fresh file.
  TempDir folder;
  engine::Log log;
  std::unique_ptr<engine::Store> store = openStore(folder.path() / engine::Store::kFileName, log);
  if (!store) return state.SkipWithError("could not open the store");
  int value = 0;
  // The first round inserts the row and later ones update it, as in the raw loop.
  for (auto _ : state) store->setInt("Max_Angle_Pref", ++value);
}

// The same upsert on the same schema and settings, with nothing around it.
void rawUpsert(benchmark::State& state) {
  TempDir folder;
  const fs::path file = folder.path() / engine::Store::kFileName;
  {
    engine::Log log;
    // The returned store is a temporary, destroyed at the end of this statement, so it is gone
    // before the raw connection opens the file.
    openStore(file, log);  // lays down the schema
  }
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;", nullptr, nullptr, nullptr);
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO store_values (key, type, value) VALUES (?1, ?2, ?3) "
                     "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                     -1, &upsert, nullptr);
  int value = 0;
  for (auto _ : state) {
    // The key is a literal that outlives the statement, so SQLITE_STATIC lets SQLite use it
    // without a copy.
    sqlite3_bind_text(upsert, 1, "Max_Angle_Pref", -1, SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, 0);
    sqlite3_bind_int(upsert, 3, ++value);
    if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
    // SQLite refuses new bindings on a statement that has been stepped and not reset, so the next
    // round depends on this.
    sqlite3_reset(upsert);
  }
  sqlite3_finalize(upsert);
  sqlite3_close(db);
}

// The comma expression runs compare and then yields true, which gives the constant its value.
const bool kRegistered = (bench::compare("store write vs raw prepared upsert", storeWrite, rawUpsert, 1.3), true);

}  // namespace
