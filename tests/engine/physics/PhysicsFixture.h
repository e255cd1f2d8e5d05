#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

// One live scene with its physics world, stepped one fixed physics step per frame.
class PhysicsTest : public ::testing::Test {
protected:
  static constexpr float kStep = 0.02f;

  PhysicsTest() { log.setEcho(false); }

  void steps(int count) {
    for (int i = 0; i < count; ++i) scene.step(kStep);
  }
  engine::PhysicsWorld& world() { return engine::PhysicsWorld::of(scene); }

  // A box collider object, with a Rigidbody when `dynamic`.
  engine::GameObject& box(const std::string& name, glm::vec3 position, glm::vec3 size, bool dynamic = false) {
    engine::GameObject& o = scene.createObject(name);
    o.transform().setPosition(position);
    o.addComponent<engine::BoxCollider>().setSize(size);
    if (dynamic) o.addComponent<engine::Rigidbody>();
    return o;
  }
  engine::GameObject& ball(const std::string& name, glm::vec3 position, float radius, bool dynamic = true) {
    engine::GameObject& o = scene.createObject(name);
    o.transform().setPosition(position);
    o.addComponent<engine::SphereCollider>().setRadius(radius);
    if (dynamic) o.addComponent<engine::Rigidbody>();
    return o;
  }
  engine::GameObject& ground() { return box("ground", {0, -0.5f, 0}, {50, 1, 50}); }

  engine::Log log;
  std::vector<std::string> trace;  // outlives the scene, whose teardown may still call behaviours
  engine::Scene scene{log, 1};
};
