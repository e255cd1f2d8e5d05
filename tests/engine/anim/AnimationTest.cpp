#include <glm/gtc/quaternion.hpp>

#include "engine/anim/ClipCycler.h"
#include "engine/core/Euler.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/anim/AnimFixture.h"

namespace {

using engine::WrapMode;

TEST_F(AnimTest, CrossFadeMovesWeightsOverItsTimeAndLeavesOnlyTheNewClip) {
  // With the poses at 0 and 10, the arm's x divided by 10 is the weight of "lean".
  addHold("stand", 0.0f);
  addHold("lean", 10.0f);
  anim->play("stand");
  frames(1, 0.1f);
  anim->crossFade("lean", 0.4f);

  frames(1, 0.1f);
  // A quarter of the fade has passed: 0.1 s of 0.4 s moves 0.25 of the weight from the old clip to
  // the new.
  EXPECT_NEAR(anim->state("stand")->weight, 0.75f, 1e-5f);
  EXPECT_NEAR(anim->state("lean")->weight, 0.25f, 1e-5f);
  EXPECT_NEAR(armX(), 2.5f, 1e-4f);  // the blend follows the weights
  EXPECT_NEAR(anim->state("lean")->time, 0.1f, 1e-5f);  // the new clip started at 0

  frames(3, 0.1f);
  EXPECT_FALSE(anim->isPlaying("stand"));
  EXPECT_TRUE(anim->isPlaying("lean"));
  EXPECT_FLOAT_EQ(anim->state("lean")->weight, 1.0f);
  EXPECT_NEAR(armX(), 10.0f, 1e-4f);
  // A clip that has faded out is stopped and rewound, so playing it again begins at its start.
  EXPECT_FLOAT_EQ(anim->state("stand")->time, 0.0f);
}

TEST_F(AnimTest, ALoneClipFadingInShowsWholeAndPlayStopsTheOthersOfItsLayer) {
  addHold("stand", 3.0f);
  addHold("lean", 7.0f);
  anim->crossFade("stand", 1.0f);
  frames(1, 0.1f);
  EXPECT_NEAR(anim->state("stand")->weight, 0.1f, 1e-5f);
  // The weight is only 0.1, yet the arm is at the full 3 and not at 0.3: with nothing else to
  // blend with, a clip's weight does not pull the pose towards rest.
  EXPECT_NEAR(armX(), 3.0f, 1e-5f);

  anim->play("lean");
  frames(1, 0.1f);
  EXPECT_FALSE(anim->isPlaying("stand"));
  EXPECT_NEAR(armX(), 7.0f, 1e-5f);
}

struct WrapCase {
  const char* wrap;
  int quarterSeconds;  // how long it plays, in frames of 0.25 s
  float x;             // where the slide from 0 to 1 shows the arm
  bool playing;
  int ends;  // end events so far
};

TEST_F(AnimTest, EachWrapModeAtAndPastTheEnd) {
  // The slide lasts four quarters. At five, the time 1.25 s shows as 0.25 when looping and as 0.75
  // when going back and forth. At nine, a second pass has ended, hence two end events; a clamped
  // clip reports its end just once.
  const WrapCase cases[] = {
      {"once", 4, 1.0f, false, 1},         {"once", 5, 1.0f, false, 1},
      {"loop", 4, 0.0f, true, 1},          {"loop", 5, 0.25f, true, 1},  {"loop", 9, 0.25f, true, 2},
      {"pingPong", 4, 1.0f, true, 1},      {"pingPong", 5, 0.75f, true, 1},
      {"pingPong", 9, 0.25f, true, 2},     {"clampForever", 4, 1.0f, true, 1},
      {"clampForever", 6, 1.0f, true, 1},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(std::string(c.wrap) + " after " + std::to_string(c.quarterSeconds) + " quarters");
    // The same name is used again with another wrap mode, so each round relies on the new clip
    // taking the place of the old one.
    addSlide("slide", c.wrap);
    int ends = 0;
    const auto listener = anim->addEndListener([&](const engine::AnimationState&) { ++ends; });
    anim->play("slide");
    frames(c.quarterSeconds, 0.25f);
    EXPECT_NEAR(armX(), c.x, 1e-5f);
    EXPECT_EQ(anim->isPlaying("slide"), c.playing);
    EXPECT_EQ(ends, c.ends);
    // The listener holds a reference to this round's counter, which is gone in the next round, so
    // it must not stay registered.
    anim->removeEndListener(listener);
    anim->stop();
  }
}

TEST_F(AnimTest, ClampForeverKeepsCountingTimeWhileHoldingTheLastPose) {
  addSlide("slide", "clampForever");
  anim->play("slide");
  frames(6, 0.25f);
  EXPECT_FLOAT_EQ(anim->state("slide")->time, 1.5f);
  // Not limited to 1: the pose stays at the last key, but code that reads the time can tell how
  // long ago the clip ended.
  EXPECT_FLOAT_EQ(anim->state("slide")->normalizedTime(), 1.5f);
}

TEST_F(AnimTest, PlayPositionAndSpeed) {
  addSlide("slide", "loop");
  anim->play("slide");
  anim->state("slide")->speed = 2.0f;
  frames(1, 0.125f);
  // Frame time times speed: 0.125 s × 2 = 0.25 s of the clip.
  EXPECT_FLOAT_EQ(anim->state("slide")->time, 0.25f);
  EXPECT_NEAR(armX(), 0.25f, 1e-5f);

  anim->state("slide")->setNormalizedTime(0.5f);
  // Writes the pose for the new time at once, without a frame that would also move the time on.
  anim->sample();
  EXPECT_NEAR(armX(), 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(anim->clipLength("slide"), 1.0f);

  // Game time drives clips: a paused game holds the pose.
  scene.clock().setTimeScale(0.0f);
  frames(3, 0.1f);
  EXPECT_NEAR(armX(), 0.5f, 1e-5f);
}

TEST_F(AnimTest, AHigherLayerOverridesTheChannelsItAnimatesOnly) {
  anim->addClip(clip(R"({"name": "idle", "length": 1, "wrap": "loop", "tracks": [
      {"path": "Arm", "position": [[0, [1, 0, 0]]]},
      {"path": "Arm/Hand", "position": [[0, [0, 2, 0]]]}]})"),
                "idle");
  anim->addClip(clip(R"({"name": "shoot", "length": 1, "tracks": [
      {"path": "Arm", "position": [[0, [5, 0, 0]]]}]})"),
                "shoot");
  // Has to be set before play, which stops the other clips of the same layer; on layer 0 "shoot"
  // would end "idle".
  anim->state("shoot")->layer = 1;
  anim->play("idle");
  anim->play("shoot");  // another layer: idle goes on
  frames(1, 0.1f);
  EXPECT_TRUE(anim->isPlaying("idle"));
  EXPECT_NEAR(armX(), 5.0f, 1e-5f);
  // "shoot" has no track for the hand, so the lower layer's value comes through there untouched.
  EXPECT_NEAR(hand->transform().localPosition().y, 2.0f, 1e-5f);

  anim->state("shoot")->weight = 0.25f;  // what the upper layer leaves goes to the lower one
  anim->sample();
  // The upper layer takes its quarter of 5 and the lower one fills the remaining three quarters
  // with 1: 1.25 + 0.75 = 2.
  EXPECT_NEAR(armX(), 0.25f * 5.0f + 0.75f * 1.0f, 1e-5f);
}

TEST_F(AnimTest, RotationsBlendAlongTheShorterArc) {
  anim->addClip(clip(R"({"name": "a", "length": 1, "tracks": [{"path": "Arm", "rotation": [[0, [0, 170, 0]]]}]})"),
                "a");
  anim->addClip(clip(R"({"name": "b", "length": 1, "tracks": [{"path": "Arm", "rotation": [[0, [0, 190, 0]]]}]})"),
                "b");
  anim->play("a");
  anim->crossFade("b", 1.0f);
  // Half of the one-second fade, so the blend stands midway between 170° and 190°. The shorter arc
  // passes 180° there, the longer one 0°.
  frames(2, 0.25f);
  EXPECT_NEAR(engine::quatToEuler(arm->transform().localRotation()).y, 180.0f, 1e-2f);
}

TEST_F(AnimTest, ADestroyedJointDropsOutOfThePose) {
  anim->addClip(clip(R"({"name": "wave", "length": 1, "wrap": "loop", "tracks": [
      {"path": "Arm", "position": [[0, [0, 0, 0]], [1, [1, 0, 0]]]},
      {"path": "Arm/Hand", "scale": [[0, [1, 1, 1]], [1, [2, 2, 2]]]}]})"),
                "wave");
  anim->play("wave");
  frames(1, 0.25f);
  // The clip still has a scale track for this joint, so the next frames must pass over it while
  // the arm's track goes on.
  hand->destroy();
  frames(2, 0.25f);  // the frame that removes the hand, and one after it
  // Three quarters of a second in all, so neither the removal nor the missing joint cost the arm
  // any time.
  EXPECT_NEAR(armX(), 0.75f, 1e-5f);
}

TEST_F(AnimTest, AJointMadeOrMovedUnderTheBodyIsBoundAgainAndOneElsewhereIsNot) {
  anim->addClip(clip(R"({"name": "grow", "length": 4, "wrap": "loop", "tracks": [
      {"path": "Arm/Hand", "scale": [[0, [1, 1, 1]], [4, [5, 5, 5]]]}]})"),
                "grow");
  anim->play("grow");
  frames(1, 0.25f);
  hand->destroy();
  frames(1, 0.25f);
  engine::GameObject& made = scene.createObject("Hand", arm);
  frames(1, 0.25f);
  EXPECT_NEAR(made.transform().localScale().x, 1.75f, 1e-5f) << "a joint made under the body";
  made.destroy();
  engine::GameObject& elsewhere = scene.createObject("Hand");
  frames(1, 0.25f);
  EXPECT_EQ(elsewhere.transform().localScale().x, 1.0f) << "a namesake outside the body";
  elsewhere.setParent(arm, false);
  frames(1, 0.25f);
  EXPECT_NEAR(elsewhere.transform().localScale().x, 2.25f, 1e-5f) << "a joint moved under the body";
}

TEST_F(AnimTest, AnUnknownClipNameIsReportedOnceAndChangesNothing) {
  addHold("stand", 4.0f);
  anim->play("stand");
  frames(1, 0.1f);
  for (int i = 0; i < 3; ++i) {
    anim->play("dance");
    anim->crossFade("dance", 0.2f);
    // Lookups of an unknown name answer with null or zero, so a caller must check the state before
    // using it.
    EXPECT_EQ(anim->state("dance"), nullptr);
    EXPECT_FLOAT_EQ(anim->clipLength("dance"), 0.0f);
    frames(1, 0.1f);
  }
  // Each of the three rounds asks for the name in four ways, and all twelve requests together
  // leave one line in the log.
  EXPECT_EQ(warningsContaining("\"dance\""), 1);
  EXPECT_TRUE(anim->isPlaying("stand"));
  EXPECT_NEAR(armX(), 4.0f, 1e-5f);
}

TEST_F(AnimTest, ACopyHasTheClipsAndPlaysOnItsOwn) {
  addSlide("slide", "loop");
  engine::GameObject& copy = scene.instantiate(*body);
  auto* copied = copy.getComponent<engine::Animation>();
  ASSERT_NE(copied, nullptr);
  copied->play("slide");
  frames(2, 0.25f);
  EXPECT_NEAR(copy.findChild("Arm")->transform().localPosition().x, 0.5f, 1e-5f);
  // The copy's clip drives the copy's own arm; a track still bound to the original would move this
  // one instead.
  EXPECT_FLOAT_EQ(armX(), 0.0f);
}

}  // namespace

namespace {

TEST_F(AnimTest, AClipCyclerPlaysEachClipInTurnFromTheFirstItIsGiven) {
  addHold("a", 1.0f);
  addHold("b", 2.0f);
  addHold("c", 3.0f);
  auto& cycler = body->addComponent<engine::ClipCycler>();
  cycler.first = "b";
  cycler.firstSeconds = 0.5f;
  // Shorter than the clips, so it does not lengthen any turn here.
  cycler.minimumSeconds = 0.25f;
  // Without a fade the arm jumps straight from one whole number to the next, which lets the list
  // below be compared exactly.
  cycler.fade = 0.0f;
  std::vector<float> shown;
  for (int i = 0; i < 12; ++i) {
    frames(1, 0.25f);
    shown.push_back(armX());
  }
  // b for half a second, then c, a, b... a second each (their length). Timed sequences run after
  // the frame's poses are written, so each change shows from the next frame.
  EXPECT_EQ(shown, (std::vector<float>{2, 2, 2, 3, 3, 3, 3, 1, 1, 1, 1, 2}));
}

}  // namespace

namespace {

TEST_F(AnimTest, AnEndListenerMayRemoveTheClipsThatEndedWithIt) {
  addSlide("a", "once");
  addSlide("b", "once");
  // On separate layers both clips can play at once and so reach their ends in the same frame.
  anim->state("b")->layer = 1;
  anim->play("a");
  anim->play("b");
  std::vector<std::string> heard;
  anim->addEndListener([&](const engine::AnimationState& s) {
    // The name is copied before the removals, since removing the clip may take the state it
    // belongs to with it.
    heard.push_back(s.name());
    anim->removeClip("a");
    anim->removeClip("b");
  });
  frames(5, 0.25f);
  // "b" ended in the same frame, but was removed before its turn came, so no event may be sent for
  // it.
  EXPECT_EQ(heard, std::vector<std::string>{"a"});
  EXPECT_EQ(anim->clipCount(), 0u);
}

// The clips that play are tracked apart from the clips: one replaced or removed while it plays
// leaves the pose at once, and the others go on.
TEST_F(AnimTest, AClipReplacedOrRemovedWhilePlayingNoLongerPlays) {
  addHold("stand", 2.0f);
  addHold("lean", 6.0f);
  anim->state("lean")->layer = 1;
  anim->play("stand");
  anim->play("lean");
  frames(1, 0.1f);
  EXPECT_NEAR(armX(), 6.0f, 1e-5f);

  addHold("lean", 9.0f);  // the new clip of that name does not play yet
  frames(1, 0.1f);
  EXPECT_FALSE(anim->isPlaying("lean"));
  EXPECT_NEAR(armX(), 2.0f, 1e-5f);
  EXPECT_NEAR(anim->state("stand")->time, 0.2f, 1e-5f);

  anim->crossFade("lean", 0.2f);
  frames(2, 0.1f);
  EXPECT_NEAR(armX(), 9.0f, 1e-5f);
  EXPECT_FALSE(anim->isPlaying("stand"));
  anim->removeClip("lean");
  anim->play("stand");
  frames(1, 0.1f);
  EXPECT_NEAR(armX(), 2.0f, 1e-5f);
  EXPECT_EQ(anim->clipCount(), 1u);
}

}  // namespace

namespace {

TEST_F(AnimTest, AColourTrackTintsTheTargetsRenderer) {
  auto& renderer = hand->addComponent<engine::MeshRenderer>();
  anim->addClip(clip(R"({"name": "flush", "length": 1, "tracks": [
      {"path": "Arm/Hand", "color": [[0, [1, 1, 1, 1]], [1, [1, 0, 0, 1]]]}]})"),
                "flush");
  anim->play("flush");
  frames(2, 0.25f);
  // Half a second into the fade from white to red, green has fallen halfway while red stays at 1
  // in both keys.
  EXPECT_NEAR(renderer.color.g, 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(renderer.color.r, 1.0f);
}

}  // namespace
