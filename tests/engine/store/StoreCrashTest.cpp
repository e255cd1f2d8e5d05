/*
 * Runs thirty seeded kill trials on one save file, with delays up to 15 ms.
 */
#include "tests/engine/store/KillTrials.h"
#include "tests/engine/store/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(StoreCrash, KilledWriterLosesNoReturnedWrite) {
  testing_support::TempDir dir;
  testing_support::runKillTrials(dir.path(), 30, 20240611u, std::chrono::milliseconds(15));
}

}  // namespace
