#include "engine/ui/UiNavigator.h"

#include <array>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/ui/UiFocus.h"

namespace engine {
namespace {

// Every input that drives the focus, in one place. Controller axes follow the input library's
// numbering: 1/2 the left stick (down positive), 6/7 the d-pad (up positive); button 0 is A.
struct KeyMove {
  std::string_view key;
  UiDirection direction;
};
constexpr std::array<KeyMove, 4> kMoveKeys{{
    {"up", UiDirection::Up},
    {"down", UiDirection::Down},
    {"left", UiDirection::Left},
    {"right", UiDirection::Right},
}};
constexpr std::array<std::string_view, 2> kSubmitKeys{"return", "keypad enter"};
constexpr std::array<std::string_view, 2> kSubmitButtons{"joystick button 0", "Submit"};
constexpr std::string_view kStickX = "Axis 1";
constexpr std::string_view kStickY = "Axis 2";  // down positive
constexpr std::string_view kPadX = "Axis 6";
constexpr std::string_view kPadY = "Axis 7";  // up positive
constexpr float kPushThreshold = 0.5f;

int pushed(float value) { return value > kPushThreshold ? 1 : value < -kPushThreshold ? -1 : 0; }

}  // namespace

void UiNavigator::describe(ClassBuilder<UiNavigator>&) {}

void UiNavigator::onFrame() {
  if (const InputState* input = scene().service<InputState>()) apply(*input);
}

void UiNavigator::apply(const InputState& input) {
  UiFocus& focus = UiFocus::of(scene());
  for (const KeyMove& m : kMoveKeys)
    if (input.keyDown(m.key)) focus.move(scene(), m.direction);

  // Stick and d-pad in screen terms: x right, y down. A push acts once, when it crosses the
  // threshold; the d-pad wins over the stick when both are pushed.
  const int padX = pushed(input.axis(kPadX));
  const int padY = -pushed(input.axis(kPadY));
  const int x = padX != 0 ? padX : pushed(input.axis(kStickX));
  const int y = padY != 0 ? padY : pushed(input.axis(kStickY));
  if (x != 0 && x != m_heldX) focus.move(scene(), x > 0 ? UiDirection::Right : UiDirection::Left);
  if (y != 0 && y != m_heldY) focus.move(scene(), y > 0 ? UiDirection::Down : UiDirection::Up);
  m_heldX = x;
  m_heldY = y;

  bool submit = false;
  for (std::string_view key : kSubmitKeys) submit = submit || input.keyDown(key);
  for (std::string_view button : kSubmitButtons) submit = submit || input.buttonDown(button);
  if (submit) focus.submit();
}

}  // namespace engine
