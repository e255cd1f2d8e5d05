#include "characters/NamedClips.h"

#include "engine/anim/Animation.h"

namespace characters {

void addNamedClips(engine::Animation* animation, std::initializer_list<NamedClip> clips) {
  if (!animation) return;
  for (const NamedClip& clip : clips)
    if (!clip.reference.empty()) animation->addClip(clip.reference, clip.name);
}

}  // namespace characters
