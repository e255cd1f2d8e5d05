#include "foundation/SceneMessages.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/scene/ClassInfo.h"
#include "foundation/MessageFaults.h"
#include "foundation/MessageRoutes.h"

namespace foundation {
namespace {

using engine::ArgKind;
using engine::MessageArg;

MessageArg emptyValue(ArgKind kind) {
  switch (kind) {
    case ArgKind::None: return std::monostate{};
    case ArgKind::Int: return 0;
    case ArgKind::Float: return 0.0f;
    case ArgKind::Bool: return false;
    case ArgKind::Text: return std::string_view{};
    case ArgKind::Vector3: return glm::vec3(0.0f);
    // glm's quaternion constructor takes w first, so this is the identity rotation, not a zero
    // quaternion.
    case ArgKind::Rotation: return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    case ArgKind::Object: return engine::ObjectHandle{};
  }
  return std::monostate{};
}

// Casting NaN or a float outside the int range is undefined in C++, so those cases are settled
// before the cast. 2.9 gives 2 and -2.9 gives -2.
int truncateToInt(float v) {
  if (std::isnan(v)) return 0;
  // With a 32-bit int the maximum rounds up to 2147483648 as a float, which already overflows, so
  // equality must be caught too.
  if (v >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (v <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

// The state of one send, shared by every step of its walk. `arg` is a reference, so the caller's
// argument must outlive the send.
struct Delivery {
  engine::OperationName name;
  const MessageArg& arg;
  ArgKind kind;
  // Receivers of one send are mostly of a few classes: remember the last class's answer.
  const engine::ClassInfo* lastClass = nullptr;
  const engine::Operation* lastOperation = nullptr;
  int called = 0;
  bool foundByName = false;

  // A miss is remembered like a hit: five behaviours in a row of a class without the operation
  // cost one lookup. `info` must not be null, which deliverToObject() checks first.
  const engine::Operation* operationOf(const engine::ClassInfo* info) {
    if (info != lastClass) {
      lastClass = info;
      lastOperation = info->findOperation(name);
    }
    return lastOperation;
  }
};

// Kept out of line so the common path below stays small.
[[gnu::noinline]] void deliverConverted(engine::GameObject& object, engine::Behaviour& b, const engine::ClassInfo& info,
                                        const engine::Operation& op, Delivery& d) {
  // Converted anew for each receiver, since classes may declare different parameters for the same
  // name; `d.arg` stays as sent.
  MessageArg converted;
  if (convertArgument(d.arg, op.parameter, converted)) {
    op.call(b, converted);
    ++d.called;
    return;
  }
  ++MessageFaults::of(object.scene()).errorsByName[std::string(d.name.text)];
  object.scene().log().error("message \"" + std::string(d.name.text) + "\" with a " + engine::kindName(d.kind) +
                             " argument does not fit " + info.name + "." + op.name + "(" +
                             engine::kindName(op.parameter) + ") on \"" + object.name() + "\"");
}

inline void deliverToObject(engine::GameObject& object, Delivery& d) {
  // Index loop: an operation may add behaviours to this object.
  const auto& components = object.components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    // A receiver may deactivate this object (or an ancestor): from then on it receives nothing.
    if (!object.activeInHierarchy()) return;
    engine::Behaviour& b = *components[i];
    const engine::ClassInfo* info = b.classInfo();
    if (!info) continue;
    const engine::Operation* op = d.operationOf(info);
    if (!op) continue;
    // Set before the kinds are compared, so an operation whose parameter does not fit still counts
    // as found and send() adds no second error about a missing receiver.
    d.foundByName = true;
    if (d.kind == op->parameter) {
      op->call(b, d.arg);
      ++d.called;
    } else {
      deliverConverted(object, b, *info, *op, d);
    }
  }
}

void walkTree(engine::GameObject& object, Delivery& d) {
  if (!object.activeInHierarchy()) return;
  deliverToObject(object, d);
  // The children are visited after the object's own operations have run, and by index, so that no
  // iterator is held while an operation adds more.
  const auto& children = object.children();
  for (std::size_t i = 0; i < children.size(); ++i) walkTree(*children[i], d);
}

// Lists receivers in the order walkTree() would reach them but calls none of them, so the tree
// stays still and plain iterators will do.
void collectRoute(engine::GameObject& object, const engine::OperationName& name, MessageRoute& route) {
  if (!object.activeInHierarchy()) return;
  for (const auto& component : object.components()) {
    const engine::ClassInfo* info = component->classInfo();
    if (!info) continue;
    if (const engine::Operation* op = info->findOperation(name)) {
      route.receivers.push_back({component.get(), op});
      route.foundByName = true;
    }
  }
  for (engine::GameObject* child : object.children()) collectRoute(*child, name, route);
}

void broadcast(engine::GameObject& target, Delivery& d) {
  engine::Scene& scene = target.scene();
  MessageRoutes& routes = scene.extension<MessageRoutes>();
  MessageRoute& route = routes.slot(target.id(), d.name);
  const std::uint64_t version = scene.structureVersion();
  const bool fresh = route.version == version && d.name.matches(route.nameHash, route.name);
  if (!fresh) {
    if (route.inUse > 0) {
      // A receiver broadcasts the same message again after changing the tree: walk it live.
      walkTree(target, d);
      return;
    }
    routes.trim();
    MessageRoute& rebuilt = routes.slot(target.id(), d.name);
    rebuilt.version = version;
    rebuilt.name = std::string(d.name.text);
    rebuilt.nameHash = d.name.hash;
    rebuilt.receivers.clear();
    rebuilt.foundByName = false;
    collectRoute(target, d.name, rebuilt);
    broadcast(target, d);
    return;
  }
  ++route.inUse;
  d.foundByName = route.foundByName;
  int called = 0;  // counted here, where the calls cannot change it
  for (const MessageRoute::Receiver& r : route.receivers) {
    // Receivers may reshape the tree while the message goes round; then every later receiver
    // is checked to still be active (destruction waits for the frame's end, so none is gone).
    if (scene.structureVersion() != version && !r.behaviour->gameObject().activeInHierarchy()) continue;
    if (d.kind == r.operation->parameter) {
      r.operation->call(*r.behaviour, d.arg);
      ++called;
    } else {
      deliverConverted(r.behaviour->gameObject(), *r.behaviour, *r.behaviour->classInfo(), *r.operation, d);
    }
  }
  d.called += called;
  --route.inUse;
}

}  // namespace

// The order of the checks matters: equal kinds come first, then an operation without a parameter
// accepts whatever was sent, then a message without an argument gets the empty value. `out` is
// left untouched when the result is false.
bool convertArgument(const MessageArg& arg, ArgKind parameter, MessageArg& out) {
  const ArgKind kind = engine::kindOf(arg);
  if (kind == parameter) {
    out = arg;
    return true;
  }
  if (parameter == ArgKind::None) {
    out = std::monostate{};
    return true;
  }
  if (kind == ArgKind::None) {
    out = emptyValue(parameter);
    return true;
  }
  // Only int, float and bool convert into one another. A float of -0.5 becomes 0 as an int but
  // true as a bool, because the bool case tests the float itself.
  switch (parameter) {
    case ArgKind::Float:
      if (kind == ArgKind::Int) out = static_cast<float>(std::get<int>(arg));
      else if (kind == ArgKind::Bool) out = std::get<bool>(arg) ? 1.0f : 0.0f;
      else return false;
      return true;
    case ArgKind::Int:
      if (kind == ArgKind::Float) out = truncateToInt(std::get<float>(arg));
      else if (kind == ArgKind::Bool) out = std::get<bool>(arg) ? 1 : 0;
      else return false;
      return true;
    case ArgKind::Bool:
      if (kind == ArgKind::Int) out = std::get<int>(arg) != 0;
      else if (kind == ArgKind::Float) out = std::get<float>(arg) != 0.0f;
      else return false;
      return true;
    default:
      return false;
  }
}

int send(engine::GameObject& target, engine::OperationName name, const MessageArg& arg, Scope scope,
         Receiver receiver) {
  Delivery d{name, arg, engine::kindOf(arg)};
  switch (scope) {
    case Scope::Object:
      deliverToObject(target, d);
      break;
    case Scope::Broadcast:
      broadcast(target, d);
      break;
    case Scope::Upwards:
      // Each object is checked again on delivery: an earlier receiver may have deactivated it.
      if (target.activeInHierarchy())
        for (engine::GameObject* o = &target; o; o = o->parent()) deliverToObject(*o, d);
      break;
  }
  // Tests what was found, not what was called. An inactive target ends up here as well, since its
  // behaviours are not looked at.
  if (receiver == Receiver::Required && !d.foundByName) {
    ++MessageFaults::of(target.scene()).errorsByName[std::string(name.text)];
    target.scene().log().error("message \"" + std::string(name.text) + "\" sent to \"" + target.name() +
                               "\" has no receiver");
  }
  return d.called;
}

int sendTo(engine::Scene& scene, std::string_view targetName, engine::OperationName name, const MessageArg& arg,
           Scope scope, Receiver receiver) {
  engine::GameObject* target = scene.find(targetName);
  // A result of 0 can thus mean no target as well as no receiver.
  return target ? send(*target, name, arg, scope, receiver) : 0;
}

}  // namespace foundation
