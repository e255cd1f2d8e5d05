#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// A parsed JSON document, or the reason there is none.
struct JsonDocument {
  nlohmann::json value;
  /// Empty when parsed; otherwise one phrase such as "invalid JSON at line 3, column 7".
  std::string error;

  bool ok() const { return error.empty(); }
};

/// The limits every JSON file of the game is read within. Deeper nesting would run the
/// recursive readers out of stack; larger files are not content but accidents.
inline constexpr int kMaxJsonDepth = 64;
inline constexpr std::size_t kMaxJsonBytes = 16u << 20;

/// Parses `text` and never throws: bad syntax, numbers beyond the range of a double and nesting
/// deeper than kMaxJsonDepth are reported in `error`.
JsonDocument parseJson(std::string_view text);

/// Reads and parses the file at `path`. Anything but a regular file of at most kMaxJsonBytes
/// (a folder, a device, a pipe) is refused without being opened.
JsonDocument readJsonFile(const std::filesystem::path& path);

}  // namespace engine
