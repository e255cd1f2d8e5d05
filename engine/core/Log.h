#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// One line written to the log.
struct LogLine {
  LogLevel level;
  std::string text;
  /// How many more times the same line was written straight after it.
  std::size_t repeats = 0;
};

/// The game's log: keeps the latest lines for tests and tools, and echoes them to stderr unless
/// muted. A line written again straight after itself is counted, not kept or echoed again; the
/// echo says "(repeated N times)" once another line comes or the log ends. Only the latest
/// kKeptLines lines stay in memory, so a session that keeps complaining does not grow without end.
class Log {
public:
  static constexpr std::size_t kKeptLines = 1000;

  Log() = default;
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  void info(std::string_view text) { write(LogLevel::Info, text); }
  void warning(std::string_view text) { write(LogLevel::Warning, text); }
  void error(std::string_view text) { write(LogLevel::Error, text); }
  void write(LogLevel level, std::string_view text);

  /// The latest lines, oldest first.
  const std::deque<LogLine>& lines() const { return m_lines; }
  /// The texts of the kept error lines, oldest first, each once however often it repeated.
  std::vector<std::string> errors() const;
  void clear();

  /// Whether lines are also written to stderr (on by default).
  void setEcho(bool echo) { m_echo = echo; }

private:
  void echoRepeats();

  std::deque<LogLine> m_lines;
  std::size_t m_echoedRepeats = 0;  // repeats of the last line already told on stderr
  bool m_echo = true;
};

}  // namespace engine
