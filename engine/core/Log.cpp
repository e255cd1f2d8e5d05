#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

void Log::write(LogLevel level, std::string_view text) {
  m_lines.push_back({level, std::string(text)});
  if (!m_echo) return;
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

std::vector<std::string> Log::errors() const {
  std::vector<std::string> out;
  for (const LogLine& line : m_lines)
    if (line.level == LogLevel::Error) out.push_back(line.text);
  return out;
}

}  // namespace engine
