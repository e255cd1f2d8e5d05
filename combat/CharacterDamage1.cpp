/*
 * Copies the dying body's pose onto its replacement, part by part.
 */
#include "combat/CharacterDamage1.h"

#include "combat/CopyTransforms.h"

namespace combat {

void CharacterDamage1::poseReplacement(engine::GameObject& replacement) {
  CopyTransformsRecurse(gameObject(), replacement);
}

}  // namespace combat
