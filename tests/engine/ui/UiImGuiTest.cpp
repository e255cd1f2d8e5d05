#include <gtest/gtest.h>

#include <imgui.h>

#include "engine/input/Thumbstick.h"
#include "engine/ui/GuiPanel.h"
#include "engine/ui/GuiRecorder.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiDraw.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiScreenTexture.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiThumbstick.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

constexpr glm::vec2 kScreen{1280.0f, 720.0f};

// Dear ImGui without a GPU: a context with a built font atlas, frames run without a renderer.
class UiImGuiTest : public UiTest {
protected:
  UiImGuiTest() {
    m_context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = {kScreen.x, kScreen.y};
    io.DeltaTime = 1.0f / 60.0f;
    EXPECT_TRUE(engine::loadUiFonts(log));
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    frame({-1, -1}, false);  // the canvas window exists from here on, so it can be hovered
  }
  ~UiImGuiTest() override { ImGui::DestroyContext(m_context); }

  void frame(glm::vec2 mouse, bool down) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = {mouse.x, mouse.y};
    io.MouseDown[0] = down;
    ImGui::NewFrame();
    engine::drawUi(scene, kScreen);
    ImGui::Render();
  }
  // Presses at `from` and lets go at `to`, a frame each.
  void drag(glm::vec2 from, glm::vec2 to) {
    frame(from, true);
    frame(to, false);
  }
  void click(glm::vec2 at) { drag(at, at); }

  ImGuiContext* m_context = nullptr;
};

TEST_F(UiImGuiTest, MouseClickOnTheButtonRectangleFiresIt) {
  auto& button = widgetWith<engine::UiButton>("Play", {100, 100}, {200, 50});
  button.text = "Play";
  int clicks = 0;
  button.clicked.addListener([&] { ++clicks; });

  struct Case {
    glm::vec2 from, to;
    int expected;
  };
  const Case cases[] = {
      {{150, 120}, {150, 120}, 1},  // press and release on it
      {{299, 149}, {299, 149}, 1},  // its last pixel
      {{301, 120}, {301, 120}, 0},  // beside it
      {{150, 120}, {500, 500}, 0},  // pressed on it, released elsewhere
      {{500, 500}, {150, 120}, 0},  // pressed elsewhere, released on it
  };
  for (const Case& c : cases) {
    clicks = 0;
    drag(c.from, c.to);
    frame({-1, -1}, false);
    EXPECT_EQ(clicks, c.expected) << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
  }
  EXPECT_TRUE(button.isSelected());  // a press selects it for the controller too
  EXPECT_GT(ImGui::GetDrawData()->TotalVtxCount, 0);
}

TEST_F(UiImGuiTest, WidgetOnTopTakesThePress) {
  auto& behind = widgetWith<engine::UiButton>("Behind", {100, 100}, {200, 50});
  auto& panel = widgetWith<engine::UiImage>("Panel", {0, 0}, {250, 720});  // made later: on top
  int clicks = 0;
  behind.clicked.addListener([&] { ++clicks; });
  click({150, 120});  // under the panel
  click({280, 120});  // beside the panel
  EXPECT_EQ(clicks, 1);
  panel.raycastTarget = false;  // a decoration lets presses through
  click({150, 120});
  EXPECT_EQ(clicks, 2);
  panel.gameObject().setActive(false);
  click({150, 120});
  EXPECT_EQ(clicks, 3);
}

TEST_F(UiImGuiTest, DraggingTheSliderSetsItsValueFromThePointer) {
  auto& slider = widgetWith<engine::UiSlider>("Tilt", {100, 100}, {400, 40});  // x 100..500
  slider.maxValue = 90;
  slider.wholeNumbers = true;
  std::vector<float> heard;
  slider.valueChanged.addListener([&](float v) { heard.push_back(v); });
  frame({190, 120}, true);  // 90/400 of the way: 20.25
  frame({410, 300}, true);  // held, off its row: 69.75
  frame({700, 120}, true);  // past the end
  frame({700, 120}, false);
  frame({300, 120}, false);  // moving without a press changes nothing
  EXPECT_EQ(heard, (std::vector<float>{20, 70, 90}));
}

TEST_F(UiImGuiTest, ScreenTextureFiresOnPressAndOnReleaseOverIt) {
  auto& fire = scene.createObject("Fire").addComponent<engine::UiScreenTexture>();
  fire.transform().setPosition({1.0f, 0.0f, 0.0f});  // bottom-right corner of the window
  fire.pixelInset = {-110, 10, 100, 100};            // on screen: x 1170..1270, y 610..710
  int downs = 0, clicks = 0;
  fire.pressedDown.addListener([&] { ++downs; });
  fire.clicked.addListener([&] { ++clicks; });
  click({1200, 650});
  drag({1200, 650}, {600, 300});
  EXPECT_EQ(downs, 2);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(fire.hitTest({1269, 709}, kScreen));
  EXPECT_FALSE(fire.hitTest({1200, 711}, kScreen));
}

// Draws one button at a fixed place and counts the frames in which it reported a click.
class ClickCounter : public engine::GuiBehaviour {
public:
  void onGui(engine::GuiPanel& gui) override {
    gui.label({10, 10, 100, 20}, "Thrust Levels");
    if (gui.button({10, 120, 100, 30}, "Switch Target")) clickFrames.push_back(frame);
    ++frame;
  }
  std::vector<int> clickFrames;
  int frame = 0;
};

TEST_F(UiImGuiTest, StickIsDrawnRoundItsRestPositionWithTheKnobAtItsDeflection) {
  // The right half of the screen's lower 60 %, with a range of 12 % of the screen height.
  engine::GameObject& object = scene.createObject("Stick");
  auto& stick = object.addComponent<engine::Thumbstick>();
  stick.area = {0.5f, 0.0f, 0.5f, 0.6f};
  stick.radius = 0.12f;
  const auto& view = object.addComponent<engine::UiThumbstick>();
  struct Case {
    glm::vec2 screen, value, centre, knob;
    float radius;
  };
  const Case cases[] = {
      {{1024, 600}, {0, 0}, {768, 420}, {768, 420}, 72},
      {{1024, 600}, {1, 0}, {768, 420}, {840, 420}, 72},     // full right: on the ring's right edge
      {{1920, 1080}, {0, 1}, {1440, 756}, {1440, 626.4f}, 129.6f},  // full up: higher on the screen
  };
  for (const Case& c : cases) {
    stick.value = c.value;
    glm::vec2 centre(0.0f);
    float radius = 0.0f;
    ASSERT_TRUE(view.base(c.screen, centre, radius));
    EXPECT_NEAR(centre.x, c.centre.x, 1e-3f);
    EXPECT_NEAR(centre.y, c.centre.y, 1e-3f);
    EXPECT_NEAR(radius, c.radius, 1e-3f);
    const glm::vec2 knob = view.knobCentre(c.screen);
    EXPECT_NEAR(knob.x, c.knob.x, 1e-3f) << c.screen.x;
    EXPECT_NEAR(knob.y, c.knob.y, 1e-3f) << c.screen.x;
  }
  frame({-1, -1}, false);
  const int drawn = ImGui::GetDrawData()->TotalVtxCount;
  object.setActive(false);
  frame({-1, -1}, false);
  EXPECT_GT(drawn, ImGui::GetDrawData()->TotalVtxCount + 100);  // the rings and the knob went
}

TEST_F(UiImGuiTest, PanelButtonIsTrueInTheFrameOfTheClick) {
  auto& panel = scene.createObject("ReadOut").addComponent<ClickCounter>();
  frame({-1, -1}, false);  // frame 0
  frame({50, 130}, true);   // frame 1: pressed
  frame({50, 130}, true);   // frame 2: held
  frame({50, 130}, false);  // frame 3: released over it
  frame({50, 130}, false);
  EXPECT_EQ(panel.clickFrames, (std::vector<int>{3}));
}

TEST_F(UiTest, RecorderAnswersPanelsWithoutAWindow) {
  auto& panel = scene.createObject("ReadOut").addComponent<ClickCounter>();
  engine::GuiRecorder gui;
  gui.click("Switch Target");
  for (int i = 0; i < 2; ++i) {
    gui.beginPass();
    engine::runGui(scene, gui);
  }
  EXPECT_EQ(panel.clickFrames, (std::vector<int>{0}));
  const auto* label = gui.find("Thrust Levels");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->rect, (engine::ScreenRect{10, 10, 100, 20}));
}

}  // namespace
