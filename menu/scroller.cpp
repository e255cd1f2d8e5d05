#include "menu/scroller.h"

#include <cmath>

#include "engine/core/Scene.h"

namespace menu {

namespace {
constexpr float kAreaWidth = 200.0f, kAreaHeight = 50.0f;
constexpr float kLabelHeight = 22.0f, kSliderHeight = 20.0f;
constexpr float kOkWidth = 70.0f, kOkHeight = 30.0f;
}  // namespace

void scroller::describe(engine::ClassBuilder<scroller>& c) {
  using S = scroller;
  c.field("ifViewOptions", &S::ifViewOptions).field("pPitchRollSpeed", &S::pPitchRollSpeed);
  c.field("pPitchRollAngle", &S::pPitchRollAngle).field("pYawSpeed", &S::pYawSpeed);
  c.field("pStabilizeSpeed", &S::pStabilizeSpeed).field("pLeftHandedMode", &S::pLeftHandedMode);
}

void scroller::onGui(engine::GuiPanel& gui) {
  if (!ifViewOptions) return;
  const glm::vec2 screen = gui.screenSize();
  gui.box({0, 0, screen.x, screen.y}, "");
  const float left = (screen.x - kAreaWidth) / 2;
  struct Row {
    const char* caption;
    float top, maximum;
    float scroller::*value;
  };
  const Row rows[] = {
      {"Pitch Roll - Speed : ", 75, 100, &scroller::pPitchRollSpeed},
      {"Pitch Roll - Angel : ", 150, 90, &scroller::pPitchRollAngle},
      {"Yaw Speed : ", 225, 100, &scroller::pYawSpeed},
      {"Stabilize Speed : ", 300, 100, &scroller::pStabilizeSpeed},
  };
  for (const Row& row : rows) {
    float& value = this->*row.value;
    // Rounded to nearest with halves to even: the default rounding mode.
    const long shown = std::lrint(value);
    gui.label({left, row.top, kAreaWidth, kLabelHeight}, row.caption + std::to_string(shown));
    value = gui.horizontalSlider({left, row.top + kAreaHeight - kSliderHeight, kAreaWidth, kSliderHeight}, value, 0.0f,
                                 row.maximum);
  }
  pLeftHandedMode = gui.toggle({left, 375, kAreaWidth, 24}, pLeftHandedMode, " Left Handed Mode");
  if (gui.button({(screen.x - kOkWidth) / 2, 415, kOkWidth, kOkHeight}, "OK")) scene().log().info("Button has been pressed");
}

}  // namespace menu
