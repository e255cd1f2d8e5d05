/*
 * Keeps the non-template side of message operations here: kind names for error texts, and the
 * start of a returned sequence, which needs the full Behaviour type that the header only declares.
 */
#include "engine/scene/Operation.h"

#include "engine/core/Behaviour.h"

namespace engine {

const char* kindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None: return "none";
    case ArgKind::Int: return "int";
    case ArgKind::Float: return "float";
    case ArgKind::Bool: return "bool";
    case ArgKind::Text: return "text";
    case ArgKind::Vector3: return "vector3";
    case ArgKind::Rotation: return "rotation";
    case ArgKind::Object: return "object";
  }
  return "unknown";
}

namespace detail {

void startReturnedSequence(Behaviour& target, Sequence sequence) { target.startSequence(std::move(sequence)); }

}  // namespace detail
}  // namespace engine
