#include "apps/propstorm/scenario/StateHash.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/nav/ContentHash.h"
#include "engine/physics/Rigidbody.h"

namespace propstorm {
namespace {

constexpr std::uint64_t kFnvStart = 14695981039346656037ull;

template <class T>
void add(std::uint64_t& hash, const T& value) {
  hash = engine::contentHash(&value, sizeof value, hash);
}

void addObject(std::uint64_t& hash, const engine::GameObject& object) {
  hash = engine::contentHash(object.name().data(), object.name().size(), hash);
  add(hash, object.activeSelf());
  add(hash, object.transform().position());
  add(hash, object.transform().rotation());
  if (const engine::Rigidbody* body = object.getComponent<engine::Rigidbody>()) {
    add(hash, body->velocity());
    add(hash, body->angularVelocity());
  }
  for (const engine::GameObject* child : object.children()) addObject(hash, *child);
}

}  // namespace

std::uint64_t stateHash(engine::Scene& scene) {
  std::uint64_t hash = kFnvStart;
  add(hash, scene.clock().physicsStepCount());
  add(hash, scene.clock().timeScale());
  add(hash, scene.random().state());
  for (const engine::GameObject* root : scene.roots()) addObject(hash, *root);
  return hash;
}

StateHashChain::StateHashChain(engine::Scene& scene) : m_scene(scene), m_chain(kFnvStart) { scene.addSystem(this); }

StateHashChain::~StateHashChain() { m_scene.removeSystem(this); }

void StateHashChain::physicsStep() {
  const std::uint64_t now = stateHash(m_scene);
  add(m_chain, now);
}

std::string StateHashChain::text() const {
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(m_chain));
  return digits;
}

}  // namespace propstorm
