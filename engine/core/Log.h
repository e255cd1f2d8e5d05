#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// One line written to the log.
struct LogLine {
  LogLevel level;
  std::string text;
};

/// The game's log: keeps every line for tests and tools, and echoes them to stderr unless muted.
class Log {
public:
  void info(std::string_view text) { write(LogLevel::Info, text); }
  void warning(std::string_view text) { write(LogLevel::Warning, text); }
  void error(std::string_view text) { write(LogLevel::Error, text); }
  void write(LogLevel level, std::string_view text);

  /// Every line written so far, oldest first.
  const std::vector<LogLine>& lines() const { return m_lines; }
  /// The texts of the error lines, oldest first.
  std::vector<std::string> errors() const;
  void clear() { m_lines.clear(); }

  /// Whether lines are also written to stderr (on by default).
  void setEcho(bool echo) { m_echo = echo; }

private:
  std::vector<LogLine> m_lines;
  bool m_echo = true;
};

}  // namespace engine
