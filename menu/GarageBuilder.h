#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {
class GameObject;
}

namespace menu {

/// Builds the 3D garage when its scene starts: the workshop (floor, walls, bench, shelves) and on
/// the bench a drone with a model of every part, named as the main menu's references are
/// (Obj_Frame_01, Obj_Motor_4_700, ...), and the camera targets of the garage's panels.
class GarageBuilder : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<GarageBuilder>& c);

  /// Height of the drone on its bench, metres.
  float benchHeight = 0.9f;

protected:
  void onAwake() override;

private:
  void buildWorkshop(engine::GameObject& root);
  void buildDrone(engine::GameObject& root);
  void buildTargets(engine::GameObject& root);
};

/// Turns its object about its own up axis by −rotateSpeed degrees every frame (per frame, not per
/// second): propellers and turntables of the menus.
class rotate_menu_obj : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<rotate_menu_obj>& c);
  float rotateSpeed = 1.0f;

protected:
  void onFrame() override;
};

}  // namespace menu
