#include "menu/menu.h"

#include "engine/app/Game.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"

namespace menu {

namespace {
constexpr float kButtonWidth = 200.0f, kButtonHeight = 40.0f, kGap = 10.0f;
constexpr float kHelpWidth = 420.0f, kHelpHeight = 260.0f;
}  // namespace

void menu::describe(engine::ClassBuilder<menu>& c) {
  c.field("helpText", &menu::helpText).field("pViewHelp", &menu::pViewHelp);
}

void menu::onFrame() {
  const engine::InputState* input = scene().service<engine::InputState>();
  if (pViewHelp && input && input->keyDown("escape")) pViewHelp = false;
}

void menu::onGui(engine::GuiPanel& gui) {
  const glm::vec2 screen = gui.screenSize();
  engine::Game* game = scene().service<engine::Game>();
  if (pViewHelp) {
    const engine::ScreenRect window{(screen.x - kHelpWidth) / 2, (screen.y - kHelpHeight) / 2, kHelpWidth, kHelpHeight};
    gui.box(window, "Help");
    gui.label({window.x + 20, window.y + 34, kHelpWidth - 40, kHelpHeight - 100}, helpText);
    if (gui.button({(screen.x - kButtonWidth) / 2, window.y + kHelpHeight - kButtonHeight - 16, kButtonWidth, kButtonHeight},
                   "Back"))
      pViewHelp = false;
    return;
  }
  // Three buttons stacked in the middle of the window.
  const float left = (screen.x - kButtonWidth) / 2;
  float top = (screen.y - 3 * kButtonHeight - 2 * kGap) / 2;
  auto next = [&] {
    const engine::ScreenRect rect{left, top, kButtonWidth, kButtonHeight};
    top += kButtonHeight + kGap;
    return rect;
  };
  if (gui.button(next(), "Play") && game) game->requestScene(1);
  if (gui.button(next(), "Help")) pViewHelp = true;
  if (gui.button(next(), "Exit game") && game) game->quit();
}

}  // namespace menu
