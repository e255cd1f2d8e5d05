#include "race/fade_new.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiImage.h"

namespace race {

void fade_new::describe(engine::ClassBuilder<fade_new>& c) {
  c.field("fadeTextureNew", &fade_new::fadeTextureNew).field("fadeSpeed", &fade_new::fadeSpeed);
  c.field("alpha", &fade_new::alpha).field("fadeDir", &fade_new::fadeDir).field("FadeIn", &fade_new::FadeIn);
  c.op("OnFadeIN", &fade_new::OnFadeIN).op("OnFadeOUT", &fade_new::OnFadeOUT);
}

void fade_new::onStart() {
  if (FadeIn)
    OnFadeIN();
  else
    OnFadeOUT();
}

void fade_new::OnFadeIN() {
  alpha = 0.0f;
  fadeDir = -1;
}

void fade_new::OnFadeOUT() {
  // Asked for far more than full so that the first frame's clamp lands exactly on covered.
  alpha = 100.0f;
  fadeDir = 1;
}

void fade_new::onFrame() {
  // A covering fade keeps writing (it holds the screen black); a clearing one stops once clear.
  if (fadeDir == -1 || (fadeDir == 1 && alpha > 0.0f)) {
    alpha = std::clamp(alpha - static_cast<float>(fadeDir) * fadeSpeed * scene().clock().deltaTime(), 0.0f, 1.0f);
    applyAlpha();
  }
}

void fade_new::applyAlpha() {
  engine::GameObject* target = fadeTextureNew.get();
  if (!target) target = &gameObject();
  if (engine::UiImage* image = target->getComponent<engine::UiImage>()) image->color.a = alpha;
}

}  // namespace race
