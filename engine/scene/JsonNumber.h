#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

/// `j` as a whole number of type T, or nullopt when it is no whole number or lies outside T's
/// range (a value past the range is refused, never wrapped).
template <std::integral T>
std::optional<T> wholeNumber(const nlohmann::json& j) {
  // Unsigned first: read as a signed 64-bit number, 2^64 - 1 would pass as -1.
  if (j.is_number_unsigned()) {
    const auto v = j.get<std::uint64_t>();
    if (std::in_range<T>(v)) return static_cast<T>(v);
  } else if (j.is_number_integer()) {
    const auto v = j.get<std::int64_t>();
    if (std::in_range<T>(v)) return static_cast<T>(v);
  }
  return std::nullopt;
}

/// `j` as a float, or nullopt for anything but a number a float can hold (larger magnitudes
/// would turn into infinity).
std::optional<float> floatNumber(const nlohmann::json& j);

}  // namespace engine
