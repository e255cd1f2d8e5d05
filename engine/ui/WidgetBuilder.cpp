/*
 * Builds interface objects from code in one shared look and shows or hides windows. Each builder
 * gets its object from uiObject, which gives it a rectangle, then adds the widget and sets its
 * fields. showWindow and isShown handle a window that slides with a UiWindow as well as a plain
 * object that is merely switched on and off.
 */
#include "engine/ui/WidgetBuilder.h"

#include "engine/core/Scene.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiWindow.h"

namespace engine {

namespace {

// Every selectable widget in the game's look: the same fill and the same focus frame.
template <class T>
T& selectable(Scene& scene, GameObject* parent, const std::string& name, Box box) {
  T& widget = uiObject(scene, parent, name, box).addComponent<T>();
  widget.color = look::kButtonFill;
  widget.selectedColor = look::kAccent;
  return widget;
}

}  // namespace

GameObject& uiObject(Scene& scene, GameObject* parent, const std::string& name, Box box) {
  GameObject& object = scene.createObject(name, parent);
  auto& rect = object.addComponent<UiRect>();
  // Anchors and pivot at the top left make the box's x and y the distance from the enclosing
  // rectangle's corner to this one's; with equal anchors, w and h are the size itself.
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 0.0f};
  rect.anchoredPosition = {box.x, box.y};
  rect.sizeDelta = {box.w, box.h};
  return object;
}

GameObject& window(Scene& scene, GameObject* parent, const std::string& name, Box box,
                           bool shown) {
  GameObject& object = uiObject(scene, parent, name, box);
  object.addComponent<UiImage>().color = look::kPlate;
  auto& slide = object.addComponent<UiWindow>();
  slide.duration = 0.25f;
  slide.shown = shown;
  // UiWindow::play counts an inactive object as hidden, so the first showing slides in from
  // outside instead of starting in place.
  if (!shown) object.setActive(false);
  return object;
}

UiText& label(Scene& scene, GameObject& parent, const std::string& name, Box box,
                      const std::string& text, int fontSize, UiAlignment alignment) {
  auto& widget = uiObject(scene, &parent, name, box).addComponent<UiText>();
  widget.text = text;
  widget.fontSize = fontSize;
  widget.alignment = alignment;
  widget.color = look::kText;
  return widget;
}

UiButton& button(Scene& scene, GameObject& parent, const std::string& name, Box box,
                         const std::string& text, std::function<void()> onClick) {
  auto& widget = selectable<UiButton>(scene, &parent, name, box);
  widget.text = text;
  widget.fontSize = look::kButton;
  widget.clicked.addListener(std::move(onClick));
  return widget;
}

UiSlider& slider(Scene& scene, GameObject& parent, const std::string& name, Box box,
                         float minValue, float maxValue, bool wholeNumbers, std::function<void(float)> onChange) {
  auto& widget = selectable<UiSlider>(scene, &parent, name, box);
  widget.minValue = minValue;
  widget.maxValue = maxValue;
  widget.wholeNumbers = wholeNumbers;
  widget.fillColor = look::kAccent;
  // The fields above are set directly, so building the slider does not call onChange; a later
  // setValue does when the value differs.
  widget.valueChanged.addListener(std::move(onChange));
  return widget;
}

UiToggle& toggle(Scene& scene, GameObject& parent, const std::string& name, Box box,
                         const std::string& text, std::function<void(bool)> onChange) {
  auto& widget = selectable<UiToggle>(scene, &parent, name, box);
  widget.text = text;
  widget.fontSize = look::kBody;
  widget.checkColor = look::kAccent;
  widget.valueChanged.addListener(std::move(onChange));
  return widget;
}

void showWindow(GameObject* window, bool shown) {
  if (!window) return;
  if (auto* slide = window->getComponent<UiWindow>()) {
    // A window still sliding out counts as not shown, so showing it again turns it round from its
    // current offset; asking for what already holds plays nothing.
    if (shown != isShown(window)) slide->play(shown ? "MainWindowToBottom" : "WindowToBottom");
  } else {
    window->setActive(shown);
  }
}

bool isShown(const GameObject* window) {
  if (!window || !window->activeSelf()) return false;
  const auto* slide = window->getComponent<UiWindow>();
  // Without a UiWindow the active flag alone decides. A window sliding in already counts as shown.
  return !slide || slide->state() == UiWindow::State::Shown || slide->state() == UiWindow::State::Showing;
}

}  // namespace engine
