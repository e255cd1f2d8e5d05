/*
 * Folds a line equal to the last one, in level and text, into that line's count, and reports the
 * count once when a different line, clear or destruction ends the run.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

Log::~Log() { echoRepeats(); }

void Log::write(LogLevel level, std::string_view text) {
  if (!m_lines.empty() && m_lines.back().level == level && m_lines.back().text == text) {
    ++m_lines.back().repeats;
    return;
  }
  // Must come before the deque changes, as it reads the count from the last line.
  echoRepeats();
  if (m_lines.size() == kKeptLines) m_lines.pop_front();
  m_lines.push_back({level, std::string(text)});
  m_echoedRepeats = 0;
  if (!m_echo) return;
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

void Log::echoRepeats() {
  if (m_lines.empty() || m_lines.back().repeats == m_echoedRepeats) return;
  // Updated even when muted, so those repeats are not reported after echo returns.
  m_echoedRepeats = m_lines.back().repeats;
  if (m_echo) std::fprintf(stderr, "(repeated %zu times)\n", m_echoedRepeats);
}

void Log::clear() {
  echoRepeats();
  m_lines.clear();
  m_echoedRepeats = 0;
}

std::vector<std::string> Log::errors() const {
  std::vector<std::string> out;
  for (const LogLine& line : m_lines)
    if (line.level == LogLevel::Error) out.push_back(line.text);
  return out;
}

}  // namespace engine
