#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// Parses `text` if it is JSON of the plain form that content files have: ASCII throughout,
/// strings without \u escapes, numbers that fit their type, no byte order mark and nesting of
/// at most `maxDepth` levels. The document is the very one nlohmann::json::parse makes of the
/// text (the same types, the same bits of every number, the last of repeated keys), in a
/// fraction of its work. Any other text, valid or not, gives nullopt and is left to the full
/// parser, which also words every fault.
std::optional<nlohmann::json> parsePlainJson(std::string_view text, int maxDepth);

}  // namespace engine
