#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Clips by name, so that scene files and game code name a clip ("engine_low") instead of
/// holding one. The game provides one library to its scenes (Scene::provide<AudioClipLibrary>);
/// a scene without one uses the standard clips (see StandardClips.h).
class AudioClipLibrary {
public:
  /// Adds the clip under its name, replacing a clip of the same name; a null clip is ignored.
  void add(AudioClipPtr clip);
  /// The clip of that name, or nullptr.
  AudioClipPtr find(std::string_view name) const;
  /// Every name, in alphabetical order.
  std::vector<std::string> names() const;
  std::size_t size() const { return m_clips.size(); }

private:
  std::map<std::string, AudioClipPtr, std::less<>> m_clips;
};

}  // namespace engine
