/*
 * Walks the destination tree and copies poses from source children of the same name.
 */
#include "combat/CopyTransforms.h"

#include "engine/core/GameObject.h"

namespace combat {

void CopyTransformsRecurse(const engine::GameObject& source, engine::GameObject& destination) {
  // The parent is posed before its children, because moving it later would shift them.
  destination.transform().setPosition(source.transform().position());
  destination.transform().setRotation(source.transform().rotation());
  for (engine::GameObject* child : destination.children())
    for (const engine::GameObject* match : source.children())
      if (match->name() == child->name()) {
        CopyTransformsRecurse(*match, *child);
        // Among source children sharing a name, the first one counts.
        break;
      }
}

}  // namespace combat
