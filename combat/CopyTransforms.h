#pragma once

namespace engine {
class GameObject;
}

namespace combat {

/// Poses `destination` like `source`: world position and rotation copied, then the same for each
/// child of the destination that has a child of the same name in the source, down the trees. A
/// ragdoll made to replace a body starts in the body's pose this way.
void CopyTransformsRecurse(const engine::GameObject& source, engine::GameObject& destination);

}  // namespace combat
