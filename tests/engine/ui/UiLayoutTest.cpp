#include "engine/ui/UiRect.h"

#include "engine/ui/UiScreenTexture.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::ScreenRect;

struct LayoutCase {
  const char* what;
  glm::vec2 screen;
  glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  ScreenRect expected;
};

// Printed by its description: googletest's default dump holds the text's address, which would
// give the test a different name in every build.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.what; }

class UiLayoutTest : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(UiLayoutTest, RectangleScalesToTheWindow) {
  const LayoutCase& c = GetParam();
  auto& rect = scene.createObject("W").addComponent<engine::UiRect>();
  rect.anchorMin = c.anchorMin;
  rect.anchorMax = c.anchorMax;
  rect.pivot = c.pivot;
  rect.anchoredPosition = c.anchoredPosition;
  rect.sizeDelta = c.sizeDelta;
  const ScreenRect r = rect.screenRect(c.screen);
  EXPECT_FLOAT_EQ(r.x, c.expected.x) << c.what;
  EXPECT_FLOAT_EQ(r.y, c.expected.y) << c.what;
  EXPECT_FLOAT_EQ(r.width, c.expected.width) << c.what;
  EXPECT_FLOAT_EQ(r.height, c.expected.height) << c.what;
}

// Scale = the smaller of width/1280 and height/720; the canvas fills the window, so edge anchors
// follow the edges of wider or taller windows.
INSTANTIATE_TEST_SUITE_P(
    Windows, UiLayoutTest,
    ::testing::Values(
        LayoutCase{"centred, reference size", {1280, 720}, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100},
                   {540, 310, 200, 100}},
        LayoutCase{"centred, doubled", {2560, 1440}, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100},
                   {1080, 620, 400, 200}},
        LayoutCase{"centred, half size", {640, 360}, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {200, 100},
                   {275, 165, 100, 50}},
        LayoutCase{"bottom-right corner, wide window", {1920, 720}, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50},
                   {1810, 660, 100, 50}},
        LayoutCase{"top-left corner, tall phone", {720, 1280}, {0, 0}, {0, 0}, {0, 0}, {20, 20}, {100, 50},
                   {11.25f, 11.25f, 56.25f, 28.125f}},
        LayoutCase{"stretched across the top", {1920, 1080}, {0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {-40, 60},
                   {30, 0, 1860, 90}},
        LayoutCase{"minimised window keeps a finite layout", {0, 0}, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0},
                   {200, 100}, {-100, -50, 200, 100}}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(UiTest, ChildIsLaidOutInsideItsNearestRectAncestor) {
  engine::GameObject& panel = widget("Panel", {100, 50}, {400, 300});
  engine::GameObject& plain = scene.createObject("Group", &panel);  // no rectangle of its own
  auto& close = scene.createObject("Close", &plain).addComponent<engine::UiRect>();
  close.anchorMin = close.anchorMax = close.pivot = {1.0f, 0.0f};
  close.anchoredPosition = {-8.0f, 8.0f};
  close.sizeDelta = {32.0f, 32.0f};
  EXPECT_EQ(close.screenRect({2560, 1440}), (ScreenRect{2 * 460.0f, 2 * 58.0f, 64, 64}));
}

TEST(UiScreenInset, InsetIsMeasuredUpFromTheScreenPoint) {
  // The full-screen inset (-w/2, -h/2, w, h) at the middle of the window covers the window.
  EXPECT_EQ(engine::screenRectOfInset({0.5f, 0.5f}, {-400, -300, 800, 600}, {800, 600}), (ScreenRect{0, 0, 800, 600}));
  // 10 px right of and 20 px above the bottom-left corner, 64 high: its top is 84 px from the bottom.
  EXPECT_EQ(engine::screenRectOfInset({0, 0}, {10, 20, 32, 64}, {800, 600}), (ScreenRect{10, 516, 32, 64}));
}

}  // namespace
