#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"

namespace engine {

template <class T>
class ClassBuilder;
class Animation;

/// A state machine over the clips of the Animation on its object: states by name, each playing
/// one clip; parameters (bool, float, int, trigger) set by game code; transitions between states
/// taken when their conditions hold, cross-fading the clips. The machine comes from `controller`
/// (a controller file, docs/anim.md) or from setController.
///
/// The AnimationSystem updates every enabled Animator once a frame, just before the Animations
/// sample. A state or parameter name the controller does not have is reported once per scene.
class Animator : public Behaviour {
public:
  static void describe(ClassBuilder<Animator>& c);

  /// A controller file of the content folder, read on awake; empty: set in code.
  std::string controller;

  void setController(AnimatorControllerPtr machine);

  /// Goes to the state at once (message operation "Play"); a state that is not the current one
  /// starts from its beginning.
  void play(std::string_view stateName);
  /// Goes to the state, cross-fading its clip in over `seconds` of game time.
  void crossFade(std::string_view stateName, float seconds);
  /// The current state's name; empty without a controller.
  std::string_view currentState() const;
  bool isState(std::string_view stateName) const { return currentState() == stateName; }
  /// Play position of the current state's clip as a fraction of its length; 1 once a clip that
  /// plays once has ended.
  float normalizedTime() const;

  void setBool(std::string_view name, bool value);
  void setFloat(std::string_view name, float value);
  void setInteger(std::string_view name, int value);
  /// Sets a trigger: it stays set until a transition that tests it is taken (or resetTrigger).
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool getBool(std::string_view name) const;
  float getFloat(std::string_view name) const;
  int getInteger(std::string_view name) const;

  /// Takes at most one transition whose conditions hold. The AnimationSystem calls it.
  void update(float seconds);

protected:
  void onAwake() override;
  void onEnable() override;
  void onStart() override;
  void onDisable() override;

private:
  int parameterIndex(std::string_view name, AnimatorController::ParameterKind kind) const;
  void set(std::string_view name, AnimatorController::ParameterKind kind, float value);
  bool holds(const AnimatorController::Transition& transition) const;
  void enter(int state, float fadeSeconds);
  void report(const std::string& text) const;
  Animation* animation() const;

  AnimatorControllerPtr m_machine;
  std::vector<float> m_values;  // per parameter
  int m_current = -1;
};

}  // namespace engine
