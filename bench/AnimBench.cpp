// Animation: one frame of 200 bodies of 15 joints, each sampling its clip, against writing the
// same poses to the same transforms straight from a table.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/Comparison.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

constexpr int kBodies = 200;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPoseFrames = 60;  // the walk below is one second long

// A person's joints, each named after its parent's path ("Hips/Spine/Chest").
const char* const kJoints[] = {
    "Hips",
    "Hips/Spine",
    "Hips/Spine/Chest",
    "Hips/Spine/Chest/Neck",
    "Hips/Spine/Chest/Neck/Head",
    "Hips/Spine/Chest/ArmL",
    "Hips/Spine/Chest/ArmL/ForearmL",
    "Hips/Spine/Chest/ArmL/ForearmL/HandL",
    "Hips/Spine/Chest/ArmR",
    "Hips/Spine/Chest/ArmR/ForearmR",
    "Hips/Spine/Chest/ArmR/ForearmR/HandR",
    "Hips/ThighL",
    "Hips/ThighL/ShinL",
    "Hips/ThighR",
    "Hips/ThighR/ShinR",
};

// Every joint swings on five keys; the hips also bob.
nlohmann::json walkClip(const std::string& name, float amplitude) {
  nlohmann::json tracks = nlohmann::json::array();
  int j = 0;
  for (const char* path : kJoints) {
    nlohmann::json keys = nlohmann::json::array();
    for (int k = 0; k <= 4; ++k) {
      const float swing = amplitude * float((k % 2 == 0 ? 1 : -1) * (1 + j % 3));
      keys.push_back({0.25f * float(k), {swing, 0.5f * swing, 0.0f}});
    }
    tracks.push_back({{"path", path}, {"rotation", keys}});
    ++j;
  }
  tracks.push_back({{"path", "Hips"}, {"position", {{0.0f, {0, 1.0, 0}}, {0.5f, {0, 1.05, 0}}, {1.0f, {0, 1.0, 0}}}}});
  return {{"name", name}, {"wrap", "loop"}, {"tracks", tracks}};
}

// A scene of kBodies bodies playing the walk, each a little further into it.
struct Crowd {
  engine::Log log;
  engine::AnimationLibrary library{".", log};
  engine::Scene scene{log, 1};
  std::vector<engine::Animation*> bodies;
  std::vector<engine::Transform*> joints;  // kJoints.size() per body, in kJoints order

  Crowd() {
    const auto clips = library.parse({{"clips", {walkClip("walk", 20.0f), walkClip("run", 35.0f)}}}, "bench.json");
    for (int b = 0; b < kBodies; ++b) {
      engine::GameObject& root = scene.createObject("Body");
      for (const char* path : kJoints) {
        const std::string p = path;
        const std::size_t slash = p.rfind('/');
        engine::GameObject* parent = slash == std::string::npos ? &root : root.findChild(p.substr(0, slash));
        engine::GameObject& joint = scene.createObject(p.substr(slash + 1), parent);
        joints.push_back(&joint.transform());
      }
      auto& anim = root.addComponent<engine::Animation>();
      for (const auto& clip : clips) anim.addClip(clip, clip->name);
      anim.play("walk");
      anim.state("walk")->time = 0.005f * float(b);
      bodies.push_back(&anim);
    }
    scene.step(kFrame);  // binds every body and sets the frame time
  }
};

void sampleBodies(benchmark::State& state, bool crossFading) {
  Crowd crowd;
  if (crossFading)
    for (engine::Animation* body : crowd.bodies) body->crossFade("run", 1e9f);
  engine::AnimationSystem& system = engine::AnimationSystem::of(crowd.scene);
  for (auto _ : state) system.frameStep();
  state.SetItemsProcessed(state.iterations() * kBodies);
}

// The same transforms written from poses recorded off the same clips, one frame per iteration.
void writePoses(benchmark::State& state) {
  Crowd crowd;
  const std::size_t count = crowd.joints.size();
  std::vector<glm::quat> rotations(count * kPoseFrames);
  std::vector<glm::vec3> hips(std::size_t(kBodies) * kPoseFrames);
  engine::AnimationSystem& system = engine::AnimationSystem::of(crowd.scene);
  for (int f = 0; f < kPoseFrames; ++f) {
    system.frameStep();
    for (std::size_t j = 0; j < count; ++j) rotations[std::size_t(f) * count + j] = crowd.joints[j]->localRotation();
    for (int b = 0; b < kBodies; ++b)
      hips[std::size_t(f * kBodies + b)] = crowd.joints[std::size_t(b) * std::size(kJoints)]->localPosition();
  }
  for (engine::Animation* body : crowd.bodies) body->stop();
  int frame = 0;
  for (auto _ : state) {
    const glm::quat* pose = &rotations[std::size_t(frame) * count];
    for (std::size_t j = 0; j < count; ++j) crowd.joints[j]->setLocalRotation(pose[j]);
    for (int b = 0; b < kBodies; ++b)
      crowd.joints[std::size_t(b) * std::size(kJoints)]->setLocalPosition(hips[std::size_t(frame * kBodies + b)]);
    frame = (frame + 1) % kPoseFrames;
  }
  state.SetItemsProcessed(state.iterations() * kBodies);
}

const bool registered = [] {
  bench::compare(
      "200 bodies x 15 joints: sampling a clip vs writing the poses",
      [](benchmark::State& s) { sampleBodies(s, false); }, writePoses, 3.0);
  // Mid-fade every joint is sampled twice and the two weighed: twice the single clip's goal.
  bench::compare(
      "200 bodies x 15 joints: sampling a cross-fade of two clips vs writing the poses",
      [](benchmark::State& s) { sampleBodies(s, true); }, writePoses, 6.0);
  return true;
}();

}  // namespace
