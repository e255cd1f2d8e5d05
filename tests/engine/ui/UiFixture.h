/*
 * Gives interface tests a live scene, a quiet log, simulated input and a Receiver that writes down
 * what bindings call on it. A test places widgets, triggers them and compares the receiver's
 * `calls`, which grow in call order.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/SceneSetup.h"
#include "engine/core/Scene.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/UiClasses.h"
#include "engine/ui/UiRect.h"

// Records the operations that widget bindings call on it, as "Name(value)".
class Receiver : public engine::Behaviour {
public:
  // Bindings find the methods by the names given here, so the tests' operation strings must match
  // them exactly.
  static void describe(engine::ClassBuilder<Receiver>& c) {
    c.op("Plain", &Receiver::plain)
        .op("Level", &Receiver::level)
        .op("Volume", &Receiver::volume)
        .op("Shadows", &Receiver::shadows)
        .op("Sound", &Receiver::sound);
  }
  void plain() { calls.push_back("Plain()"); }
  void level(int v) { calls.push_back("Level(" + std::to_string(v) + ")"); }
  // std::to_string prints six decimals, so 0.25 is recorded as "Volume(0.250000)".
  void volume(float v) { calls.push_back("Volume(" + std::to_string(v) + ")"); }
  void shadows(bool v) { calls.push_back(std::string("Shadows(") + (v ? "true" : "false") + ")"); }
  void sound(std::string v) { calls.push_back("Sound(" + v + ")"); }

  std::vector<std::string> calls;
};

// A live scene of the scene setup whose behaviour classes are the interface's and Receiver, with helpers that place
// widgets by their top-left corner in reference pixels.
class UiTest : public ::testing::Test {
protected:
  UiTest() {
    log.setEcho(false);
    engine::registerUiClasses(registry);
    registry.add<Receiver>("Receiver");
  }

  engine::GameObject& widget(const std::string& name, glm::vec2 topLeft, glm::vec2 size,
                             engine::GameObject* parent = nullptr) {
    engine::GameObject& o = scene.createObject(name, parent);
    auto& rect = o.addComponent<engine::UiRect>();
    // With anchors and pivot at zero, anchoredPosition is the top-left corner itself: a 100 by 40
    // widget at (50, 80) has its centre at (100, 100).
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 0.0f};
    rect.anchoredPosition = topLeft;
    rect.sizeDelta = size;
    return o;
  }
  template <class T>
  T& widgetWith(const std::string& name, glm::vec2 topLeft, glm::vec2 size = {100.0f, 40.0f}) {
    return widget(name, topLeft, size).addComponent<T>();
  }

  // The order matters: `setup` is built from the log and registry, and the two references below
  // are taken from `setup`.
  engine::Log log;
  engine::BehaviourRegistry registry;
  engine::SceneSetup setup{&registry, log, {.seed = 1}};
  engine::Scene& scene = setup.scene();
  engine::InputState& input = setup.input();
};
