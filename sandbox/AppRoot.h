#pragma once

#include "engine/scene/BehaviourRegistry.h"
#include "sandbox/TransformObject.h"

namespace sandbox {

/// The touch model viewer: finds "Corpus_Model_Spyda" when the scene starts and lets its
/// TransformObject move it every frame with the touches, seen from the main camera.
class AppRoot : public engine::Behaviour {
public:
  /// The viewer with its default speeds and distances.
  TransformObject viewer;

protected:
  void onStart() override;
  void onFrame() override;
};

}  // namespace sandbox
