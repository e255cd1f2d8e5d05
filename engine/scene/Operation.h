#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ObjectHandle.h"
#include "engine/core/Sequence.h"

namespace engine {

class Behaviour;

/// The kinds of value a message can carry; the parameter kinds of message operations.
enum class ArgKind : std::uint8_t { None, Int, Float, Bool, Text, Vector3, Rotation, Object };

/// A message argument. Text is borrowed: it must outlive the send (sends are synchronous).
using MessageArg = std::variant<std::monostate, int, float, bool, std::string_view, glm::vec3, glm::quat, ObjectHandle>;

/// The kind a MessageArg holds (its variant index, by construction).
inline ArgKind kindOf(const MessageArg& arg) { return static_cast<ArgKind>(arg.index()); }
/// "none", "int", "float", "bool", "text", "vector3", "rotation", "object".
const char* kindName(ArgKind kind);

/// 64-bit FNV-1a, usable at compile time so operation names are hashed once.
constexpr std::uint64_t hashName(std::string_view text) {
  std::uint64_t h = 14695981039346656037ull;
  for (char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

/// An operation name with its hash: hashed at compile time for literals, once for run-time texts.
struct OperationName {
  std::string_view text;
  std::uint64_t hash;
  template <std::size_t N>
  consteval OperationName(const char (&name)[N]) : text(name, N - 1), hash(hashName(text)) {}  // NOLINT
  constexpr OperationName(std::string_view name) : text(name), hash(hashName(name)) {}  // NOLINT
  constexpr OperationName(const std::string& name) : OperationName(std::string_view(name)) {}  // NOLINT

  /// Same text; the hashes are compared first so that a mismatch costs no string compare.
  constexpr bool matches(std::uint64_t otherHash, std::string_view otherText) const {
    if (otherHash != hash || otherText.size() != text.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
      if (text[i] != otherText[i]) return false;
    return true;
  }
};

/// The parameter kind of a C++ operation parameter type.
template <class P>
constexpr ArgKind argKindOf() {
  using T = std::remove_cvref_t<P>;
  if constexpr (std::is_same_v<T, int>) return ArgKind::Int;
  else if constexpr (std::is_same_v<T, float>) return ArgKind::Float;
  else if constexpr (std::is_same_v<T, bool>) return ArgKind::Bool;
  else if constexpr (std::is_same_v<T, std::string_view> || std::is_same_v<T, std::string>) return ArgKind::Text;
  else if constexpr (std::is_same_v<T, glm::vec3>) return ArgKind::Vector3;
  else if constexpr (std::is_same_v<T, glm::quat>) return ArgKind::Rotation;
  else if constexpr (std::is_same_v<T, ObjectHandle>) return ArgKind::Object;
  else static_assert(sizeof(T) == 0, "message operations take int, float, bool, std::string_view or std::string, glm::vec3, "
                                          "glm::quat or ObjectHandle");
}

/// A message operation of a registered class: a public member function called by name.
struct Operation {
  using Invoke = void (*)(const Operation&, Behaviour&, const MessageArg&);

  std::string name;
  std::uint64_t hash = 0;
  ArgKind parameter = ArgKind::None;
  Invoke invoke = nullptr;
  alignas(std::max_align_t) unsigned char member[2 * sizeof(void*)] = {};  // the member function pointer

  /// Calls the operation on `target` with an argument already of kind `parameter`. A timed
  /// sequence returned by the operation is started on the target.
  void call(Behaviour& target, const MessageArg& arg) const { invoke(*this, target, arg); }
};

namespace detail {

void startReturnedSequence(Behaviour& target, Sequence sequence);

// The dispatcher has converted the argument to the parameter's kind; a std::string parameter
// gets its own copy of the borrowed text.
template <class P>
decltype(auto) argumentAs(const MessageArg& arg) {
  using Param = std::remove_cvref_t<P>;
  if constexpr (std::is_same_v<Param, std::string>)
    return std::string(*std::get_if<std::string_view>(&arg));
  else
    return *std::get_if<Param>(&arg);
}

template <class T, class R, class... P>
void invokeMember(const Operation& op, Behaviour& target, const MessageArg& arg) {
  using Member = R (T::*)(P...);
  Member member;
  std::memcpy(&member, op.member, sizeof(Member));
  T& self = static_cast<T&>(target);
  auto run = [&]() -> R {
    if constexpr (sizeof...(P) == 0) {
      (void)arg;
      return (self.*member)();
    } else {
      return (self.*member)(argumentAs<P>(arg)...);
    }
  };
  if constexpr (std::is_same_v<R, Sequence>)
    startReturnedSequence(target, run());
  else
    run();
}

}  // namespace detail

/// Builds the Operation for `member`, a member function of T returning void or Sequence with no
/// parameter or one of the message kinds.
template <class T, class R, class... P>
Operation makeOperation(std::string_view name, R (T::*member)(P...)) {
  static_assert(sizeof...(P) <= 1, "message operations take at most one parameter");
  static_assert(std::is_same_v<R, void> || std::is_same_v<R, Sequence>, "operations return void or Sequence");
  static_assert(sizeof(member) <= sizeof(Operation::member));
  static_assert(!(std::is_same_v<R, Sequence> && (std::is_same_v<std::remove_cvref_t<P>, std::string_view> || ...)),
                "a timed sequence outlives the send's borrowed text: take the text as std::string");
  Operation op;
  op.name = std::string(name);
  op.hash = hashName(name);
  if constexpr (sizeof...(P) == 1) op.parameter = (argKindOf<P>(), ...);
  op.invoke = &detail::invokeMember<T, R, P...>;
  std::memcpy(op.member, &member, sizeof(member));
  return op;
}

}  // namespace engine
