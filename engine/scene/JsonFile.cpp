#include "engine/scene/JsonFile.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/scene/PlainJson.h"

namespace engine {
namespace {

// The line and column of byte `offset` of `text`, counted from 1.
std::string lineAndColumn(std::string_view text, std::size_t offset) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The offset of the first bracket that opens nesting level kMaxJsonDepth + 1, or npos. Checked
// before parsing so that no reader ever walks a document that deep.
std::size_t tooDeepAt(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string_view::npos;
}

}  // namespace

JsonDocument parseJson(std::string_view text) {
  // Content files are nearly all of the plain form, which a much lighter reader takes; the rest
  // and every fault are the full parser's.
  if (std::optional<nlohmann::json> plain = parsePlainJson(text, kMaxJsonDepth)) return {std::move(*plain), ""};
  if (const std::size_t deep = tooDeepAt(text); deep != std::string_view::npos)
    return {nullptr, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels at " + lineAndColumn(text, deep)};
  try {
    return {nlohmann::json::parse(text), ""};
  } catch (const nlohmann::json::parse_error& e) {
    // e.byte counts from 1 and points just past the faulty character.
    return {nullptr, "invalid JSON at " + lineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0)};
  } catch (const nlohmann::json::exception& e) {
    // Numbers beyond a double's range arrive here as out_of_range; keep the library's phrase
    // without its "[json.exception...]" prefix.
    const std::string what = e.what();
    const std::size_t close = what.find("] ");
    return {nullptr, "invalid JSON: " + (close == std::string::npos ? what : what.substr(close + 2))};
  }
}

JsonDocument readJsonFile(const std::filesystem::path& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) return {nullptr, "cannot read the file"};
  if (!std::filesystem::is_regular_file(status)) return {nullptr, "not a regular file"};
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return {nullptr, "cannot read the file"};
  if (size > kMaxJsonBytes)
    return {nullptr, "the file is larger than " + std::to_string(kMaxJsonBytes >> 20) + " MiB"};
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  if (!(in && buffer << in.rdbuf()) && size > 0) return {nullptr, "cannot read the file"};
  return parseJson(buffer.str());
}

}  // namespace engine
