#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/BehaviourRegistry.h"

namespace menu {

/// Keeps one music player across scene changes: when its scene starts it copies `MusicObj` at its
/// own place and keeps the copy across loads, unless a copy ("music(Clone)") is already playing.
class music_check : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<music_check>& c);

  engine::Prefab MusicObj;  ///< the music player to copy, a prefab named "music"

protected:
  void onStart() override;
};

}  // namespace menu
