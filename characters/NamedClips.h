#pragma once

#include <initializer_list>
#include <string>

namespace engine {
class Animation;
}

namespace characters {

/// A clip reference ("FILE#CLIP") of a character's settings and the name its body plays it by.
struct NamedClip {
  const std::string& reference;
  const char* name;
};

/// Adds every clip whose reference is set to `animation` under its name; an empty reference keeps
/// the body's own clip of that name. Nothing happens without an animation.
void addNamedClips(engine::Animation* animation, std::initializer_list<NamedClip> clips);

}  // namespace characters
