#pragma once

#include <string_view>

namespace engine {

/// The name of class T as declared, without its namespaces ("drone::look_at" gives "look_at").
/// Read from the compiler's signature of this function, so the name a scene file uses is the
/// class's own and can't drift from it by a typo in a list.
template <class T>
constexpr std::string_view className() {
  constexpr std::string_view signature = __PRETTY_FUNCTION__;  // "... [with T = ns::Name; ...]"
  constexpr std::size_t start = signature.find("T = ") + 4;
  constexpr std::string_view qualified = signature.substr(start, signature.find_first_of(";]", start) - start);
  return qualified.substr(qualified.rfind(':') + 1);
}

}  // namespace engine
