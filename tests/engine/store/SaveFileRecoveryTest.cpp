#include "engine/store/SaveFileRecovery.h"

#include "engine/store/Store.h"
#include "tests/engine/store/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::unique_ptr<Store> openQuietly(const fs::path& file) {
  Log log;
  log.setEcho(false);
  return Store::open(file, log);
}

// Enough keys to fill several b-tree pages, so damage in the middle of the file lands on real data.
void fillSave(Store& store) {
  for (int i = 0; i < 40; ++i)
    store.setString("key_" + std::to_string(i), std::string(400, static_cast<char>('a' + i % 26)));
  store.setInt("Max_Angle_Pref", 77);
  store.addCoins(50);
  store.grantPart("Frame_4");
}

// A healthy save as one file: closing the store folds its log in.
std::string healthySave(const fs::path& scratch) {
  const fs::path file = scratch / "healthy.sqlite3";
  fillSave(*openQuietly(file));
  return readBytes(file);
}

// A healthy save copied while still open, so its latest writes are only in its log.
std::pair<std::string, std::string> saveWithLog(const fs::path& scratch) {
  const fs::path file = scratch / "live.sqlite3";
  std::unique_ptr<Store> store = openQuietly(file);
  fillSave(*store);
  return {readBytes(file), readBytes(SaveFileRecovery::companion(file, "-wal"))};
}

std::string zeroHeader(std::string bytes) {
  std::fill_n(bytes.begin(), 100, '\0');
  return bytes;
}

// Inverts the header and first cell pointers of a leaf page of the values table in the middle of the
// file, which no reader can step over.
std::string flipLeafPage(const fs::path& scratch) {
  const fs::path file = scratch / "flipped.sqlite3";
  fillSave(*openQuietly(file));
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT pageno, (SELECT page_size FROM pragma_page_size) FROM dbstat "
                     "WHERE name = 'store_values' AND pagetype = 'leaf' ORDER BY pageno",
                     -1, &statement, nullptr);
  std::vector<std::pair<long, long>> leaves;
  while (sqlite3_step(statement) == SQLITE_ROW)
    leaves.emplace_back(sqlite3_column_int64(statement, 0), sqlite3_column_int64(statement, 1));
  sqlite3_finalize(statement);
  sqlite3_close(db);
  EXPECT_GE(leaves.size(), 3u);
  const auto [page, pageSize] = leaves.at(leaves.size() / 2);

  std::string bytes = readBytes(file);
  EXPECT_GT(page, 1);
  EXPECT_LT(page, static_cast<long>(bytes.size() / pageSize));
  for (long i = 0; i < 32; ++i) bytes[(page - 1) * pageSize + i] ^= '\xFF';
  return bytes;
}

// Opens (or makes) the database at `file` and runs `sql` on it; the caller closes it.
sqlite3* openAndRun(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  return db;
}

// A database of someone else's making whose values table has other columns, copied while open so
// that its rows are only in its log: closing it after the check must not fold the log in.
std::pair<std::string, std::string> tableOfAnotherShape(const fs::path& scratch) {
  const fs::path file = scratch / "foreign.sqlite3";
  sqlite3* db = openAndRun(file,
                           "PRAGMA journal_mode = WAL; CREATE TABLE store_values (key TEXT PRIMARY KEY, value);"
                           "INSERT INTO store_values VALUES ('Max_Angle_Pref', 77);");
  std::pair<std::string, std::string> files{readBytes(file), readBytes(SaveFileRecovery::companion(file, "-wal"))};
  sqlite3_close(db);
  return files;
}

// A save the store made, whose parts table then lost the uniqueness of names that the store's
// writes rely on; folded in, so that opening it changes no byte.
std::string partsWithoutUniqueNames(const fs::path& scratch) {
  const fs::path file = scratch / "loose.sqlite3";
  {
    Log quiet;
    quiet.setEcho(false);
    Store::open(file, quiet);
  }
  sqlite3_close(openAndRun(file,
                           "DROP TABLE owned_parts; CREATE TABLE owned_parts (seq INTEGER PRIMARY KEY,"
                           " name TEXT NOT NULL, selected INTEGER NOT NULL DEFAULT 0);"));
  return readBytes(file);
}

struct DamageCase {
  const char* name;
  // Files to put at the save's path, by suffix ("" for the database itself).
  std::function<std::map<std::string, std::string>(const fs::path& scratch)> files;
  const char* reason;
};

TEST(DamagedSaveFile, IsMovedAsideByteForByteAndReplacedByAFreshStore) {
  using Files = std::map<std::string, std::string>;
  const DamageCase cases[] = {
      {"empty file",
       [](const fs::path&) {
         return Files{{"", ""}};
       },
       "empty"},
      {"one-byte file",
       [](const fs::path&) {
         return Files{{"", "S"}};
       },
       "cut short at 1 bytes"},
      {"parts table without its unique names",
       [](const fs::path& s) {
         return Files{{"", partsWithoutUniqueNames(s)}};
       },
       "lack what the game needs"},
      {"truncated file",
       [](const fs::path& s) {
         const std::string bytes = healthySave(s);
         return Files{{"", bytes.substr(0, bytes.size() / 2 + 123)}};
       },
       "malformed"},
      {"zeroed header",
       [](const fs::path& s) {
         return Files{{"", zeroHeader(healthySave(s))}};
       },
       "not a database"},
      {"flipped bytes in a b-tree page",
       [](const fs::path& s) {
         return Files{{"", flipLeafPage(s)}};
       },
       "malformed"},
      {"text file",
       [](const fs::path&) {
         return Files{{"", std::string(300, 'x') + "\nnot a save\n"}};
       },
       "not a database"},
      {"-wal with no database",
       [](const fs::path& s) {
         return Files{{"-wal", saveWithLog(s).second}};
       },
       "-wal"},
      {"-journal with no database",
       [](const fs::path&) {
         return Files{{"-journal", std::string(600, 'j')}};
       },
       "-journal"},
      {"values table of another shape, its rows in the -wal",
       [](const fs::path& s) {
         auto [db, wal] = tableOfAnotherShape(s);
         return Files{{"", db}, {"-wal", wal}};
       },
       "another shape"},
  };

  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path scratch = dir / "scratch";
    fs::create_directories(scratch);
    const fs::path saves = dir / "saves";
    fs::create_directories(saves);
    const fs::path file = saves / Store::kFileName;
    const std::map<std::string, std::string> damaged = c.files(scratch);
    for (const auto& [suffix, bytes] : damaged) writeBytes(SaveFileRecovery::companion(file, suffix.c_str()), bytes);

    Log log;
    log.setEcho(false);
    std::unique_ptr<Store> store = Store::open(file, log);
    ASSERT_NE(store, nullptr);

    // SQLite may have added an empty log or index beside the file it looked into; they go along.
    std::set<std::string> movedBases;
    for (const auto& entry : fs::directory_iterator(saves)) {
      std::smatch match;
      const std::string name = entry.path().filename();
      if (std::regex_match(name, match, std::regex(R"((save\.sqlite3\.damaged-\d{8}-\d{6})(-wal|-shm|-journal)?)")))
        movedBases.insert(match[1]);
    }
    ASSERT_EQ(movedBases.size(), 1u);
    const fs::path movedTo = saves / *movedBases.begin();
    for (const auto& [suffix, bytes] : damaged)
      EXPECT_TRUE(readBytes(SaveFileRecovery::companion(movedTo, suffix.c_str())) == bytes)
          << "suffix '" << suffix << "'";

    const std::vector<std::string> errors = log.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr(file.string()));
    EXPECT_THAT(errors[0], testing::HasSubstr(movedTo.string()));
    EXPECT_THAT(errors[0], testing::HasSubstr(c.reason));

    EXPECT_FALSE(store->hasKey("Max_Angle_Pref"));
    EXPECT_EQ(store->coins(), 0);
    EXPECT_THAT(store->ownedParts(), testing::IsEmpty());
    store->setInt("Max_Angle_Pref", 31);
    store.reset();
    Log again;
    again.setEcho(false);
    store = Store::open(file, again);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("Max_Angle_Pref"), 31);
    EXPECT_THAT(again.lines(), testing::IsEmpty());
  }
}

// Opens the store at `file` in a child process as a player without root's rights ("nobody"
// when the tests run as root, where permissions would not stop a read) and expects the refusal
// that leaves the file alone: no store, and one error line naming the file and `reason`.
void expectRefusedAsPlayer(const fs::path& file, const std::string& reason) {
  EXPECT_EXIT(
      {
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) std::_Exit(3);
        Log log;
        log.setEcho(false);
        const bool refused = Store::open(file, log) == nullptr;
        const std::vector<std::string> errors = log.errors();
        const bool said = errors.size() == 1 && errors[0].find(file.string()) != std::string::npos &&
                          errors[0].find("leaving it as it is: " + reason) != std::string::npos;
        for (const std::string& line : errors) std::fprintf(stderr, "%s\n", line.c_str());
        std::_Exit(refused && said ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(SaveFileNotOurs, IsLeftAsItIsWithOneLineInsteadOfBeingMovedAside) {
  const struct {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* reason;
  } cases[] = {
      {"folder", [](const fs::path& f) { fs::create_directories(f / "inside"); }, "it is a folder"},
      {"named pipe", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0644), 0); }, "it is not a regular file"},
      {"file the player may not read",
       [](const fs::path& f) {
         writeBytes(f, "progress the player wants back");
         fs::permissions(f, fs::perms::none);
       },
       "Permission denied"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path saves = dir / "saves";
    fs::create_directories(saves);
    // Reachable by the unprivileged child; the save folder's owner stays the only writer.
    for (const fs::path& folder : {dir.path(), saves})
      fs::permissions(folder, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path file = saves / Store::kFileName;
    c.make(file);
    expectRefusedAsPlayer(file, c.reason);

    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(saves)) names.push_back(entry.path().filename());
    EXPECT_THAT(names, testing::ElementsAre(Store::kFileName));
    if (fs::is_regular_file(fs::symlink_status(file))) {
      fs::permissions(file, fs::perms::owner_read);
      EXPECT_EQ(readBytes(file), "progress the player wants back");
    }
  }
}

TEST(SaveFileRecovery, TakenNamesGetTheNextFreeSuffixAndAreLeftAlone) {
  using namespace std::chrono;
  TempDir dir;
  const fs::path file = dir / "save.sqlite3";
  writeBytes(file, "db");
  writeBytes(dir / "save.sqlite3-wal", "log");
  writeBytes(dir / "save.sqlite3.damaged-20240102-030405", "older");
  // A companion alone also takes its name.
  writeBytes(dir / "save.sqlite3.damaged-20240102-030405-2-shm", "older shm");

  const MovedAside moved = SaveFileRecovery::moveAside(file, sys_days{2024y / 1 / 2} + 3h + 4min + 5s);
  EXPECT_EQ(moved.error, "");
  EXPECT_EQ(moved.to, dir / "save.sqlite3.damaged-20240102-030405-3");
  EXPECT_EQ(readBytes(dir / "save.sqlite3.damaged-20240102-030405-3"), "db");
  EXPECT_EQ(readBytes(dir / "save.sqlite3.damaged-20240102-030405-3-wal"), "log");
  EXPECT_EQ(readBytes(dir / "save.sqlite3.damaged-20240102-030405"), "older");
  EXPECT_EQ(readBytes(dir / "save.sqlite3.damaged-20240102-030405-2-shm"), "older shm");
  EXPECT_FALSE(fs::exists(file));
  EXPECT_FALSE(fs::exists(dir / "save.sqlite3-wal"));
}

}  // namespace
}  // namespace engine
