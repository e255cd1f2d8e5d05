/*
 * Reads a JSON number as a double first, so its range is checked before narrowing.
 */
#include "engine/scene/JsonNumber.h"

#include <cmath>
#include <limits>

namespace engine {

std::optional<float> floatNumber(const nlohmann::json& j) {
  if (!j.is_number()) return std::nullopt;
  const double v = j.get<double>();
  // Negated so that NaN is refused too.
  if (!(std::abs(v) <= static_cast<double>(std::numeric_limits<float>::max()))) return std::nullopt;
  return static_cast<float>(v);
}

}  // namespace engine
