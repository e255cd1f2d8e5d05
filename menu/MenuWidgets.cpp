/*
 * Builds the menu's widgets in code and opens and closes its windows. The builders start from
 * uiObject, which gives a new scene object its rectangle, then add a component styled from the
 * shared look constants. The widget builders return the component and window returns the object,
 * so callers can adjust them further. showWindow relies on isShown to decide whether a slide is
 * needed.
 */
#include "menu/MenuWidgets.h"

#include "engine/core/Scene.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiWindow.h"

namespace menu {

engine::GameObject& uiObject(engine::Scene& scene, engine::GameObject* parent, const std::string& name, Box box) {
  engine::GameObject& object = scene.createObject(name, parent);
  auto& rect = object.addComponent<engine::UiRect>();
  // With both anchors and the pivot on the same corner, the box's x and y are offsets from that
  // corner of the parent and sizeDelta is the full size; spread anchors would make the size depend
  // on the parent.
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 0.0f};
  rect.anchoredPosition = {box.x, box.y};
  rect.sizeDelta = {box.w, box.h};
  return object;
}

engine::GameObject& window(engine::Scene& scene, engine::GameObject* parent, const std::string& name, Box box,
                           bool shown) {
  engine::GameObject& object = uiObject(scene, parent, name, box);
  object.addComponent<engine::UiImage>().color = look::kPlate;
  auto& slide = object.addComponent<engine::UiWindow>();
  slide.duration = 0.25f;
  slide.shown = shown;
  // A window that begins hidden is also inactive, which isShown reports as not shown without
  // looking at the slide.
  if (!shown) object.setActive(false);
  return object;
}

engine::UiText& label(engine::Scene& scene, engine::GameObject& parent, const std::string& name, Box box,
                      const std::string& text, int fontSize, engine::UiAlignment alignment) {
  auto& widget = uiObject(scene, &parent, name, box).addComponent<engine::UiText>();
  widget.text = text;
  widget.fontSize = fontSize;
  widget.alignment = alignment;
  widget.color = look::kText;
  return widget;
}

engine::UiButton& button(engine::Scene& scene, engine::GameObject& parent, const std::string& name, Box box,
                         const std::string& text, std::function<void()> onClick) {
  auto& widget = uiObject(scene, &parent, name, box).addComponent<engine::UiButton>();
  widget.text = text;
  widget.fontSize = look::kButton;
  widget.color = look::kButtonFill;
  widget.selectedColor = look::kAccent;
  // The callback is kept by the button, so whatever it captures by reference must live as long as
  // the button can be clicked.
  widget.clicked.addListener(std::move(onClick));
  return widget;
}

engine::UiSlider& slider(engine::Scene& scene, engine::GameObject& parent, const std::string& name, Box box,
                         float minValue, float maxValue, bool wholeNumbers, std::function<void(float)> onChange) {
  auto& widget = uiObject(scene, &parent, name, box).addComponent<engine::UiSlider>();
  widget.minValue = minValue;
  widget.maxValue = maxValue;
  // Only the range and step are set here; the caller supplies the starting value.
  widget.wholeNumbers = wholeNumbers;
  widget.color = look::kButtonFill;
  widget.fillColor = look::kAccent;
  widget.selectedColor = look::kAccent;
  widget.valueChanged.addListener(std::move(onChange));
  return widget;
}

engine::UiToggle& toggle(engine::Scene& scene, engine::GameObject& parent, const std::string& name, Box box,
                         const std::string& text, std::function<void(bool)> onChange) {
  auto& widget = uiObject(scene, &parent, name, box).addComponent<engine::UiToggle>();
  widget.text = text;
  widget.fontSize = look::kBody;
  widget.color = look::kButtonFill;
  widget.checkColor = look::kAccent;
  widget.selectedColor = look::kAccent;
  widget.valueChanged.addListener(std::move(onChange));
  return widget;
}

void showWindow(engine::GameObject* window, bool shown) {
  if (!window) return;
  if (auto* slide = window->getComponent<engine::UiWindow>()) {
    // Plays only on a change, so asking twice for the same state does not restart the slide.
    if (shown != isShown(window)) slide->play(shown ? "MainWindowToBottom" : "WindowToBottom");
  } else {
    window->setActive(shown);
  }
}

bool isShown(const engine::GameObject* window) {
  if (!window || !window->activeSelf()) return false;
  const auto* slide = window->getComponent<engine::UiWindow>();
  // A window sliding in already counts as shown, one sliding out does not, so it can be called
  // back midway. Without a slide component, being active is enough.
  return !slide || slide->state() == engine::UiWindow::State::Shown || slide->state() == engine::UiWindow::State::Showing;
}

}  // namespace menu
