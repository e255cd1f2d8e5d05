#pragma once

#include <chrono>
#include <filesystem>

namespace testing_support {

/// Kills a writer process at random moments and checks what survives, `trials` times on one save
/// file in `folder`. The child streams mixed writes (ints, floats, strings of varying length, coin
/// additions, part grants), each carrying its sequence number, and reports every write that returned
/// over a pipe; after each SIGKILL the file must pass SQLite's integrity check, open without any
/// damage report, and hold every reported write or a later one. The kill comes after a delay drawn
/// from [0, maxDelay] by a generator seeded with `seed`. Failures are reported as gtest failures.
void runKillTrials(const std::filesystem::path& folder, int trials, unsigned seed, std::chrono::microseconds maxDelay);

}  // namespace testing_support
