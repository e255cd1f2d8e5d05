#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace race {

/// The screen fader: a full-screen image whose opacity grows ("OnFadeIN", covering the screen)
/// or shrinks ("OnFadeOUT", clearing it) by `fadeSpeed` per second of game time. Scene changes
/// and race starts happen behind it.
class fade_new : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<fade_new>& c);

  /// The object whose UiImage is faded; unset: the image on this object.
  engine::ObjectHandle fadeTextureNew;
  /// Opacity change per second of game time.
  float fadeSpeed = 0.2f;
  /// Opacity 0..1 (values outside are clamped on the next frame).
  float alpha = 0.0f;
  /// -1 covering, 1 clearing, 0 before any fade.
  int fadeDir = 0;
  /// At scene start: true covers the screen from clear, false clears it from covered.
  bool FadeIn = true;

  /// Starts covering the screen from clear.
  void OnFadeIN();
  /// Starts clearing the screen from fully covered.
  void OnFadeOUT();

protected:
  void onStart() override;
  void onFrame() override;

private:
  void applyAlpha();
};

}  // namespace race
