#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/GuiPanel.h"

namespace engine {
class Scene;
}

namespace sandbox {

/// The sandbox's log text, one per scene and shared by every Debugger in it: newest line first.
/// Only the newest kKeptLines lines are kept, since controllers write to it every physics step.
class SandboxLog {
public:
  static constexpr std::size_t kKeptLines = 400;

  /// Puts `message` in front of the text as its own line.
  void write(std::string_view message);
  /// Replaces the whole text with one line.
  void reset(std::string_view firstLine);
  /// The lines joined by line breaks, newest first.
  const std::string& text() const;

private:
  std::deque<std::string> m_lines;
  mutable std::string m_text;
  mutable bool m_textStale = false;
};

/// The sandbox log of `scene`.
SandboxLog& sandboxLog(engine::Scene& scene);
/// Writes one line to the sandbox log of `scene`.
void writeLog(engine::Scene& scene, std::string_view message);

/// The log panel: a scroll view of the sandbox log at (800, 10), 400 × 200 pixels.
class Debugger : public engine::GuiBehaviour {
public:
  static void describe(engine::ClassBuilder<Debugger>& c);

  /// Scroll offset of the view in pixels, kept between frames.
  glm::vec2 scrollPosition{800.0f, 10.0f};

  /// Message operation "Log": writes one line to the sandbox log, newest first.
  void Log(std::string message);
  /// The whole log text (shared by every Debugger of the scene).
  const std::string& debugLog() const;

  void onGui(engine::GuiPanel& gui) override;

protected:
  void onStart() override;
};

}  // namespace sandbox
