#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

// A body of three objects (Body > Arm > Hand) with an Animation on Body, in a live scene stepped
// at a fixed frame time. Clips are written inline in the clip-file format.
class AnimTest : public ::testing::Test {
protected:
  AnimTest() {
    log.setEcho(false);
    scene.provide<engine::AnimationLibrary>(&library);
    arm = &scene.createObject("Arm", body);
    hand = &scene.createObject("Hand", arm);
    anim = &body->addComponent<engine::Animation>();
  }

  // One clip from the JSON of a clip object.
  engine::AnimationClipPtr clip(const std::string& json) {
    const auto clips = library.parse(nlohmann::json::parse(R"({"clips": [)" + json + "]}"), "test.json");
    EXPECT_EQ(clips.size(), 1u) << json;
    return clips.empty() ? nullptr : clips.front();
  }

  // A clip that holds Arm's x position at `x`, or slides it from 0 to 1 over one second.
  void addHold(const std::string& name, float x, const std::string& wrap = "loop") {
    anim->addClip(clip(R"({"name": ")" + name + R"(", "length": 1, "wrap": ")" + wrap +
                       R"(", "tracks": [{"path": "Arm", "position": [[0, [)" + std::to_string(x) +
                       R"(, 0, 0]]]}]})"),
                  name);
  }
  void addSlide(const std::string& name, const std::string& wrap) {
    anim->addClip(clip(R"({"name": ")" + name + R"(", "wrap": ")" + wrap +
                       R"(", "tracks": [{"path": "Arm", "position": [[0, [0, 0, 0]], [1, [1, 0, 0]]]}]})"),
                  name);
  }

  void frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) scene.step(seconds);
  }
  float armX() const { return arm->transform().localPosition().x; }

  int warningsContaining(const std::string& text) const {
    int n = 0;
    for (const auto& line : log.lines()) n += line.text.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

  engine::Log log;
  engine::AnimationLibrary library{".", log};
  engine::Scene scene{log, 1};
  engine::GameObject* body = &scene.createObject("Body");
  engine::GameObject* arm = nullptr;
  engine::GameObject* hand = nullptr;
  engine::Animation* anim = nullptr;
};
