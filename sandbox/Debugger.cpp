/*
 * Keeps log lines in one SandboxLog per scene, which writeLog and the Debugger panels all reach
 * through sandboxLog. Writing changes just the line list and marks the joined text stale; the next
 * text() call rebuilds it.
 */
#include "sandbox/Debugger.h"

#include "engine/core/Scene.h"

namespace sandbox {

void SandboxLog::write(std::string_view message) {
  m_lines.emplace_front(message);
  // Each call adds a single line, so dropping one from the back is enough to hold the limit.
  if (m_lines.size() > kKeptLines) m_lines.pop_back();
  m_textStale = true;
}

void SandboxLog::reset(std::string_view firstLine) {
  m_lines.clear();
  write(firstLine);
}

const std::string& SandboxLog::text() const {
  // Joined only when read: the panel reads once a frame, controllers write every step.
  if (m_textStale) {
    m_text.clear();
    for (const std::string& line : m_lines) {
      if (!m_text.empty()) m_text += '\n';
      m_text += line;
    }
    m_textStale = false;
  }
  return m_text;
}

SandboxLog& sandboxLog(engine::Scene& scene) { return scene.extension<SandboxLog>(); }

void writeLog(engine::Scene& scene, std::string_view message) { sandboxLog(scene).write(message); }

void Debugger::describe(engine::ClassBuilder<Debugger>& c) {
  c.field("scrollPosition", &Debugger::scrollPosition).op("Log", &Debugger::Log);
}

void Debugger::Log(std::string message) { writeLog(scene(), message); }

const std::string& Debugger::debugLog() const { return sandboxLog(scene()).text(); }

// The log is shared, so a Debugger that starts later also wipes the lines written before it.
void Debugger::onStart() { sandboxLog(scene()).reset("debugger output"); }

void Debugger::onGui(engine::GuiPanel& gui) {
  gui.scrollText({800.0f, 10.0f, 400.0f, 200.0f}, debugLog(), scrollPosition);
}

}  // namespace sandbox
