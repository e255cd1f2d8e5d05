#pragma once

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/SceneSetup.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsClasses.h"
#include "engine/render/RenderClasses.h"
#include "engine/scene/SceneFiles.h"
#include "world/Classes.h"
#include "world/Landscape.h"
#include "world/Scatter.h"

// A scene holding location 1's scenery prefab and its lake, read through the scene files as the
// game reads them. `scenery` may be edited before load() to vary the prefab copy's settings.
class WorldTest : public ::testing::Test {
protected:
  WorldTest() {
    log.setEcho(false);
    engine::registerPhysicsClasses(registry);
    engine::registerRenderClasses(registry);
    world::registerClasses(registry);
  }

  static nlohmann::json sceneryObjects() {
    return nlohmann::json::array({
        {{"prefab", "prefabs/location_1_scenery.json"}},
        {{"prefab", "prefabs/lake.json"}, {"transform", {{"position", {-40, 0, 0}}}}},
    });
  }

  // Loads `objects` into `into`; fails the test on a fault.
  void load(engine::Scene& into, const nlohmann::json& objects = sceneryObjects()) {
    ASSERT_TRUE(files.load(into, nlohmann::json{{"objects", objects}}, "world fixture")) << "see the log";
  }

  world::Landscape& landscape(engine::Scene& in) { return *in.find("Terrain")->getComponent<world::Landscape>(); }
  world::Scatter& woods(engine::Scene& in) { return *in.find("Woods")->getComponent<world::Scatter>(); }

  engine::Log log;
  engine::BehaviourRegistry registry;
  engine::SceneFiles files{registry, PROPSTORM_CONTENT_DIR, log};
  engine::SceneSetup setup{&registry, log, {.seed = 7}};
  engine::Scene& scene = setup.scene();
};
