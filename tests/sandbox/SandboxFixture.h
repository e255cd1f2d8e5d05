#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/app/SceneSetup.h"
#include "engine/core/Log.h"
#include "sandbox/Motors.h"

namespace sandbox {

class AttitudeControl;
class FlightControlScript;

/// A live scene of the scene setup with every class of the game registered.
class SandboxTest : public ::testing::Test {
protected:
  SandboxTest();

  /// Runs `frames` frames of 1/50 s, so that each frame holds exactly one physics step.
  void stepFrames(int frames);

  /// A static floor whose top is at y = 0.
  engine::GameObject& makeGround();

  /// The sandbox craft in miniature: "QuadCopter" with "MainBody" (1.2 kg, carrying "Sensors"),
  /// four 0.2 kg motors of `maxPower` newtons on fixed joints, and "FlightController" with the
  /// flight script and both attitude controllers (disabled). The body's bottom sits at `height`.
  struct Craft {
    engine::GameObject* root = nullptr;
    engine::GameObject* body = nullptr;
    engine::GameObject* sensors = nullptr;
    engine::GameObject* controller = nullptr;
    Motors motors{};
  };
  Craft makeCraft(float height, float maxPower);

  engine::Log m_log;
  engine::SceneSetup m_setup;
  // The setup's services under short names.
  engine::InputState& m_input;
  engine::Scene* m_scene;
};

}  // namespace sandbox
