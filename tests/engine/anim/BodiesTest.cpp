// The bodies of the characters: every prefab loads, has its joints, and carries every clip the
// characters' behaviours play by name, each of which moves joints the body has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimClasses.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/render/RenderClasses.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/SceneFiles.h"

namespace {

// One prefab and the clip names that must be found and played on it. A clip that a behaviour
// starts to use belongs in this list too.
struct BodyCase {
  const char* prefab;
  std::vector<const char*> clips;
};

// Paths run from the body's root down to the ends of the limbs, so finding one also proves the
// joints above it, such as Hips and Chest.
const std::vector<const char*> kPersonJoints = {
    "Root/Hips/Spine/Chest/Neck/Head",         "Root/Hips/Spine/Chest/ArmL/ForearmL/HandL",
    "Root/Hips/Spine/Chest/ArmR/ForearmR/HandR", "Root/Hips/ThighL/ShinL", "Root/Hips/ThighR/ShinR"};
const std::vector<const char*> kHorseJoints = {"Root/Body/Neck/Head", "Root/Body/Tail", "Root/Body/LegFL/ShinFL",
                                               "Root/Body/LegFR/ShinFR", "Root/Body/LegBL/ShinBL",
                                               "Root/Body/LegBR/ShinBR"};

// Shared by both zombie bodies. It must stay above kBodies, which copies it while the globals are
// initialised in the order of their definition.
const std::vector<const char*> kZombieClips = {"idle", "walk", "run", "hit", "attack", "destroy", "destroy2",
                                               "destroy3", "start", "undergound", "damage", "croach",
                                               "ZombieIdleA", "ZombieLimpWalk", "ZombieRun", "ZombieAttack"};

const BodyCase kBodies[] = {
    {"prefabs/bodies/civilian_man.json",
     {"maleWalk", "maleWalk02", "maleIdle", "maleRun", "maleGetHit", "maleMelee04", "maleSideDodge", "maleCrouch",
      "maleDuckBlock", "maleDeath01"}},
    {"prefabs/bodies/civilian_woman.json",
     {"walk", "walk02", "idle", "run", "getHit", "meleeAttack04", "dodgeLeft", "crouch", "duckBlock", "death01"}},
    {"prefabs/bodies/pilot.json",
     {"maleIdle_Pilot_sidit", "maleGetHit", "maleDeath01", "maleSideDodge", "maleCrouch", "maleDuckBlock"}},
    {"prefabs/bodies/spectator.json", {"idle", "celebration", "applause"}},
    {"prefabs/bodies/soldier.json",
     {"idle", "walk", "run", "hit", "attack", "destroy", "uklon", "croach", "block", "fearwalk"}},
    {"prefabs/bodies/armed_man.json",
     {"maleFireRifle", "maleFirePistol", "maleWalk", "maleIdle", "maleRun", "maleGetHit", "maleCrouch", "maleJump",
      "maleDeath01", "maleDeath02", "maleDeath03"}},
    {"prefabs/bodies/gunner.json", {"shoot", "idle", "walk", "run"}},
    {"prefabs/bodies/zombie.json", kZombieClips},
    {"prefabs/bodies/boss_zombie.json", kZombieClips},
    {"prefabs/bodies/horse.json", {"idle", "walk", "run"}},
};

// One scene serves the whole table: a body is made, checked, played and destroyed before the next
// one comes.
TEST(BodiesTest, EveryBodyHasItsJointsAndPlaysEveryClipItsCharactersName) {
  engine::Log log;
  log.setEcho(false);
  engine::BehaviourRegistry registry;
  engine::registerRenderClasses(registry);
  engine::registerAnimClasses(registry);
  engine::SceneFiles files(registry, PROPSTORM_CONTENT_DIR, log);
  engine::AnimationLibrary library(PROPSTORM_CONTENT_DIR, log);
  engine::Scene scene(log, 1);
  // The scene is given a pointer, so the library is declared first and outlives it. It has to be
  // provided before a body is instantiated and looks for its clips.
  scene.provide<engine::AnimationLibrary>(&library);

  for (const BodyCase& c : kBodies) {
    SCOPED_TRACE(c.prefab);
    const engine::GameObject* prefab = files.prefab(c.prefab);
    ASSERT_NE(prefab, nullptr);
    engine::GameObject& body = scene.instantiate(*prefab);
    // The path alone picks the joint list: a prefab with "horse" in its path gets the horse's
    // joints, and the rest are checked as persons.
    const bool horse = std::string(c.prefab).find("horse") != std::string::npos;
    for (const char* joint : horse ? kHorseJoints : kPersonJoints) EXPECT_NE(body.findChild(joint), nullptr) << joint;
    auto* anim = body.getComponent<engine::Animation>();
    ASSERT_NE(anim, nullptr);
    for (const char* name : c.clips) {
      // Stops the test on a missing clip, as the lines below need its length.
      ASSERT_NE(anim->state(name), nullptr) << name;
      anim->play(name);
      // One step of half the length lands in the middle of the clip, so even a clip that plays
      // once is still running at the check.
      scene.step(anim->clipLength(name) * 0.5f);
      EXPECT_TRUE(anim->isPlaying(name)) << name;
    }
    body.destroy();
    // A frame after destroy lets the body leave the scene before the next one is made.
    scene.step(0.02f);
  }
  // Warnings count as well as errors, from loading through to playing. The message is built only
  // on failure, so front() is not reached on an empty log.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
}

}  // namespace
