// The drone's cameras, sounds and screen effects in a running scene: the view cycle and what each
// view sets, the engine mix at the throttle positions, radio and wind noise, flashes, the wash
// particles and the speed trail.
#include <gtest/gtest.h>

#include "drone/rules/PresentationRules.h"
#include "engine/audio/AudioHighPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/TrailRenderer.h"
#include "foundation/StoreKeys.h"
#include "tests/drone/DroneFixture.h"

namespace {

using drone_test::DroneScene;

// Sound channels, rigs, the camera and the effects beside the bare drone, linked in code.
nlohmann::json presentationObjects() {
  // Each source starts stopped and at volume 0, so any sound a test finds was started by the
  // drone.
  auto source = [](const char* name, const char* clip) {
    return nlohmann::json{{"name", name},
                          {"components",
                           {{{"class", "AudioSource"},
                             {"settings", {{"clip", clip}, {"loop", true}, {"volume", 0.0}, {"playOnAwake", false}}}}}}};
  };
  auto component = [](const char* name, const char* cls, nlohmann::json settings = nlohmann::json::object()) {
    // The extra pair of braces makes a list holding one component; with one pair fewer the two
    // entries would be read as a single object.
    return nlohmann::json{{"name", name}, {"components", {{{"class", cls}, {"settings", settings}}}}};
  };
  // SetUp and the tests look these objects up by name, so a renamed entry must be renamed there
  // too.
  return nlohmann::json::array({
      source("Low", "engine_low"), source("Medium", "engine_medium"), source("High", "engine_high"),
      source("Radio", "radio_noise"), source("Wind", "wind_noise"),
      {{"name", "Camera"},
       {"tag", "MainCamera"},
       {"components", {{{"class", "Camera"}}, {{"class", "AudioListener"}}, {{"class", "AudioHighPassFilter"}}}}},
      {{"name", "RigWeapon"}}, {{"name", "RigH2D"}}, {{"name", "RigMaster"}}, {{"name", "RigExternal"}},
      {{"name", "Hud"}},
      component("Flash", "ScreenOverlay", {{"shown", false}}),
      component("Trail", "TrailRenderer", {{"time", 0.0}}),
      component("Dust", "ParticleSystem", {{"playOnAwake", false}}),
      component("Spray", "ParticleSystem", {{"playOnAwake", false}}),
  });
}

// Gives each test a flying bare drone with its sounds, rigs and effects linked, in view 0. The
// order in SetUp matters: the view is stored before the start, the objects must exist before
// handles to them are taken, and the handles must be set before the drone is activated and the
// camera is placed.
class Presentation : public ::testing::Test {
protected:
  void SetUp() override {
    s.store->setInt(foundation::kCmaView, 0);
    drone_test::startBareDrone(s, presentationObjects());
    auto& d = s.drone();
    d.Engine_Chanel_low = handle("Low");
    d.Engine_Chanel_Medium = handle("Medium");
    d.Engine_Chanel_High = handle("High");
    d.Audio_Chanel_03 = handle("Radio");
    d.Audio_Chanel_04 = handle("Wind");
    d.cameraDynamic = handle("Camera");
    d.cam_weapon = handle("RigWeapon");
    d.cam_h2d = handle("RigH2D");
    d.cam_master = handle("RigMaster");
    d.cam_external = handle("RigExternal");
    d.HudInterfaceObj = handle("Hud");
    d.damageObjAnimate = handle("Flash");
    d.Sled_Obj = handle("Trail");
    d.pParticleFx_OverTerraine = handle("Dust");
    d.pParticleFx_OverWater = handle("Spray");
    d.ChangeActive(true);
    // With true the stored view is applied; with false the drone moves on to the next view and
    // stores it. The tests rely on both forms.
    d.CameraSelect(true);
  }

  engine::ObjectHandle handle(const char* name) { return s.scene->find(name)->handle(); }
  // Precondition: an object of that name exists and carries a T, since both results are
  // dereferenced at once.
  template <class T>
  T& on(const char* name) {
    return *s.scene->findAllNamed(name).front()->getComponent<T>();
  }
  engine::AudioSource& sound(const char* name) { return on<engine::AudioSource>(name); }
  // Throttle fraction t through the keyboard's throttle axis.
  void throttle(float t) { s.input.setAxis("Vertical key", 2.0f * t - 1.0f); }

  DroneScene s;
};

TEST_F(Presentation, CameraPressesCycleThroughThreeViewsAndEachSetsItsLensAndSound) {
  auto& d = s.drone();
  // Rows are in the order of the presses, starting from the view 0 left by SetUp, so they cannot
  // be reordered. engineBlend is 1 for sound placed in space and 0 for flat sound.
  const struct {
    int view;
    const char* rig;
    float fov;
    bool highPass;
    float engineBlend;
  } expected[] = {{1, "RigMaster", 65, false, 1}, {2, "RigExternal", 30, false, 1}, {0, "RigWeapon", 70, true, 0}};
  for (const auto& e : expected) {
    SCOPED_TRACE(testing::Message() << "view " << e.view);
    d.CameraSelect(false);
    EXPECT_EQ(d.pTempWeapon, e.view);
    EXPECT_EQ(s.store->getInt(foundation::kCmaView), e.view);
    const engine::GameObject* camera = s.scene->find("Camera");
    // The camera is moved by making it a child of the view's rig.
    EXPECT_EQ(camera->parent(), s.scene->find(e.rig));
    EXPECT_FLOAT_EQ(camera->getComponent<engine::Camera>()->fieldOfView, e.fov);
    EXPECT_EQ(camera->getComponent<engine::AudioHighPassFilter>()->enabled(), e.highPass);
    EXPECT_FLOAT_EQ(sound("Low").spatialBlend, e.engineBlend);
  }
}

TEST_F(Presentation, FixedViewKeepsTheCameraWhereItWasAndStillDrawing) {
  auto& d = s.drone();
  d.CameraSelect(false);  // chase
  engine::GameObject* camera = s.scene->find("Camera");
  const glm::vec3 before = camera->transform().position();
  // View 3 has to be put into the store, because presses cycle through 0, 1 and 2 only.
  s.store->setInt(foundation::kCmaView, 3);
  d.CameraSelect(true);
  EXPECT_EQ(d.pTempWeapon, 3);
  EXPECT_FLOAT_EQ(camera->getComponent<engine::Camera>()->fieldOfView, 55.0f);
  EXPECT_TRUE(camera->activeInHierarchy()) << "every rig is off in view 3; the camera must not go with them";
  // Exact equality is fair here: no step has run since the position was noted, so the drone has
  // not moved.
  EXPECT_EQ(camera->transform().position(), before);
  EXPECT_EQ(engine::Camera::main(*s.scene), camera->getComponent<engine::Camera>());
}

TEST_F(Presentation, FirstPersonHudNeedsTheTelemetryModule) {
  auto& d = s.drone();
  // The view stays the same in both passes and only the module changes. The loop ends with
  // telemetry at 1, so the HUD hidden below is the work of the chase view.
  for (const int telemetry : {0, 1}) {
    d.pCurrentSelTELProgress = telemetry;
    d.CameraSelect(true);
    EXPECT_EQ(s.scene->findAllNamed("Hud").front()->activeSelf(), telemetry == 1) << "telemetry " << telemetry;
  }
  d.CameraSelect(false);  // chase view: never
  EXPECT_FALSE(s.scene->findAllNamed("Hud").front()->activeSelf());
}

TEST_F(Presentation, FirstPersonFieldOfViewWidensWithSpeed) {
  s.drone().pSpeedReal = 80.0f;  // 20 m/s
  s.drone().order = false;       // keep the sampler from measuring the real speed
  s.steps(1);
  // The 70 degrees of view 0 plus 4 for this speed.
  EXPECT_FLOAT_EQ(on<engine::Camera>("Camera").fieldOfView, 74.0f);
}

TEST_F(Presentation, RadioNoiseGrowsWithDistanceInTheFirstPersonViewOnly) {
  auto& d = s.drone();
  // Measured from where the drone is now, so the distance is 150 however far it has drifted since
  // the start.
  d.endPosition = s.scene->find("Drone")->transform().position() + glm::vec3(150.0f, 0.0f, 0.0f);
  d.UpdateDistanceToPult();
  EXPECT_TRUE(sound("Radio").isPlaying());
  EXPECT_NEAR(sound("Radio").volume, 0.5f, 1e-4f);
  // The distance is unchanged; only the view differs, so the view alone must stop the noise.
  d.CameraSelect(false);
  d.UpdateDistanceToPult();
  EXPECT_FALSE(sound("Radio").isPlaying());
}

TEST_F(Presentation, WindNoiseAboveThirtyInTheNearViews) {
  auto& d = s.drone();
  d.pSpeedReal = 45.5f;
  // Called directly, with no step in between that could measure the real speed and overwrite
  // pSpeedReal.
  d.windNoise();
  EXPECT_TRUE(sound("Wind").isPlaying());
  EXPECT_NEAR(sound("Wind").volume, 0.7f, 1e-4f);
  d.pSpeedReal = 20.0f;
  d.windNoise();
  EXPECT_FALSE(sound("Wind").isPlaying());
  // The speed goes back above the limit first, so the silence below comes from the view.
  d.pSpeedReal = 45.5f;
  d.CameraSelect(false);
  d.CameraSelect(false);  // external view
  d.windNoise();
  EXPECT_FALSE(sound("Wind").isPlaying());
}

TEST_F(Presentation, EngineChannelsFollowTheThrottleAndFallSilentWhenThePropellersStop) {
  // The low channel fits 1 - 0.75 × t: 0.625 at half throttle and 0.25 at full. The medium channel
  // peaks at half throttle and has given way to the high one at full.
  const struct {
    float t, low, medium, high;
  } cases[] = {{0.5f, 0.625f, 1.0f, 0.0f}, {1.0f, 0.25f, 0.0f, 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "throttle " << c.t);
    throttle(c.t);
    s.run(0.5);  // the keyboard axis eases in
    EXPECT_NEAR(s.drone().pVisotaJoy, c.t, 1e-3f);
    EXPECT_NEAR(sound("Low").volume, c.low, 2e-3f);
    // The tolerance is wider than for the low channel because this volume falls from 1 to 0 over
    // half the throttle range, so a small throttle error weighs more.
    EXPECT_NEAR(sound("Medium").volume, c.medium, 4e-3f);
    EXPECT_NEAR(sound("High").volume, c.high, 4e-3f);
    EXPECT_TRUE(sound("Low").isPlaying());
    // Pitch: the throttle share on a floor of 0.8, plus the small tilt term of a level drone.
    EXPECT_NEAR(sound("Low").pitch, c.t + 0.8f, 0.02f);
    EXPECT_NEAR(sound("High").pitch, 0.1f * c.t + 0.8f, 0.02f);
  }
  throttle(0.0f);
  // Seven seconds are 350 steps: 300 for the run-down and 50 to spare for the axis to ease to
  // zero.
  s.run(7.0);  // 300 degrees per step run down by 1 per step
  EXPECT_EQ(s.drone().pRotateLopast, 0.0f);
  for (const char* channel : {"Low", "Medium", "High"}) EXPECT_EQ(sound(channel).volume, 0.0f) << channel;

  // Silence so far was a matter of volume; deactivating the drone must stop the sources
  // themselves.
  s.drone().ChangeActive(false);
  for (const char* channel : {"Low", "Medium", "High"}) EXPECT_FALSE(sound(channel).isPlaying()) << channel;
}

TEST_F(Presentation, PropellersHeldOffRunDownToExactlyZeroSoTheEnginesFallSilent) {
  auto& d = s.drone();
  d.ChangeActive(false);
  d.pRotateLopast = 20.5f;  // a spin left by a throttle that is no whole number of degrees
  // Thirty steps, of which 21 are needed: after 20 the spin is 0.5, and the last step must end at
  // 0 and not at -0.5.
  s.run(0.6);
  EXPECT_EQ(d.pRotateLopast, 0.0f);
  d.ChangeActive(true);
  // At zero throttle the low channel would hum at full volume while the propellers still turned,
  // so silence here depends on the spin being exactly zero.
  throttle(0.0f);
  s.steps(1);
  for (const char* channel : {"Low", "Medium", "High"}) EXPECT_EQ(sound(channel).volume, 0.0f) << channel;
}

TEST_F(Presentation, DamagedEnginePitchWobblesByUpToATenthEveryStep) {
  auto& d = s.drone();
  d.ifDamaged = true;
  throttle(0.5f);
  s.run(0.5);
  // The starting values lie outside or at the edge of the expected range 0 to 0.1, so the first
  // sample always replaces lowest.
  float lowest = 1.0f, highest = 0.0f;
  for (int step = 0; step < 100; ++step) {
    s.steps(1);
    // Worked out again after every step from the drone's current throttle, tilt and spin terms, so
    // that their changes are not mistaken for wobble. With the last two at zero, half throttle
    // gives 1.3.
    const float nominal = d.pVisotaJoy + 0.8f + std::min(d.pTempnaclonCombine, 60.0f) * 0.5f / d.pMotorCoefic +
                          d.pRotateSoundCoef * 0.5f;
    const float wobble = sound("Low").pitch - nominal;
    lowest = std::min(lowest, wobble);
    highest = std::max(highest, wobble);
  }
  EXPECT_GE(lowest, -1e-4f);
  EXPECT_LE(highest, 0.1f + 1e-4f);
  EXPECT_GT(highest - lowest, 0.05f) << "the pitch should wobble, not sit still";
}

TEST_F(Presentation, FlashesShowBlackForAFifthAndGreyForATenthOfASecond) {
  auto& d = s.drone();
  auto& flash = on<engine::ScreenOverlay>("Flash");
  const struct {
    bool grey;
    double seconds;
  } cases[] = {{false, 0.2}, {true, 0.1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grey ? "grey" : "black");
    // The flash must be visible as soon as the sequence is started, before any step runs.
    d.startSequence(c.grey ? d.ApplyCameraFX2() : d.ApplyCameraFX());
    EXPECT_TRUE(flash.shown && flash.gameObject().activeSelf());
    EXPECT_EQ(flash.color.r > 0.2f, c.grey);
    // Checks fall on both sides of the end: 0.16 s and 0.22 s for black, 0.06 s and 0.12 s for
    // grey.
    s.run(c.seconds - 0.04);
    EXPECT_TRUE(flash.shown && flash.gameObject().activeSelf());
    s.run(0.06);
    // Either way of hiding will do, the overlay's own flag or an inactive object.
    EXPECT_FALSE(flash.shown && flash.gameObject().activeSelf());
  }
}

TEST_F(Presentation, WashParticlesFollowTheSurfaceBelow) {
  auto& d = s.drone();
  auto& dust = on<engine::ParticleSystem>("Dust");
  auto& spray = on<engine::ParticleSystem>("Spray");
  s.scene->find("Ground")->setTag("terraines");
  throttle(0.75f);
  s.run(1.0);
  const float height = s.scene->find("Drone")->transform().position().y;
  // Guards the checks below, whose rate bound of 10 / 7, about 1.43, is tied to this height.
  ASSERT_LT(height, 7.0f);
  EXPECT_TRUE(dust.isPlaying());
  EXPECT_FALSE(spray.isPlaying());
  EXPECT_NEAR(dust.transform().position().y, 0.2f, 0.01f);  // the ground box plus its collision margin
  EXPECT_GT(dust.emissionRate, 10.0f / 7.0f);

  // The tag is changed in mid-flight: the drone must notice the new surface and swap one effect
  // for the other.
  s.scene->find("Ground")->setTag("waters");
  s.run(0.5);
  EXPECT_TRUE(spray.isPlaying());
  EXPECT_FALSE(dust.isPlaying());

  d.pDead = true;  // a crashed drone raises no spray
  s.run(0.5);
  EXPECT_FALSE(spray.isPlaying());
}

TEST_F(Presentation, SpeedTrailLengthensAboveTwelve) {
  auto& d = s.drone();
  auto& trail = on<engine::TrailRenderer>("Trail");
  // A speed of 50 gives a trail time of 5. The limit itself is excluded: exactly 12 gives no
  // trail.
  d.pSpeedReal = 50.0f;
  d.SpeedFX();
  EXPECT_FLOAT_EQ(trail.time, 5.0f);
  d.pSpeedReal = 12.0f;
  d.SpeedFX();
  EXPECT_FLOAT_EQ(trail.time, 0.0f);
}

}  // namespace
