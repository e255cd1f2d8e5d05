#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include <glm/vec3.hpp>

#include "engine/core/Scene.h"
#include "engine/nav/NavClasses.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsClasses.h"
#include "engine/scene/BehaviourRegistry.h"

// A 40 m square floor (top at y = 0) with a wall 20 m long, 2 m high and 1 m thick across its
// middle (x from -10 to 10 at z = 0), so a walk from one side to the other goes round an end.
// Meshes are cached in a folder of the test's own.
class NavTest : public ::testing::Test {
protected:
  NavTest() {
    log.setEcho(false);
    engine::registerPhysicsClasses(registry);
    engine::registerNavClasses(registry);
    // The process id keeps two suites running at once (two build trees) out of each other's cache.
    cacheFolder = std::filesystem::path(::testing::TempDir()) /
                  ("navcache-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                   std::to_string(::getpid()));
    std::filesystem::remove_all(cacheFolder);
  }
  ~NavTest() override { std::filesystem::remove_all(cacheFolder); }

  // A new scene holding the floor and the wall (the wall at `wallX`), with the test's cache.
  std::unique_ptr<engine::Scene> makeScene(float wallX = 0.0f) {
    auto scene = std::make_unique<engine::Scene>(log, 1);
    scene->setCatalog(&registry);
    box(*scene, "Floor", {0, -0.5f, 0}, {40, 1, 40});
    box(*scene, "Wall", {wallX, 1, 0}, {20, 2, 1});
    engine::NavWorld::of(*scene).cacheFolder = cacheFolder;
    return scene;
  }
  static engine::GameObject& box(engine::Scene& scene, const std::string& name, glm::vec3 at, glm::vec3 size) {
    engine::GameObject& o = scene.createObject(name);
    o.transform().setPosition(at);
    o.addComponent<engine::BoxCollider>().setSize(size);
    return o;
  }

  engine::Log log;
  engine::BehaviourRegistry registry;
  std::filesystem::path cacheFolder;
};
