/*
 * Builds a tape of numbered images the first time the object is enabled with a template present.
 * onEnable makes the copies and asks the virtual placeOf and nextValue for each position and
 * number, so the compass changes direction and wrapping by overriding those two alone.
 */
#include "sandbox/CreateHudElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "sandbox/SandboxText.h"

namespace sandbox {
namespace {

// The compass registers the same settings, reached through its base class.
template <class T>
void describeTape(engine::ClassBuilder<T>& c) {
  // &T::image points to a member of CreateHudElement even when T is the compass, so the value
  // types are spelled out rather than left to deduction.
  c.template field<engine::Prefab>("image", &T::image)
      .template field<int>("numberOfLadderImages", &T::numberOfLadderImages)
      .template field<float>("imageStartXpos", &T::imageStartXpos)
      .template field<float>("imageStartYpos", &T::imageStartYpos)
      .template field<int>("textData", &T::textData)
      .template field<int>("stepsToIncrement", &T::stepsToIncrement);
}

}  // namespace

void CreateHudElement::describe(engine::ClassBuilder<CreateHudElement>& c) {
  describeTape(c);
}

void CreateHudElementCompass::describe(engine::ClassBuilder<CreateHudElementCompass>& c) {
  describeTape(c);
}

glm::vec2 CreateHudElement::placeOf(int index, glm::vec2 size) const {
  // Screen y grows downwards, so "upwards" is towards smaller y.
  return {imageStartXpos, imageStartYpos - static_cast<float>(index) * size.y * 0.5f};
}

glm::vec2 CreateHudElementCompass::placeOf(int index, glm::vec2 size) const {
  return {imageStartXpos + static_cast<float>(index) * size.x * 0.5f, imageStartYpos};
}

int CreateHudElementCompass::nextValue(int value) const {
  const int next = value + stepsToIncrement;
  // The value restarts at 0 and drops any excess: in steps of 5, 355 is followed by 0, and in
  // steps of 7, so is 357.
  return next > 359 ? 0 : next;
}

void CreateHudElement::onEnable() {
  // Filled once: enabling the tape again must not add another set of copies.
  const engine::GameObject* original = image.get();
  // The flag is set only past this check, so enabling without a template leaves the filling to a
  // later enable.
  if (m_filled || !original) return;
  m_filled = true;
  const auto* rect = original->getComponent<engine::UiRect>();
  // Without a UiRect on the template the size is zero, and placeOf returns the start position for
  // every index.
  const glm::vec2 size = rect ? rect->sizeDelta : glm::vec2(0.0f);
  int value = textData;
  for (int i = 0; i < numberOfLadderImages; ++i) {
    engine::GameObject& copy = scene().instantiate(*original, &gameObject());
    if (auto* copyRect = copy.getComponent<engine::UiRect>()) copyRect->anchoredPosition = placeOf(i, size);
    if (auto* text = copy.getComponentInChildren<engine::UiText>(true)) text->text = number(value);
    value = nextValue(value);
  }
}

}  // namespace sandbox
