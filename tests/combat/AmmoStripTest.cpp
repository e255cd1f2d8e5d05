#include "combat/DrawRockets.h"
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
    for (engine::GameObject* icon : strip.gameObject().children()) {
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

}  // namespace
}  // namespace combat_test
