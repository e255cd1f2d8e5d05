/*
 * Drives a one-object scene whose image alpha is changed by fade_new, and reads that alpha after
 * stepping the scene by fixed amounts. The builder starts the image fully clear, so a covered
 * screen seen later must come from the component. The tests check the rate in both directions, the
 * jump to covered before clearing, and that the image is left alone once it is clear.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiImage.h"
#include "race/fade_new.h"
#include "tests/race/RaceFixture.h"

namespace race_test {
namespace {

nlohmann::json fader(bool fadeIn) {
  return {{"objects",
           {{{"name", "0Scene_manager"},
             {"components",
              {{{"class", "UiRect"}},
               {{"class", "UiImage"}, {"settings", {{"color", {0, 0, 0, 0}}}}},
               {{"class", "fade_new"}, {"settings", {{"FadeIn", fadeIn}, {"fadeSpeed", 0.5}}}}}}}}}};
}

TEST(FadeNew, CoversFromClearAndHoldsCovered) {
  RaceScene s;
  s.load(fader(true));
  s.run(1.0);
  // At 0.5 per second a 0.02-s frame adds 0.01, so the tolerance allows about two frames either
  // way.
  EXPECT_NEAR(s.component<engine::UiImage>("0Scene_manager").color.a, 0.5f, 0.02f);
  s.run(2.0);
  EXPECT_FLOAT_EQ(s.component<engine::UiImage>("0Scene_manager").color.a, 1.0f);
  EXPECT_EQ(s.component<race::fade_new>("0Scene_manager").fadeDir, -1);
}

TEST(FadeNew, ClearsFromFullyCoveredAndStopsWhenClear) {
  RaceScene s;
  s.load(fader(true));
  s.run(0.4);
  // The cover is only about 0.2 here, so full cover after one step cannot be left over from the
  // fade-in.
  s.component<race::fade_new>("0Scene_manager").OnFadeOUT();
  s.steps(1);
  // The first step lands on covered whatever the screen showed before.
  EXPECT_NEAR(s.component<engine::UiImage>("0Scene_manager").color.a, 1.0f, 1e-6f);
  s.run(1.0);
  EXPECT_NEAR(s.component<engine::UiImage>("0Scene_manager").color.a, 0.5f, 0.02f);
  s.run(2.0);
  EXPECT_FLOAT_EQ(s.component<engine::UiImage>("0Scene_manager").color.a, 0.0f);
  // Once clear it stops writing: the scene may take the image over again.
  s.component<engine::UiImage>("0Scene_manager").color.a = 0.3f;
  // A fade still running would take about 0.05 off in five frames, which the exact comparison
  // would catch.
  s.steps(5);
  EXPECT_FLOAT_EQ(s.component<engine::UiImage>("0Scene_manager").color.a, 0.3f);
}

TEST(FadeNew, StartsClearingWhenTheSceneAsksForIt) {
  RaceScene s;
  s.load(fader(false));
  s.steps(1);
  EXPECT_NEAR(s.component<engine::UiImage>("0Scene_manager").color.a, 1.0f, 1e-6f);
  EXPECT_EQ(s.component<race::fade_new>("0Scene_manager").fadeDir, 1);
}

}  // namespace
}  // namespace race_test
