#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace world {

/// The parts of a car built in code, for the driving behaviours to move.
struct CarParts {
  engine::ObjectHandle body;  ///< "Mobile_Car": mesh, colliders (a solid box, a trigger round it), kinematic body
  engine::ObjectHandle wheelVector;
  engine::ObjectHandle mountFL, mountFR, mountRL, mountRR;  ///< wheel mounts, axle along their x; the front ones steer
  engine::ObjectHandle wheelFL, wheelFR, wheelRL, wheelRR;  ///< the wheels' meshes, axle along their y
  engine::ObjectHandle brakeLights, indicatorLeft, indicatorRight, exhaust;
  engine::ObjectHandle rayStart, rayFinish;            ///< the obstacle probe line ahead
  float probeHalfWidth = 0.0f;                          ///< half the width the probe covers, metres
};

/// How a car of one kind is shaped, metres.
struct CarShape {
  glm::vec3 body;       ///< lower body: width, height, length
  glm::vec3 cabin;      ///< cabin on top of it
  float cabinShift;     ///< cabin's offset along the car (+ forward)
  float wheelRadius;
};

/// A low-poly car of `kind` (0 saloon, 1 van, 2 hatchback; others wrap) and body colour built
/// under `root`, facing its +Z, standing on its origin.
CarParts buildCar(engine::GameObject& root, int kind, const glm::vec4& color);

/// Builds its object's car when it wakes, and hands the parts to a CAR_AI or CityCarAI on the
/// same object (so a car in a scene file is its corner points or path and a kind and colour).
class CarModel : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<CarModel>& c);

  int kind = 0;
  glm::vec4 color{0.7f, 0.1f, 0.1f, 1.0f};

protected:
  void onAwake() override;
};

}  // namespace world
