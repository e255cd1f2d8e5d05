#pragma once

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace race {

/// A keyboard-driven camera operator for recording footage: keys 1 to 3 ease the game's time
/// scale to 0.1, 0.3 or 1; 4 and 5 fly "CameraDyn" along its two camera-flight clips and 6 stops
/// it; 7 to 9 follow an opponent (look-at on, mouse-look off, focus on it); 0 looks freely again;
/// [ and ] switch the depth of field off and on. Only for recording scenes: while it is in a
/// scene, the time scale follows its keys and nothing else; when it goes (the scene is left or
/// the operator switched off), the game runs at full speed again.
class Video_Operator : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Video_Operator>& c);

  std::string anim1, anim2, anim3;           ///< camera-flight clips of "CameraDyn"
  engine::ObjectHandle AnimCamObj;           ///< "CameraDyn"
  engine::ObjectHandle Target1, Target2, Target3;  ///< "Drone_Bot_3", "Drone_Bot_4", "Drone_Bot_6"
  glm::quat tempTrans{1.0f, 0.0f, 0.0f, 0.0f};    ///< the operator's local rotation at start
  engine::ObjectHandle parentObj;            ///< the rig's parent
  engine::ObjectHandle DepthField;           ///< the object with the depth of field ("CameraDyn")
  float ptimescale = 1.0f;                   ///< time scale aimed for
  float pscale = 1.0f;                       ///< time scale now

protected:
  void onStart() override;
  void onFrame() override;
  void onDisable() override;

private:
  void follow(const engine::ObjectHandle& target);
  void lookFreely();
  void setLook(bool lookAt, const engine::GameObject* target);
  void setDepthOfField(bool on);
};

}  // namespace race
