/*
 * Checks that KeyWatch keeps a key edge until someone asks for it, even when frames pass in
 * between, and then reports it once. Presses and releases are tracked separately.
 */
#include <gtest/gtest.h>

#include "engine/input/InputState.h"
#include "engine/input/KeyWatch.h"

namespace {

using engine::InputState;
using engine::KeyWatch;

void frame(InputState& input) {
  input.update(0.016f);
  input.endFrame();
}

TEST(KeyWatch, EachEdgeIsReportedOnceAtTheFirstLookAfterIt) {
  InputState input;
  KeyWatch watch("i");
  // These looks also set the starting point: a first look taken after the frame of the press would
  // miss it, as the next test shows.
  EXPECT_FALSE(watch.pressed(input));
  EXPECT_FALSE(watch.released(input));
  input.setKey("i", true);
  frame(input);  // a frame without a physics step
  frame(input);
  EXPECT_TRUE(watch.pressed(input));
  EXPECT_FALSE(watch.pressed(input)) << "a second look in the same frame reports nothing new";
  input.setKey("i", false);
  frame(input);
  EXPECT_TRUE(watch.released(input));
  EXPECT_FALSE(watch.pressed(input));
  // Pressed and released within one frame: both edges.
  input.setKey("i", true);
  input.setKey("i", false);
  frame(input);
  EXPECT_TRUE(watch.pressed(input));
  EXPECT_TRUE(watch.released(input));
}

TEST(KeyWatch, TheFirstLookCountsThisFramesPressButNoOlderOne) {
  InputState input;
  input.setKey("i", true);
  input.setKey("i", false);
  frame(input);  // pressed before the watcher existed: not its business
  KeyWatch late("i");
  EXPECT_FALSE(late.pressed(input));
  // No frame ends after this press, so it still belongs to the current frame.
  input.setKey("i", true);
  KeyWatch fresh("i");
  EXPECT_TRUE(fresh.pressed(input));
}

}  // namespace
