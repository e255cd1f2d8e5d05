#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"

// A shared list of "who:what" lines that behaviours append to, so a test can compare call order.
using Trace = std::vector<std::string>;

// One live scene with a quiet log, stepped at a fixed frame time. The trace outlives the scene,
// whose teardown still calls the behaviours' onDisable and onDestroy.
class SceneTest : public ::testing::Test {
protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  SceneTest() { log.setEcho(false); }

  void frames(int count, float seconds = kFrame) {
    for (int i = 0; i < count; ++i) scene.step(seconds);
  }
  std::uint64_t frameNo() const { return scene.clock().frameCount(); }

  engine::Log log;
  Trace trace;
  engine::Scene scene{log, 1};
};
