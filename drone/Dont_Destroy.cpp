/*
 * On waking, asks the scene to keep this object across loads.
 */
#include "drone/Dont_Destroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace drone {

void Dont_Destroy::onAwake() { scene().keepAcrossLoads(gameObject()); }

}  // namespace drone
