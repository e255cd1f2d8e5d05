#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class InputState;

/// One key watched by a reader that does not look once per frame, such as a physics step (a frame
/// runs none, one or several of them): each press and each release is reported once, at the first
/// look after it happened, however many frames have passed since. The first look counts an edge
/// of the current frame and nothing older.
class KeyWatch {
public:
  explicit KeyWatch(std::string key) : m_key(std::move(key)) {}

  const std::string& key() const { return m_key; }

  /// The key went down since the last look.
  bool pressed(const InputState& input);
  /// The key went up since the last look.
  bool released(const InputState& input);

private:
  std::string m_key;
  std::optional<std::uint32_t> m_presses, m_releases;
};

}  // namespace engine
