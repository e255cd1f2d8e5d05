/*
 * Runs a controller's state machine and drives the Animation on the same object. Parameters of
 * every kind live as floats in m_values, at the same indices as the machine's parameter list. Each
 * update looks for one transition that holds, and enter then makes its target current and starts
 * the clip; play and crossFade reach enter by state name. A null machine or a negative m_current
 * means there is nothing to run.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {

using Kind = AnimatorController::ParameterKind;

namespace {

const char* kindName(Kind kind) {
  switch (kind) {
    case Kind::Bool: return "bool";
    case Kind::Float: return "float";
    case Kind::Int: return "int";
    case Kind::Trigger: return "trigger";
  }
  return "";
}

}  // namespace

void Animator::describe(ClassBuilder<Animator>& c) {
  c.field("controller", &Animator::controller);
  c.op("Play", &Animator::play);
}

void Animator::onAwake() {
  // Returns before setController, so a machine already set in code is kept.
  if (controller.empty()) return;
  if (auto* library = scene().service<AnimationLibrary>())
    setController(library->controller(controller));
  else
    report("no animation library in this scene: \"" + controller + "\" on \"" + gameObject().name() +
           "\" is not read");
}

void Animator::onEnable() { AnimationSystem::of(scene()).add(*this); }
void Animator::onDisable() { AnimationSystem::of(scene()).remove(*this); }

void Animator::onStart() {
  // The entry state is skipped if play or crossFade has already chosen one.
  if (m_machine && m_current < 0) enter(m_machine->entry, 0.0f);
}

// Drops the current state and all parameter values, as their indices belong to the old machine. No
// state is entered here: that is left to onStart, or to a later play or crossFade.
void Animator::setController(AnimatorControllerPtr machine) {
  m_machine = std::move(machine);
  m_current = -1;
  m_values.clear();
  if (!m_machine) return;
  for (const auto& p : m_machine->parameters) m_values.push_back(p.initial);
}

Animation* Animator::animation() const { return gameObject().getComponent<Animation>(); }

void Animator::report(const std::string& text) const { AnimationSystem::of(scene()).reportOnce(text); }

// The index must be valid for the current machine. The state becomes current even when there is no
// Animation, so currentState still follows the machine.
void Animator::enter(int stateIndex, float fadeSeconds) {
  const AnimatorController::State& next = m_machine->states[std::size_t(stateIndex)];
  const bool changed = stateIndex != m_current;
  m_current = stateIndex;
  Animation* anim = animation();
  if (!anim) return report("animator on \"" + gameObject().name() + "\" has no Animation beside it");
  if (fadeSeconds > 0.0f)
    anim->crossFade(next.clip, fadeSeconds);
  else
    anim->play(next.clip);
  if (AnimationState* s = anim->state(next.clip)) {
    s->speed = next.speed;
    // Rewinds only on an immediate change to another state; with a fade, the position is left to
    // Animation::crossFade.
    if (changed && fadeSeconds <= 0.0f) s->time = 0.0f;
  }
}

void Animator::play(std::string_view stateName) { crossFade(stateName, 0.0f); }

void Animator::crossFade(std::string_view stateName, float seconds) {
  const int index = m_machine ? m_machine->findState(std::string(stateName)) : -1;
  if (index < 0)
    return report("animator on \"" + gameObject().name() + "\" has no state \"" + std::string(stateName) + "\"");
  enter(index, seconds);
}

// The view points into the machine's own string and is valid only while that machine lives.
std::string_view Animator::currentState() const {
  if (!m_machine || m_current < 0) return {};
  return m_machine->states[std::size_t(m_current)].name;
}

// The value is not wrapped: a looping clip of 2 seconds at time 5 gives 2.5. Played forwards, it
// therefore meets an exitTime of 0.9 from 1.8 seconds on, not just near the end of each round.
float Animator::normalizedTime() const {
  if (!m_machine || m_current < 0) return 0.0f;
  Animation* anim = animation();
  if (!anim) return 0.0f;
  for (const auto& s : anim->states())
    if (s->name() == m_machine->states[std::size_t(m_current)].clip)
      return s->enabled() ? s->normalizedTime() : 1.0f;  // a clip that played once has ended
  return 0.0f;
}

// The kind must match too: asking for an int parameter as a float is reported and gives -1, which
// the getters turn into 0 or false.
int Animator::parameterIndex(std::string_view name, Kind kind) const {
  const int index = m_machine ? m_machine->findParameter(std::string(name)) : -1;
  if (index >= 0 && m_machine->parameters[std::size_t(index)].kind == kind) return index;
  report("animator on \"" + gameObject().name() + "\" has no " + kindName(kind) + " parameter \"" +
         std::string(name) + "\"");
  return -1;
}

void Animator::set(std::string_view name, Kind kind, float value) {
  if (const int i = parameterIndex(name, kind); i >= 0) m_values[std::size_t(i)] = value;
}

void Animator::setBool(std::string_view name, bool value) { set(name, Kind::Bool, value ? 1.0f : 0.0f); }
void Animator::setFloat(std::string_view name, float value) { set(name, Kind::Float, value); }
// A float holds every whole number exactly only up to 16777216 in size.
void Animator::setInteger(std::string_view name, int value) { set(name, Kind::Int, float(value)); }
void Animator::setTrigger(std::string_view name) { set(name, Kind::Trigger, 1.0f); }
void Animator::resetTrigger(std::string_view name) { set(name, Kind::Trigger, 0.0f); }

bool Animator::getBool(std::string_view name) const {
  const int i = parameterIndex(name, Kind::Bool);
  return i >= 0 && m_values[std::size_t(i)] != 0.0f;
}

float Animator::getFloat(std::string_view name) const {
  const int i = parameterIndex(name, Kind::Float);
  return i >= 0 ? m_values[std::size_t(i)] : 0.0f;
}

int Animator::getInteger(std::string_view name) const {
  const int i = parameterIndex(name, Kind::Int);
  return i >= 0 ? int(m_values[std::size_t(i)]) : 0;
}

// A negative exitTime means that the play position does not matter. All conditions must hold, and
// an empty list holds.
bool Animator::holds(const AnimatorController::Transition& t) const {
  if (t.exitTime >= 0.0f && normalizedTime() < t.exitTime) return false;
  for (const AnimatorController::Condition& c : t.conditions) {
    const float v = m_values[std::size_t(c.parameter)];
    bool ok = false;
    switch (c.test) {
      case AnimatorController::Test::Greater: ok = v > c.value; break;
      case AnimatorController::Test::Less: ok = v < c.value; break;
      case AnimatorController::Test::Equal: ok = v == c.value; break;
      case AnimatorController::Test::NotEqual: ok = v != c.value; break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::update(float) {
  if (!m_machine || m_current < 0) return;
  // Transitions from any state come first, so that (say) a death interrupts whatever plays.
  for (const bool fromAny : {true, false})
    for (const AnimatorController::Transition& t : m_machine->transitions) {
      // Leaving out the current state keeps an any-state transition from entering its target again
      // every frame while its conditions stay true.
      const bool applies = fromAny ? (t.from < 0 && t.to != m_current) : t.from == m_current;
      if (!applies || !holds(t)) continue;
      // Only the transition that is taken uses up its triggers; a check that fails leaves them set
      // for later frames.
      for (const AnimatorController::Condition& c : t.conditions)
        if (m_machine->parameters[std::size_t(c.parameter)].kind == Kind::Trigger)
          m_values[std::size_t(c.parameter)] = 0.0f;
      // Ends both loops, so within a pass the first match in the machine's order wins.
      return enter(t.to, t.duration);
    }
}

}  // namespace engine
