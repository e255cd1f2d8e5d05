/*
 * Keeps shared clips in a map ordered by name, which is what gives names() its alphabetical order.
 */
#include "engine/audio/AudioClipLibrary.h"

namespace engine {

void AudioClipLibrary::add(AudioClipPtr clip) {
  if (!clip) return;
  std::string name = clip->name();
  m_clips.insert_or_assign(std::move(name), std::move(clip));
}

AudioClipPtr AudioClipLibrary::find(std::string_view name) const {
  // The map's std::less<> comparator accepts the string_view directly, so no temporary string is
  // built.
  const auto it = m_clips.find(name);
  return it == m_clips.end() ? nullptr : it->second;
}

std::vector<std::string> AudioClipLibrary::names() const {
  std::vector<std::string> out;
  out.reserve(m_clips.size());
  for (const auto& entry : m_clips) out.push_back(entry.first);
  return out;
}

}  // namespace engine
