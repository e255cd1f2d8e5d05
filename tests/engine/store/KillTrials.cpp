#include "tests/engine/store/KillTrials.h"

#include "engine/store/Store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {
namespace {

using Seq = std::int64_t;

// Writes rotate over these slots; the sequence number alone says what a write did.
enum class Op { Int, Float, String, Coin, Part };
constexpr std::array<Op, 8> kSlots = {Op::Int, Op::Float, Op::String, Op::Coin,
                                      Op::Int, Op::Float, Op::String, Op::Part};
// Each trial's writes start here, so a later trial's values are always greater.
constexpr Seq kSeqsPerTrial = 1'000'000;

int slotOf(Seq seq) { return static_cast<int>(seq % static_cast<Seq>(kSlots.size())); }
std::string keyOf(int slot) { return "slot_" + std::to_string(slot); }
std::string partOf(Seq seq) { return "part_" + std::to_string(seq); }

// Lengths up to beyond a page, so some values spill onto overflow pages.
std::string stringFor(Seq seq) { return std::to_string(seq) + ":" + std::string(seq * 37 % 6000, 'x'); }

// The sequence number a string value carries, or nullopt when it is not one that stringFor made.
std::optional<Seq> seqOfString(const std::string& value) {
  const size_t colon = value.find(':');
  if (colon == std::string::npos || colon == 0) return std::nullopt;
  const Seq seq = std::stoll(value.substr(0, colon));
  return value == stringFor(seq) ? std::optional<Seq>(seq) : std::nullopt;
}

void performWrite(engine::Store& store, Seq seq) {
  const int slot = slotOf(seq);
  switch (kSlots[slot]) {
    case Op::Int:
      store.setInt(keyOf(slot), static_cast<int>(seq));
      break;
    // Sequence numbers stay below 2^31, so their bit patterns are finite positive floats.
    case Op::Float:
      store.setFloat(keyOf(slot), std::bit_cast<float>(static_cast<std::uint32_t>(seq)));
      break;
    case Op::String:
      store.setString(keyOf(slot), stringFor(seq));
      break;
    case Op::Coin:
      store.addCoins(1);
      break;
    case Op::Part:
      store.grantPart(partOf(seq));
      break;
  }
}

[[noreturn]] void writeUntilKilled(const std::filesystem::path& file, Seq first, int reportFd) {
  engine::Log log;
  log.setEcho(false);
  std::unique_ptr<engine::Store> store = engine::Store::open(file, log);
  if (!store) _exit(3);
  for (Seq seq = first; seq < first + kSeqsPerTrial; ++seq) {
    performWrite(*store, seq);
    // An 8-byte pipe write is atomic: the parent sees whole reports or none.
    if (write(reportFd, &seq, sizeof seq) != sizeof seq) _exit(4);
  }
  _exit(0);
}

std::vector<Seq> runOneWriter(const std::filesystem::path& file, Seq first, std::chrono::microseconds delay) {
  int fds[2];
  if (pipe(fds) != 0) {
    ADD_FAILURE() << "pipe failed";
    return {};
  }
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    writeUntilKilled(file, first, fds[1]);
  }
  close(fds[1]);
  // A child blocked on a full pipe is as good a victim as a busy one.
  std::this_thread::sleep_for(delay);
  kill(child, SIGKILL);

  std::vector<Seq> returned;
  Seq seq;
  while (read(fds[0], &seq, sizeof seq) == sizeof seq) returned.push_back(seq);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFSIGNALED(status)) ADD_FAILURE() << "writer ended by itself, status " << status;
  return returned;
}

std::string integrityCheck(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_stmt* statement = nullptr;
  std::string verdict = "no answer";
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW)
    verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  else
    verdict = sqlite3_errmsg(db);
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return verdict;
}

// What every later state of the file must at least hold.
struct Floor {
  std::array<std::optional<Seq>, kSlots.size()> lastValue;
  long long coins = 0;
  long long parts = 0;
};

std::optional<Seq> storedSeq(const engine::Store& store, int slot) {
  const std::string key = keyOf(slot);
  if (!store.hasKey(key)) return std::nullopt;
  switch (kSlots[slot]) {
    case Op::Int:
      return store.getInt(key);
    case Op::Float:
      return std::bit_cast<std::uint32_t>(store.getFloat(key));
    case Op::String:
      return seqOfString(store.getString(key));
    default:
      return std::nullopt;
  }
}

void expectFloor(const engine::Store& store, const Floor& floor, const std::vector<Seq>& newParts) {
  for (int slot = 0; slot < static_cast<int>(kSlots.size()); ++slot) {
    const std::optional<Seq> reported = floor.lastValue[slot];
    if (!reported) continue;
    const std::optional<Seq> stored = storedSeq(store, slot);
    EXPECT_TRUE(stored && *stored >= *reported && slotOf(*stored) == slot)
        << keyOf(slot) << " holds " << (stored ? std::to_string(*stored) : "nothing of ours")
        << ", last reported write " << *reported;
  }
  EXPECT_GE(store.coins(), floor.coins);
  // Grants are never undone, so the count covers the earlier trials' parts.
  EXPECT_GE(static_cast<long long>(store.ownedParts().size()), floor.parts);
  for (Seq seq : newParts) EXPECT_TRUE(store.ownsPart(partOf(seq))) << partOf(seq);
}

}  // namespace

void runKillTrials(const std::filesystem::path& folder, int trials, unsigned seed, std::chrono::microseconds maxDelay) {
  std::printf("kill trials: %d, seed %u\n", trials, seed);
  std::mt19937 random(seed);
  std::uniform_int_distribution<long long> delays(0, maxDelay.count());
  const std::filesystem::path file = folder / engine::Store::kFileName;
  Floor floor;
  long long reported = 0;
  int killedBeforeFirstWrite = 0;

  for (int trial = 0; trial < trials; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial) + " of seed " + std::to_string(seed));
    const std::vector<Seq> returned =
        runOneWriter(file, static_cast<Seq>(trial) * kSeqsPerTrial, std::chrono::microseconds(delays(random)));
    reported += static_cast<long long>(returned.size());
    killedBeforeFirstWrite += returned.empty() ? 1 : 0;
    std::vector<Seq> newParts;
    for (Seq seq : returned) {
      const int slot = slotOf(seq);
      switch (kSlots[slot]) {
        case Op::Coin:
          ++floor.coins;
          break;
        case Op::Part:
          newParts.push_back(seq);
          break;
        default:
          floor.lastValue[slot] = seq;
          break;
      }
    }
    floor.parts += static_cast<long long>(newParts.size());

    // A file that was never created has nothing to check yet.
    if (std::filesystem::exists(file)) {
      ASSERT_EQ(integrityCheck(file), "ok");
    }
    engine::Log log;
    log.setEcho(false);
    std::unique_ptr<engine::Store> store = engine::Store::open(file, log);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(log.errors().empty()) << log.errors().front();
    expectFloor(*store, floor, newParts);
    if (testing::Test::HasFailure()) return;
  }
  std::printf("kill trials: %lld writes reported, %d trials killed before the first one\n", reported,
              killedBeforeFirstWrite);
}

}  // namespace testing_support
