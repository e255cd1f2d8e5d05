#include "engine/store/Store.h"

#include "tests/engine/store/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>

namespace engine {
namespace {

using testing_support::TempDir;

class StoreTest : public testing::Test {
protected:
  StoreTest() { m_log.setEcho(false); }

  std::unique_ptr<Store> open() {
    std::unique_ptr<Store> store = Store::open(m_dir / Store::kFileName, m_log);
    EXPECT_NE(store, nullptr);
    return store;
  }
  // Takes the caller's pointer by reference so that the old store is closed before the new one
  // opens. A plain `store = open()` would evaluate the right side first and have two stores on the
  // file at once.
  std::unique_ptr<Store> reopen(std::unique_ptr<Store>& store) {
    store.reset();
    return open();
  }

  // Tests keep their store in a local variable, so it is closed before the fixture is destroyed
  // and this folder is removed.
  TempDir m_dir;
  Log m_log;
};

// Floats are compared by their bits because == would take 0.0 for -0.0 and would never find a NaN
// equal to itself.
std::uint32_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }

TEST_F(StoreTest, ValuesComeBackExactlyBeforeAndAfterReopening) {
  const int ints[] = {0, 1, -1, 31, INT_MIN, INT_MAX};
  // The NaN cases catch a store that converts floats on the way: on common hardware, widening the
  // signalling NaN 0xFF800001 to double and back sets its quiet bit and returns 0xFFC00001.
  const std::uint32_t floatBits[] = {bits(0.1f),
                                     bits(-0.0f),
                                     bits(30.0f),
                                     bits(std::numeric_limits<float>::denorm_min()),
                                     0x007FFFFFu /* largest denormal */,
                                     bits(std::numeric_limits<float>::max()),
                                     bits(-std::numeric_limits<float>::infinity()),
                                     0x7FC01234u /* quiet NaN with a payload */,
                                     0xFF800001u /* signalling NaN */};
  // The string with a zero byte needs its explicit length 3; built from the pointer alone it would
  // end after "a" and test nothing special.
  const std::string strings[] = {
      "", "Axis 2", "99:99:99", "\xD0\x9F\xD1\x80\xD0\xBE", std::string("a\0b", 3), std::string(20000, 'x')};

  std::unique_ptr<Store> store = open();
  auto key = [](const char* kind, size_t i) { return std::string(kind) + std::to_string(i); };
  for (size_t i = 0; i < std::size(ints); ++i) store->setInt(key("int", i), ints[i]);
  for (size_t i = 0; i < std::size(floatBits); ++i)
    store->setFloat(key("float", i), std::bit_cast<float>(floatBits[i]));
  for (size_t i = 0; i < std::size(strings); ++i) store->setString(key("string", i), strings[i]);

  // The reopening at the end of the first pass makes the second read from the file; the one after
  // the second pass only adds another open that must log nothing.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "same session" : "after reopening");
    for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(store->getInt(key("int", i)), ints[i]);
    for (size_t i = 0; i < std::size(floatBits); ++i)
      EXPECT_EQ(bits(store->getFloat(key("float", i))), floatBits[i]) << i;
    for (size_t i = 0; i < std::size(strings); ++i) EXPECT_EQ(store->getString(key("string", i)), strings[i]) << i;
    store = reopen(store);
  }
  EXPECT_THAT(m_log.lines(), testing::IsEmpty());
}

// The rows another connection to the file sees: only what has been committed.
int committedValues(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  int rows = -1;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    sqlite3_exec(db, "SELECT count(*) FROM store_values",
                 [](void* out, int, char** columns, char**) { return *static_cast<int*>(out) = std::atoi(columns[0]), 0; },
                 &rows, nullptr);
  sqlite3_close(db);
  return rows;
}

TEST_F(StoreTest, ABatchCommitsItsWritesTogetherWhenTheOutermostEnds) {
  std::unique_ptr<Store> store = open();
  {
    const Store::Batch outer(*store);
    store->setInt("a", 1);
    {
      const Store::Batch inner(*store);
      store->setString("b", "two");
      store->addCoins(5);
    }
    EXPECT_EQ(store->getString("b"), "two") << "writes read back inside the batch";
    EXPECT_EQ(committedValues(store->file()), 0) << "an inner batch's end commits nothing";
  }
  EXPECT_EQ(committedValues(store->file()), 2);
  store = reopen(store);
  EXPECT_EQ(store->getInt("a"), 1);
  EXPECT_EQ(store->getString("b"), "two");
  EXPECT_EQ(store->coins(), 5);
  EXPECT_THAT(m_log.lines(), testing::IsEmpty());
}

TEST_F(StoreTest, AbsentAndDifferentlyCasedKeysReadAbsentValues) {
  std::unique_ptr<Store> store = open();
  store->setInt("Max_Angle_Pref", 31);
  for (const char* key : {"never_written", "max_angle_pref", "Max_Angle_Pref ", ""}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(store->hasKey(key));
    EXPECT_EQ(store->getInt(key), 0);
    // Comparing bits makes the absent value exactly positive zero; -0.0 would fail here.
    EXPECT_EQ(bits(store->getFloat(key)), bits(0.0f));
    EXPECT_EQ(store->getString(key), "");
  }
}

// A key holds the type of its last write; the other two types read as absent.
TEST_F(StoreTest, KeyReadsOnlyAsTheTypeOfItsLastWrite) {
  enum class Type { Int, Float, String };
  std::unique_ptr<Store> store = open();
  // Int comes twice so that the round closes: Int to Float, Float to String, String to Int. Each
  // write must replace the previous type as well as the value.
  for (Type last : {Type::Int, Type::Float, Type::String, Type::Int}) {
    switch (last) {
      case Type::Int:
        store->setInt("key", 7);
        break;
      case Type::Float:
        store->setFloat("key", 7.5f);
        break;
      case Type::String:
        // The text "7" could be read as a number, so getInt returning 0 afterwards shows that no
        // conversion takes place.
        store->setString("key", "7");
        break;
    }
    SCOPED_TRACE(static_cast<int>(last));
    EXPECT_TRUE(store->hasKey("key"));
    EXPECT_EQ(store->getInt("key"), last == Type::Int ? 7 : 0);
    EXPECT_EQ(store->getFloat("key"), last == Type::Float ? 7.5f : 0.0f);
    EXPECT_EQ(store->getString("key"), last == Type::String ? "7" : "");
  }
}

TEST_F(StoreTest, WritesToTheEmptyKeyAreIgnored) {
  std::unique_ptr<Store> store = open();
  store->setInt("", 5);
  store->setString("", "x");
  EXPECT_FALSE(store->hasKey(""));
  EXPECT_EQ(store->getInt(""), 0);
  EXPECT_THAT(m_log.errors(), testing::IsEmpty());
}

TEST_F(StoreTest, CoinBalanceSaturatesWithinZeroAndIntMax) {
  struct Step {
    int add;
    int balance;
  };
  // Each balance builds on the one before, so the order matters. The sum is clamped at every step:
  // 2 - 10 gives 0, INT_MAX + 1 stays INT_MAX, and INT_MAX + INT_MIN is -1, which becomes 0.
  const Step steps[] = {
      {-5, 0},          {5, 5}, {-3, 2}, {-10, 0}, {INT_MAX, INT_MAX}, {1, INT_MAX}, {INT_MIN, 0}, {INT_MAX, INT_MAX},
      {-1, INT_MAX - 1}};
  std::unique_ptr<Store> store = open();
  EXPECT_EQ(store->coins(), 0);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.add);
    EXPECT_EQ(store->addCoins(step.add), step.balance);
    EXPECT_EQ(store->coins(), step.balance);
  }
  store = reopen(store);
  EXPECT_EQ(store->coins(), INT_MAX - 1);
}

TEST_F(StoreTest, InventoryKeepsGrantOrderAndSelectionAcrossSessions) {
  std::unique_ptr<Store> store = open();
  EXPECT_THAT(store->ownedParts(), testing::IsEmpty());
  // Frame_4 is granted twice, yet must be listed once, in the place of its first grant.
  for (const char* part : {"Frame_4", "battary_2200", "Motors_400", "Frame_4"}) store->grantPart(part);
  store->setPartSelected("battary_2200", true);
  store->setPartSelected("Motors_400", true);
  store->setPartSelected("Motors_400", false);
  store->setPartSelected("Gps", true);  // not owned: ignored

  store = reopen(store);
  EXPECT_THAT(store->ownedParts(), testing::ElementsAre("Frame_4", "battary_2200", "Motors_400"));
  EXPECT_TRUE(store->ownsPart("Frame_4"));
  EXPECT_FALSE(store->ownsPart("frame_4"));
  EXPECT_FALSE(store->ownsPart("Gps"));
  EXPECT_FALSE(store->isPartSelected("Gps"));
  EXPECT_FALSE(store->isPartSelected("Frame_4"));
  EXPECT_TRUE(store->isPartSelected("battary_2200"));
  EXPECT_FALSE(store->isPartSelected("Motors_400"));

  // Granting an owned part again neither moves it nor clears its selection.
  store->grantPart("battary_2200");
  EXPECT_TRUE(store->isPartSelected("battary_2200"));
  EXPECT_THAT(store->ownedParts(), testing::ElementsAre("Frame_4", "battary_2200", "Motors_400"));
}

TEST_F(StoreTest, OpenCreatesFolderAndLeavesOneWalModeFile) {
  // Neither "a" nor "a/b" exists yet, so the open has to create both levels.
  const std::filesystem::path folder = m_dir / "a/b";
  const std::filesystem::path file = folder / Store::kFileName;
  std::unique_ptr<Store> store = Store::open(file, m_log);
  ASSERT_NE(store, nullptr);
  store->setInt("k", 1);
  // Closing comes before the listing because SQLite removes the -wal and -shm files when the last
  // connection closes cleanly; with the store open they would be listed too.
  store.reset();
  EXPECT_THAT(m_log.lines(), testing::IsEmpty());

  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  EXPECT_THAT(names, testing::ElementsAre("save.sqlite3"));

  // WAL mode is recorded in the database file itself, so a separate read-only connection can see
  // it, and asking for the mode without a value changes nothing.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
  sqlite3_finalize(statement);
  sqlite3_close(db);
}

// The leftover is written in a block of its own, so the stream is flushed and closed before the
// store opens. The half-made file must vanish without a log line.
TEST_F(StoreTest, LeftoverOfAnInterruptedCreationIsReplaced) {
  { std::ofstream(m_dir / "save.sqlite3.new") << "half-made"; }
  std::unique_ptr<Store> store = open();
  store->setInt("k", 1);
  store = reopen(store);
  EXPECT_EQ(store->getInt("k"), 1);
  EXPECT_FALSE(std::filesystem::exists(m_dir / "save.sqlite3.new"));
  EXPECT_THAT(m_log.lines(), testing::IsEmpty());
}

// Sets an environment variable for one scope, or unsets it when `value` is null, and puts the
// former state back at the end, including "was not set". The name is kept as a bare pointer, so it
// must outlive the object; string literals do.
class EnvironmentVariable {
public:
  EnvironmentVariable(const char* name, const char* value) : m_name(name) {
    // The old value is copied because the pointer from getenv may no longer hold it after setenv
    // or unsetenv.
    if (const char* old = std::getenv(name)) m_old = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~EnvironmentVariable() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }

private:
  const char* m_name;
  std::optional<std::string> m_old;
};

TEST_F(StoreTest, AStoreInMemoryWorksAloneAndLeavesNoFile) {
  std::unique_ptr<Store> first = Store::inMemory(m_log);
  std::unique_ptr<Store> second = Store::inMemory(m_log);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  first->setFloat("Max_Angle_Pref", 31.0f);
  first->addCoins(5);
  first->grantPart("Frame_2");
  EXPECT_EQ(first->getFloat("Max_Angle_Pref"), 31.0f);
  EXPECT_EQ(first->coins(), 5);
  EXPECT_TRUE(first->ownsPart("Frame_2"));
  // What the first store wrote must not show in the second: the two share no database although
  // both live in memory.
  EXPECT_FALSE(second->hasKey("Max_Angle_Pref"));
  EXPECT_EQ(second->coins(), 0);
  // Guards against the special name being taken for a path, which would leave a file called
  // ":memory:" in the working directory.
  EXPECT_FALSE(std::filesystem::exists(":memory:"));
  EXPECT_THAT(m_log.lines(), testing::IsEmpty());
}

TEST(StoreDefaultDirectory, FollowsXdgDataHomeOnlyWhenAbsolute) {
  struct Case {
    const char* dataHome;
    const char* home;
    const char* expected;
  };
  // Only the absolute path is used as given; a relative, empty or unset XDG_DATA_HOME falls back
  // to .local/share under HOME.
  const Case cases[] = {
      {"/data", "/home/pilot", "/data/propstorm"},
      {"relative/data", "/home/pilot", "/home/pilot/.local/share/propstorm"},
      {"", "/home/pilot", "/home/pilot/.local/share/propstorm"},
      {nullptr, "/home/pilot", "/home/pilot/.local/share/propstorm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataHome ? c.dataHome : "(unset)");
    // Both variables are restored at the end of each round, so no case sees the settings of the
    // one before.
    EnvironmentVariable dataHome("XDG_DATA_HOME", c.dataHome);
    EnvironmentVariable home("HOME", c.home);
    EXPECT_EQ(Store::defaultDirectory(), std::filesystem::path(c.expected));
  }
}

}  // namespace
}  // namespace engine
