#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "tests/engine/store/TempDir.h"

namespace menu {

/// A fresh save in a temporary folder, with a muted log.
class StoreFixture : public ::testing::Test {
protected:
  void SetUp() override {
    log.setEcho(false);
    store = engine::Store::open(dir / engine::Store::kFileName, log);
    ASSERT_TRUE(store);
  }
  testing_support::TempDir dir;
  engine::Log log;
  std::unique_ptr<engine::Store> store;
};

}  // namespace menu
