#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/Operation.h"

namespace foundation {

/// The receivers a broadcast of one operation name to one target reached, kept per scene until
/// the hierarchy changes (Scene::structureVersion), so repeated broadcasts walk a flat list
/// instead of the tree and look no operation up by name.
struct MessageRoute {
  struct Receiver {
    engine::Behaviour* behaviour;
    const engine::Operation* operation;
  };
  std::uint64_t version = 0;
  std::string name;
  std::uint64_t nameHash = 0;
  std::vector<Receiver> receivers;
  bool foundByName = false;  // some behaviour in scope has the operation
  int inUse = 0;             // sends walking this route right now
};

class MessageRoutes {
public:
  /// The route for (target, name), or nullptr when it must be built; `fresh` tells whether a
  /// returned route still matches the hierarchy.
  MessageRoute& slot(engine::ObjectId target, const engine::OperationName& name);
  /// Forgets every route once there are too many and none is in use.
  void trim();

private:
  struct Key {
    std::uint64_t object;
    std::uint64_t hash;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const { return static_cast<std::size_t>(k.object * 0x9E3779B97F4A7C15ull ^ k.hash); }
  };
  std::unordered_map<Key, MessageRoute, KeyHash> m_routes;
  // The route asked for last: the same broadcast repeated each frame skips the table. Entries of
  // an unordered_map stay put until they are erased, which only trim does.
  Key m_lastKey{};
  MessageRoute* m_last = nullptr;
};

}  // namespace foundation
