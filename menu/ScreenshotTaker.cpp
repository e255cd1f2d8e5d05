#include "menu/ScreenshotTaker.h"

#include "engine/app/Game.h"
#include "engine/core/Scene.h"

namespace menu {

void ScreenshotTaker::describe(engine::ClassBuilder<ScreenshotTaker>& c) { c.op("takeScreen", &ScreenshotTaker::takeScreen); }

void ScreenshotTaker::takeScreen() {
  if (engine::Game* game = scene().service<engine::Game>()) game->requestScreenshot();
}

}  // namespace menu
