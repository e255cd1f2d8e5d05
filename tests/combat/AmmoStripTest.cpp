#include "combat/DrawRockets.h"
#include "combat/RocketLauncher.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiScreenTexture.h"
#include "foundation/SceneMessages.h"
#include "tests/combat/CombatFixture.h"

namespace combat_test {
namespace {

// The strip holds as many icons as fit its texture's width; it is cut to the icons of the
// rockets left, a texture wider than its whole icons keeping its remainder.
TEST_F(CombatTest, TheAmmunitionStripIsCutToTheRocketsLeft) {
  struct Case {
    int textureWidth, rocketWidth, rockets;
    int maxRockets, shown;
  } cases[] = {
      {200, 10, 20, 20, 200}, {200, 10, 5, 20, 50}, {200, 10, 0, 20, 0},
      {205, 10, 20, 20, 205}, {205, 10, 1, 20, 15}, {64, 16, 9, 4, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.textureWidth << "/" << c.rocketWidth << " with " << c.rockets);
    auto& strip = scene.createObject("Strip").addComponent<combat::DrawRockets>();
    strip.rocketTextureWidth = c.textureWidth;
    strip.rocketWidth = c.rocketWidth;
    strip.posX = 12.0f;
    strip.posY = 30.0f;
    steps(1);
    foundation::send(strip.gameObject(), "UpdateRockets", c.rockets);
    EXPECT_EQ(strip.maxRockets, c.maxRockets);
    EXPECT_EQ(strip.shownWidth(), c.shown);
    // The icons shown cover the shown width from posX, at posY from the bottom.
    float covered = 0.0f;
    for (const engine::ObjectHandle& handle : strip.icons()) {
      const engine::GameObject* icon = handle.get();
      if (!icon->activeSelf()) continue;
      const glm::vec4 inset = icon->getComponent<engine::UiScreenTexture>()->pixelInset;
      EXPECT_EQ(inset.x, 12.0f + covered);
      EXPECT_EQ(inset.y, 30.0f);
      covered += inset.z;
    }
    EXPECT_EQ(covered, float(c.shown));
    strip.gameObject().destroy();
  }
}

// A strip the drone carries beside its launcher: each launch cuts it by one rocket, it stays put on
// the screen as the drone flies, shows only while its object is active and goes with it.
TEST_F(CombatTest, TheLauncherCutsTheStripItsCarrierHoldsWhichShowsOnlyWhileActive) {
  engine::GameObject& drone = scene.createObject("Drone");
  engine::GameObject& weapon = scene.createObject("Rocket_Launcher", &drone);
  auto& launcher = weapon.addComponent<combat::RocketLauncher>();
  engine::GameObject& rocket = templates.createObject("Rocket");
  rocket.addComponent<engine::SphereCollider>().setRadius(0.1f);
  rocket.addComponent<engine::Rigidbody>().useGravity = false;
  launcher.projectile.root = rocket.handle();
  engine::GameObject& aim = scene.createObject("Aim_Rocket", &drone);
  auto& strip = scene.createObject("Rockets_Left", &aim).addComponent<combat::DrawRockets>();
  steps(1);
  auto shown = [&] {
    int active = 0;
    for (const engine::ObjectHandle& icon : strip.icons()) active += icon.get() && icon.get()->activeInHierarchy();
    return active;
  };
  EXPECT_EQ(shown(), 20);
  launcher.Fire();
  EXPECT_EQ(strip.rocketCount, 19);
  EXPECT_EQ(shown(), 19);
  drone.transform().setPosition({40, 5, -12});
  steps(1);
  for (const engine::ObjectHandle& icon : strip.icons()) EXPECT_EQ(icon.get()->transform().position(), glm::vec3(0.0f));
  aim.setActive(false);
  EXPECT_EQ(shown(), 0);
  aim.setActive(true);
  EXPECT_EQ(shown(), 19);
  const std::vector<engine::ObjectHandle> icons = strip.icons();
  drone.destroy();
  steps(1);
  for (const engine::ObjectHandle& icon : icons) EXPECT_EQ(icon.get(), nullptr);
}

}  // namespace
}  // namespace combat_test
