// The drone's small scene helpers: the gimbal, the camera shake, the interference flashes, the
// random engine pitch, the start-up mesh switch and the turret stabiliser.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include <glm/geometric.hpp>

#include "drone/FX_CamOver.h"
#include "drone/Shake_camera.h"
#include "drone/Stabilizate.h"
#include "drone/Start_View_Mesh.h"
#include "drone/camera_H2D.h"
#include "drone/engine_pitch.h"
#include "engine/app/SceneSetup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Euler.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffects.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/scene/BehaviourRegistry.h"

namespace {

// Frame counts in these tests rest on this step: 50 frames make a second, so 500 frames are 10 s
// and a flash of 0.25 s covers about 12.
constexpr float kFrame = 0.02f;

// A weapon as the weapons code would register it: its firing flag is a setting named "fireSc".
struct FakeWeapon : engine::Behaviour {
  static void describe(engine::ClassBuilder<FakeWeapon>& c) { c.field("fireSc", &FakeWeapon::fireSc); }
  bool fireSc = false;
};

// Built once, on first use, and kept for the whole run, because each fixture hands its address to
// a SceneSetup.
const engine::BehaviourRegistry& registry() {
  static const engine::BehaviourRegistry r = [] {
    engine::BehaviourRegistry made;
    made.add<FakeWeapon>("FakeWeapon");
    return made;
  }();
  return r;
}

// Gives each test a fresh scene with a fixed random seed, so the random draws do not depend on
// which tests ran before.
class Helpers : public ::testing::Test {
protected:
  Helpers() { log.setEcho(false); }
  void frames(int count) {
    for (int i = 0; i < count; ++i) setup.step(kFrame);
  }
  // The tag is what makes this the main camera, so a test can take the role away by changing the
  // tag and calling this again for a successor.
  engine::GameObject& mainCamera() {
    engine::GameObject& camera = scene.createObject("Camera");
    camera.setTag("MainCamera");
    camera.addComponent<engine::Camera>();
    return camera;
  }

  // The order of these three members matters: setup takes the log by reference and scene is taken
  // from setup, and members are built in the order they are declared.
  engine::Log log;
  engine::SceneSetup setup{&registry(), log, {.seed = 11}};
  engine::Scene& scene = setup.scene();
};

// The angle in degrees of the rotation that leads from one to the other. A quaternion and its
// negative are the same rotation, so the sign of the dot product is dropped; the cap at 1 keeps
// rounding from handing acos a value it answers with NaN.
float angleBetween(const glm::quat& a, const glm::quat& b) {
  return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

TEST_F(Helpers, GimbalFollowsItsReferenceUntilSwitchedOffAndAgainAfterRestart) {
  engine::GameObject& reference = scene.createObject("Reference");
  engine::GameObject& tilt = scene.createObject("AxisZ");
  engine::GameObject& roll = scene.createObject("AxisX");
  // The angles the gimbal must not touch start at values other than zero, so overwriting them
  // would show.
  tilt.transform().setLocalEulerAngles({0.0f, 30.0f, 5.0f});
  roll.transform().setLocalEulerAngles({7.0f, 40.0f, 0.0f});
  auto& gimbal = scene.createObject("Gimbal").addComponent<drone::camera_H2D>();
  gimbal.objParent_Axis = reference.handle();
  gimbal.objAxis_Z = tilt.handle();
  gimbal.objAxis_X = roll.handle();
  gimbal.pAngelExis = 2.5f;

  reference.transform().setLocalEulerAngles({20.0f, 0.0f, 10.0f});
  frames(1);
  // The tilt part takes X, the roll part Z + 4 × 2.5; every other angle stays.
  const glm::vec3 t = tilt.transform().localEulerAngles(), r = roll.transform().localEulerAngles();
  EXPECT_NEAR(t.x, 20.0f, 1e-3f);
  EXPECT_NEAR(t.y, 30.0f, 1e-3f);
  EXPECT_NEAR(t.z, 5.0f, 1e-3f);
  EXPECT_NEAR(r.x, 7.0f, 1e-3f);
  EXPECT_NEAR(r.y, 40.0f, 1e-3f);
  EXPECT_NEAR(r.z, 20.0f, 1e-3f);

  gimbal.Off_Cam_h2d();
  reference.transform().setLocalEulerAngles({45.0f, 0.0f, 0.0f});
  frames(1);
  // Still the 20° from before the switch, although the reference now stands at 45°: switching off
  // holds the last pose and does not level it.
  EXPECT_NEAR(tilt.transform().localEulerAngles().x, 20.0f, 1e-3f);

  gimbal.Restart_Cam_h2d();
  frames(1);
  EXPECT_NEAR(tilt.transform().localEulerAngles().x, 45.0f, 1e-3f);

  // Switching only counts while the gimbal's object is active.
  gimbal.gameObject().setActive(false);
  gimbal.Off_Cam_h2d();
  // Restart_Cam_h2d above left the flag true, so a true here means the call on the inactive object
  // changed nothing.
  EXPECT_TRUE(gimbal.ifAlive);
}

TEST_F(Helpers, ShakeJittersTheMainCameraForAFewFramesThenPutsItBack) {
  engine::GameObject& camera = mainCamera();
  const glm::vec3 rest{0.0f, 0.5f, -1.0f};
  const glm::quat restRotation = engine::eulerToQuat({10.0f, 0.0f, 0.0f});
  camera.transform().setLocalPosition(rest);
  camera.transform().setLocalRotation(restRotation);
  auto& shake = scene.createObject("Shaker").addComponent<drone::Shake_camera>();
  // Taken before the first Shake, so the comparison at the end covers both shakes and the frames
  // between them.
  const auto before = scene.random().state();

  shake.Shake();
  int shaken = 0;
  for (int frame = 0; frame < 10; ++frame) {
    // Read before the frame runs, because the frame may lower it, and the jitter it causes is
    // bounded by the value it started with.
    const float intensity = shake.intensity;
    frames(1);
    const float offset = glm::distance(camera.transform().localPosition(), rest);
    if (intensity > 0.0f) {
      ++shaken;
      EXPECT_LE(offset, intensity + 1e-6f);
      // A second Shake mid-way must not take the jittered pose as the new rest.
      if (frame == 1) shake.Shake();
    }
  }
  // The second Shake comes after frame 1, so two frames have passed by then and three more follow:
  // at least five.
  EXPECT_GE(shaken, 5);  // three frames, then three more after the second Shake
  EXPECT_LE(shaken, 8);
  // Compared exactly: the stored rest position has to be put back, since undoing the jitter by
  // arithmetic could leave a small drift after each shake.
  EXPECT_EQ(camera.transform().localPosition(), rest);
  EXPECT_LT(angleBetween(camera.transform().localRotation(), restRotation), 1e-3f);
  EXPECT_EQ(scene.random().state(), before) << "camera shake drew from the simulation's random stream";
}

TEST_F(Helpers, ShakeLeavesACameraAloneThatIsNoLongerTheMainOne) {
  engine::GameObject& camera = mainCamera();
  auto& shake = scene.createObject("Shaker").addComponent<drone::Shake_camera>();
  shake.Shake();
  // The role changes hands after Shake but before any frame, so the running shake meets a main
  // camera other than the one it began with.
  camera.setTag("Untagged");
  mainCamera();
  frames(3);
  // This camera was never moved from the origin by the test, so any other position would come from
  // the shake.
  EXPECT_EQ(camera.transform().localPosition(), glm::vec3(0.0f));
}

TEST_F(Helpers, InterferenceRateGivesAnIntervalOfOneToTenSeconds) {
  auto& fx = scene.createObject("Interference").addComponent<drone::FX_CamOver>();
  EXPECT_FLOAT_EQ(fx.pTimePomehi, 10.0f);
  const struct {
    float rate, interval;
  } cases[] = {{0.5f, 2.0f}, {0.25f, 4.0f}, {0.05f, 10.0f}, {3.0f, 1.0f}, {0.0f, 10.0f}, {-2.0f, 1.0f}};
  for (const auto& c : cases) {
    fx.deltaPomehi(c.rate);
    EXPECT_FLOAT_EQ(fx.pTimePomehi, c.interval) << "rate " << c.rate;
  }
}

TEST_F(Helpers, InterferenceFlashesAfterEachIntervalWithSoundAndGlitch) {
  engine::GameObject& camera = mainCamera();
  auto& glitch = camera.addComponent<engine::VideoGlitch>();
  scene.createObject("Drone");
  engine::GameObject& object = scene.createObject("Interference");
  auto& overlay = object.addComponent<engine::ScreenOverlay>();
  // Starts with a border, so that the zero inset checked after the first frame must have been set
  // by the component.
  overlay.pixelInset = {-10.0f, -10.0f, 20.0f, 20.0f};
  auto& sound = object.addComponent<engine::AudioSource>();
  sound.playOnAwake = false;
  sound.clip = "radio_noise";
  auto& fx = object.addComponent<drone::FX_CamOver>();
  frames(1);
  EXPECT_FALSE(overlay.shown);
  EXPECT_FALSE(glitch.enabled());
  EXPECT_EQ(overlay.pixelInset, glm::vec4(0.0f)) << "the overlay covers the whole screen";
  // The test never assigns this handle, so the component has to find the drone in the scene by
  // itself.
  EXPECT_TRUE(fx.objDrone);

  fx.deltaPomehi(0.5f);
  fx.FxStartPomehiOut();
  fx.FxStartPomehiOut();  // no second loop
  int flashes = 0, shownFrames = 0;
  bool wasShown = false;
  for (int frame = 0; frame < 500; ++frame) {  // 10 s: five intervals of 2 s
    frames(1);
    // Counts only the change from hidden to shown, so a flash that stays up for many frames counts
    // once.
    if (overlay.shown && !wasShown) {
      ++flashes;
      EXPECT_TRUE(glitch.enabled());
      EXPECT_GE(sound.pitch, 0.9f);
      EXPECT_LE(sound.pitch, 1.1f);
    }
    shownFrames += overlay.shown;
    wasShown = overlay.shown;
  }
  // The fifth interval ends together with the loop, so a fifth flash may or may not still fall
  // inside it.
  EXPECT_GE(flashes, 4);
  EXPECT_LE(flashes, 5);
  // Each flash lasts 0.25 to 0.5 s (12 to 25 frames).
  EXPECT_GE(shownFrames, flashes * 12);
  // One frame more than the 25 of the longest flash, for a duration that does not end on a frame
  // boundary.
  EXPECT_LE(shownFrames, flashes * 26);
}

TEST_F(Helpers, EnginePitchIsOneTwoOrThreeAndLeavesTheSimulationDrawsAlone) {
  std::set<float> seen;
  // Thirty draws make it very unlikely that one of the three pitches never turns up.
  for (int i = 0; i < 30; ++i) {
    const auto before = scene.random().state();
    engine::GameObject& o = scene.createObject("Engine");
    auto& source = o.addComponent<engine::AudioSource>();
    source.playOnAwake = false;
    o.addComponent<drone::engine_pitch>();
    frames(1);
    // Checked for each engine, from before its creation to after its first frame, so a draw made
    // in either would show.
    EXPECT_EQ(scene.random().state(), before);
    seen.insert(source.pitch);
  }
  EXPECT_EQ(seen, (std::set<float>{1.0f, 2.0f, 3.0f}));
}

TEST_F(Helpers, StartViewMeshShowsOrHidesTheMesh) {
  for (const bool reversed : {false, true}) {
    engine::GameObject& o = scene.createObject("Mesh");
    auto& mesh = o.addComponent<engine::MeshRenderer>();
    // The mesh starts in the opposite of the expected state, so the component has to act in both
    // cases.
    mesh.setEnabled(reversed);
    o.addComponent<drone::Start_View_Mesh>().ifRevers = reversed;
    frames(1);
    EXPECT_EQ(mesh.enabled(), !reversed) << "ifRevers " << reversed;
  }
}

TEST_F(Helpers, StabiliserEasesToItsTargetButKeepsTheAimWhileTheWeaponFires) {
  engine::GameObject& weapon = scene.createObject("Weapon");
  auto& fire = weapon.addComponent<FakeWeapon>();
  engine::GameObject& turret = scene.createObject("Turret");
  turret.transform().setLocalEulerAngles({30.0f, 60.0f, 0.0f});
  auto& stab = turret.addComponent<drone::Stabilizate>();
  stab.Fire = weapon.handle();

  fire.fireSc = true;
  // At 4 % a frame, 100 frames leave 0.96^100, about 1.7 %, of the 30° pitch: roughly 0.5°, within
  // the 1° allowed below.
  frames(100);
  EXPECT_TRUE(stab.f);
  EXPECT_NEAR(turret.transform().localEulerAngles().y, 60.0f, 0.5f);
  EXPECT_LT(turret.transform().localEulerAngles().x, 1.0f) << "pitch still levels while firing";

  fire.fireSc = false;
  // Kept as a copy, since the next frame changes the turret's rotation and the ratio below needs
  // the starting one.
  const glm::quat before = turret.transform().localRotation();
  frames(1);
  // One frame moves by frame time × smooth = 4 % of the way.
  EXPECT_NEAR(angleBetween(turret.transform().localRotation(), before) / angleBetween(before, glm::quat(1, 0, 0, 0)),
              0.04f, 0.005f);
  frames(300);
  EXPECT_LT(angleBetween(turret.transform().localRotation(), glm::quat(1, 0, 0, 0)), 0.1f);

  // Without a weapon it never counts as firing.
  stab.Fire = {};
  frames(1);
  EXPECT_FALSE(stab.f);
}

}  // namespace
