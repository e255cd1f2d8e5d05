#pragma once

#include "engine/core/Behaviour.h"
#include <utility>

#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace menu {

/// The menu camera's free look: circles `target` at `distance`, turned by a finger drag or a held
/// mouse button, brought in and out by a pinch or the mouse wheel. Angles in degrees.
class test_orbit : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<test_orbit>& c) { describeOrbit(c); }

  engine::ObjectHandle target;
  float distance = 10.0f;
  float xSpeed = 250.0f, ySpeed = 120.0f, pinchSpeed = 1.0f;
  float yMinLimit = -20.0f, yMaxLimit = 60.0f;
  float minimumDistance = 5.0f, maximumDistance = 100.0f;
  float cameraSpeed = 1.0f;
  float x = 0.0f, y = 0.0f;  ///< yaw and pitch around the target
  float pTemp = 0.0f;        ///< automatic turn added to the yaw (the touch variant only)
  bool pTempSwitch = true;   ///< direction of the automatic turn

  /// The settings of both variants.
  template <class T>
  static void describeOrbit(engine::ClassBuilder<T>& c) {
    using O = test_orbit;
    c.field("target", static_cast<engine::ObjectHandle T::*>(&O::target));
    for (auto [name, member] : {std::pair{"distance", &O::distance}, {"xSpeed", &O::xSpeed}, {"ySpeed", &O::ySpeed},
                                {"pinchSpeed", &O::pinchSpeed}, {"yMinLimit", &O::yMinLimit},
                                {"yMaxLimit", &O::yMaxLimit}, {"minimumDistance", &O::minimumDistance},
                                {"maximumDistance", &O::maximumDistance}, {"cameraSpeed", &O::cameraSpeed},
                                {"x", &O::x}, {"y", &O::y}, {"pTemp", &O::pTemp}})
      c.field(name, static_cast<float T::*>(member));
    c.field("pTempSwitch", static_cast<bool T::*>(&O::pTempSwitch));
  }

protected:
  void onFrame() override;
  /// Whether this variant follows the mouse (the touch variant turns by itself instead).
  virtual bool followsMouse() const { return true; }

private:
  glm::vec2 m_pressPosition{0.0f};
  float m_fingerDistance = 0.0f;
};

/// The touch-only orbit camera: no mouse, and a slow automatic turn that a tap reverses.
class test_orbit_touch : public test_orbit {
public:
  static void describe(engine::ClassBuilder<test_orbit_touch>& c) { describeOrbit(c); }

protected:
  void onFrame() override;
  bool followsMouse() const override { return false; }
};

/// Glides the camera to a panel's target transform, position and angles (operation ChangeTarget).
class SmoothFollow_menu : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<SmoothFollow_menu>& c);

  engine::ObjectHandle target;
  float heightDamping = 2.0f, rotationDamping = 3.0f;
  void ChangeTarget(engine::ObjectHandle next) { target = next; }

protected:
  void onFrame() override;
};

/// Turns the camera towards `target`, smoothly unless `smooth` is off (operation ChangeTarget).
class SmoothLookAt_menu : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<SmoothLookAt_menu>& c);

  engine::ObjectHandle target;
  float damping = 6.0f;
  bool smooth = true;
  void ChangeTarget(engine::ObjectHandle next) { target = next; }

protected:
  void onFrame() override;
};

}  // namespace menu
