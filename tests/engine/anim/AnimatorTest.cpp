/*
 * Runs an animator on a small JSON state machine and checks its current state, the clips that play
 * and how far a fade has got. The fixture parses the controller, gives the body a clip for each
 * state and runs one frame, so a test begins settled in Idle. The tests then set parameters or
 * name a state, step a few 0.1 s frames and look at the result.
 */
#include "engine/anim/Animator.h"
#include "tests/engine/anim/AnimFixture.h"

namespace {

// Idle and Walk switch on Speed; a Die trigger interrupts from any state; Hit plays through and
// returns to Idle.
constexpr const char* kController = R"({
  "parameters": [{"name": "Speed", "type": "float"}, {"name": "Die", "type": "trigger"},
                 {"name": "Hurt", "type": "bool"}],
  "entry": "Idle",
  "states": [{"name": "Walk", "clip": "walk", "speed": 2}, {"name": "Idle", "clip": "idle"},
             {"name": "Dead", "clip": "death", "speed": 2}, {"name": "Hit", "clip": "hit"}],
  "transitions": [
    {"from": "Idle", "to": "Walk", "duration": 0.2, "when": [["Speed", ">", 0.5]]},
    {"from": "Walk", "to": "Idle", "duration": 0.2, "when": [["Speed", "<", 0.5]]},
    {"from": "any", "to": "Dead", "when": [["Die"]]},
    {"from": "Idle", "to": "Hit", "when": [["Hurt", "==", true]]},
    {"from": "Hit", "to": "Idle", "duration": 0.1, "exitTime": 1}
  ]})";

class AnimatorTest : public AnimTest {
protected:
  AnimatorTest() {
    addHold("idle", 0.0f);
    addHold("walk", 1.0f);
    addHold("death", 2.0f, "clampForever");
    addSlide("hit", "once");
    animator = &body->addComponent<engine::Animator>();
    animator->setController(engine::AnimatorController::parse(nlohmann::json::parse(kController), "test.json", log));
    frames(1, 0.1f);
  }
  engine::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheEntryStateAndPlaysAStateByName) {
  // Walk stands first in the state list, so this shows that the entry name decides and not the
  // order.
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_TRUE(anim->isPlaying("idle"));

  animator->play("Dead");
  frames(1, 0.1f);
  EXPECT_EQ(animator->currentState(), "Dead");
  // Play by name does not fade: after one frame idle is already off.
  EXPECT_FALSE(anim->isPlaying("idle"));
  EXPECT_FLOAT_EQ(anim->state("death")->speed, 2.0f);  // the state's speed
  // One 0.1 s frame at the state's speed of 2 moves the clip on by 0.2 s.
  EXPECT_NEAR(anim->state("death")->time, 0.2f, 1e-5f);
  EXPECT_NEAR(armX(), 2.0f, 1e-5f);
}

TEST_F(AnimatorTest, ParametersDriveTransitionsWithTheirCrossFade) {
  animator->setFloat("Speed", 1.0f);
  frames(1, 0.1f);
  EXPECT_EQ(animator->currentState(), "Walk");
  EXPECT_NEAR(anim->state("walk")->weight, 0.5f, 1e-5f);  // 0.1 s into a 0.2 s fade

  animator->setFloat("Speed", 0.0f);
  // Three frames make 0.3 s, enough to outlast the 0.2 s fade back, so walk has stopped.
  frames(3, 0.1f);
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_FALSE(anim->isPlaying("walk"));
}

TEST_F(AnimatorTest, ATriggerFiresOnceFromAnyState) {
  animator->play("Walk");
  animator->setTrigger("Die");
  frames(1, 0.1f);
  EXPECT_EQ(animator->currentState(), "Dead");
  animator->play("Idle");
  // A trigger still set would pull Idle back to Dead here, since its transition starts from any
  // state.
  frames(2, 0.1f);
  EXPECT_EQ(animator->currentState(), "Idle");  // the trigger was used up
}

TEST_F(AnimatorTest, AnExitTimeWaitsForTheClipToPlayThrough) {
  animator->setBool("Hurt", true);
  frames(1, 0.1f);
  // Cleared while Hit still plays, or Idle would go straight to Hit again on its return.
  animator->setBool("Hurt", false);
  EXPECT_EQ(animator->currentState(), "Hit");
  frames(8, 0.1f);
  EXPECT_EQ(animator->currentState(), "Hit");
  // Hit still holds 0.9 s after Hurt was set; by 1.2 s the exit has been taken.
  frames(3, 0.1f);
  EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, UnknownStatesAndParametersAreReportedOnce) {
  for (int i = 0; i < 3; ++i) {
    animator->play("Fly");
    animator->setFloat("Altitude", 3.0f);
    animator->setBool("Speed", true);  // a float, not a bool
    frames(1, 0.1f);
  }
  EXPECT_EQ(warningsContaining("\"Fly\""), 1);
  EXPECT_EQ(warningsContaining("\"Altitude\""), 1);
  EXPECT_EQ(warningsContaining("bool parameter \"Speed\""), 1);
  EXPECT_EQ(animator->currentState(), "Idle");
  // The refused setBool left the float at 0, so no move to Walk was set off either.
  EXPECT_FLOAT_EQ(animator->getFloat("Speed"), 0.0f);
}

}  // namespace
