#include "race/GateGroups.h"

#include "engine/core/GameObject.h"
#include "foundation/SceneMessages.h"

namespace race {

using foundation::Receiver;
using foundation::Scope;

void hideOtherGateGroups(const engine::ObjectHandle& all, int keep) {
  const engine::GameObject* parent = all.get();
  if (!parent) return;
  const auto groups = parent->children();
  for (std::size_t i = 0; i < groups.size(); ++i)
    if (static_cast<int>(i) != keep) foundation::send(*groups[i], "Check_Hide", {}, Scope::Broadcast, Receiver::Optional);
}

void standByGateGroups(const engine::ObjectHandle& all) {
  const engine::GameObject* parent = all.get();
  if (!parent) return;
  const auto groups = parent->children();
  for (engine::GameObject* group : groups) foundation::send(*group, "SetActiveLevel", {}, Scope::Broadcast, Receiver::Optional);
}

}  // namespace race
