/*
 * Holds the store tests that take long: a thousand kill trials on one save file, and an open
 * against a locked file, which must fail with one logged error and leave the saved value readable.
 */
#include "engine/store/Store.h"
#include "tests/engine/store/KillTrials.h"
#include "tests/engine/store/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

TEST(StoreCrashSlow, ThousandKilledWritersLoseNoReturnedWrite) {
  testing_support::TempDir dir;
  testing_support::runKillTrials(dir.path(), 1000, 7051u, std::chrono::milliseconds(25));
}

// Slow because the store waits out its busy timeout before giving up.
TEST(StoreLocked, FileHeldByAnotherProcessIsLeftAlone) {
  testing_support::TempDir dir;
  const std::filesystem::path file = dir / engine::Store::kFileName;
  engine::Log log;
  log.setEcho(false);
  engine::Store::open(file, log)->setInt("Max_Angle_Pref", 40);

  sqlite3* other = nullptr;
  sqlite3_open(file.c_str(), &other);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; DELETE FROM coin_balance;", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  EXPECT_EQ(engine::Store::open(file, log), nullptr);
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_THAT(log.errors()[0], testing::HasSubstr(file.string()));
  // Under EXCLUSIVE locking mode the COMMIT alone keeps the file lock; closing the connection
  // releases it, so both must come before the next open.
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  std::unique_ptr<engine::Store> store = engine::Store::open(file, log);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->getInt("Max_Angle_Pref"), 40);
  // The same log served every open here, so a count still at one means the last open added no
  // error.
  EXPECT_EQ(log.errors().size(), 1u);
}

}  // namespace
