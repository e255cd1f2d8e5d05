#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Prefab.h"

namespace sandbox {

/// Fills its object, once, with numberOfLadderImages copies of `image`, the first at
/// (imageStartXpos, imageStartYpos) and each next one half an image further along; each copy's
/// text shows a running value from textData in steps of stepsToIncrement. The pitch ladder steps
/// upwards by half the image height.
class CreateHudElement : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<CreateHudElement>& c);

  /// A widget with a UiRect and a UiText on it or below it.
  engine::Prefab image;
  int numberOfLadderImages = 80;
  /// Reference pixels.
  float imageStartXpos = -121.0f, imageStartYpos = 100.0f;
  int textData = 0;
  int stepsToIncrement = 5;

protected:
  void onEnable() override;
  /// Where copy `index` goes, for an image of `size` reference pixels.
  virtual glm::vec2 placeOf(int index, glm::vec2 size) const;
  /// The value after `value`.
  virtual int nextValue(int value) const { return value + stepsToIncrement; }

private:
  bool m_filled = false;
};

/// The compass tape: copies step sideways by half the image width and the value wraps to 0
/// past 359.
class CreateHudElementCompass : public CreateHudElement {
public:
  static void describe(engine::ClassBuilder<CreateHudElementCompass>& c);

protected:
  glm::vec2 placeOf(int index, glm::vec2 size) const override;
  int nextValue(int value) const override;
};

}  // namespace sandbox
