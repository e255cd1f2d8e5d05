#pragma once

#include <gtest/gtest.h>

#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshFilter.h"
#include "engine/render/RenderSettings.h"
#include "tests/engine/render/GlTestContext.h"

// A scene with a main camera at the origin looking along +Z, a sun from above and behind, and
// settings without fog, plus builders for the props the tests place.
class RenderTest : public ::testing::Test {
protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  RenderTest() {
    log.setEcho(false);
    engine::GameObject& cameraObject = scene.createObject("Camera");
    cameraObject.setTag("MainCamera");
    camera = &cameraObject.addComponent<engine::Camera>();
    camera->fieldOfView = 60.0f;
    engine::GameObject& sun = scene.createObject("Sun");
    sun.transform().setLocalEulerAngles({50.0f, 30.0f, 0.0f});
    light = &sun.addComponent<engine::Light>();
    settings = &scene.createObject("Look").addComponent<engine::RenderSettings>();
    settings->fog = false;
  }

  // A box with its own mesh and renderer; emission 1 shows its colour unlit, so picture checks
  // need no lighting sums.
  engine::MeshRenderer& box(const glm::vec3& position, const glm::vec3& size, const glm::vec4& color,
                            float emission = 1.0f, const std::string& name = "Box") {
    return shape(engine::PrimitiveShape::Box, position, size, color, emission, name);
  }
  engine::MeshRenderer& shape(engine::PrimitiveShape kind, const glm::vec3& position, const glm::vec3& size,
                              const glm::vec4& color, float emission = 1.0f, const std::string& name = "Shape") {
    engine::GameObject& object = scene.createObject(name);
    object.transform().setPosition(position);
    auto& filter = object.addComponent<engine::PrimitiveMeshFilter>();
    filter.shape = kind;
    filter.size = size;
    filter.rebuild();
    auto& renderer = object.addComponent<engine::MeshRenderer>();
    renderer.color = color;
    renderer.emission = emission;
    return renderer;
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) scene.step(kFrame);
  }

  // The context, or a failed test saying why there is none.
  GlTestContext* gl() {
    GlTestContext& context = GlTestContext::get();
    if (!context.ok()) {
      ADD_FAILURE() << "no OpenGL context: " << context.error();
      return nullptr;
    }
    return &context;
  }

  engine::Log log;
  engine::Scene scene{log, 7};
  engine::Camera* camera = nullptr;
  engine::Light* light = nullptr;
  engine::RenderSettings* settings = nullptr;
};

// Picture regions of GlTestContext::kSize (160 × 120): the centre and the four sides' middles.
struct Region {
  int x, y, w, h;
};
inline constexpr Region kCentre{70, 50, 20, 20};
inline constexpr Region kLeft{5, 50, 20, 20};
inline constexpr Region kRight{135, 50, 20, 20};
inline constexpr Region kTop{70, 5, 20, 20};
inline constexpr Region kBottom{70, 95, 20, 20};
inline constexpr Region kWhole{0, 0, 160, 120};

inline glm::vec4 meanOf(const engine::Image& image, Region r) { return image.mean(r.x, r.y, r.w, r.h); }
