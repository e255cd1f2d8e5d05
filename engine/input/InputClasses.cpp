#include "engine/input/InputClasses.h"

#include "engine/input/CameraLook.h"
#include "engine/input/Thumbstick.h"

namespace engine {

void registerInputClasses(BehaviourRegistry& registry) {
  registry.add<Thumbstick>("Thumbstick");
  registry.add<SmoothLookAt>("SmoothLookAt");
  registry.add<MouseLook>("MouseLook");
}

}  // namespace engine
