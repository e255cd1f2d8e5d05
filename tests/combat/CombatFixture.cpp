#include "tests/combat/CombatFixture.h"

#include "combat/Classes.h"
#include "engine/audio/AudioClasses.h"
#include "engine/physics/PhysicsClasses.h"
#include "engine/render/RenderClasses.h"

namespace combat_test {

void MessageLog::describe(engine::ClassBuilder<MessageLog>& c) {
  c.op("ApplyDamage", &MessageLog::ApplyDamage).op("GetHit", &MessageLog::GetHit).op("Fire", &MessageLog::Fire);
  c.op("AplyScoreName", &MessageLog::AplyScoreName).op("AplyGuiScore", &MessageLog::AplyGuiScore);
}

float MessageLog::total(const std::string& message) const {
  float sum = 0.0f;
  // An exact name match, so a message never heard totals 0.
  for (const auto& [name, value] : heard)
    if (name == message) sum += value;
  return sum;
}

const engine::BehaviourRegistry& registry() {
  // Built by the first call and kept for the rest of the run, since both scenes of every test are
  // given its address.
  static const engine::BehaviourRegistry made = [] {
    engine::BehaviourRegistry r;
    engine::registerPhysicsClasses(r);
    engine::registerRenderClasses(r);
    engine::registerAudioClasses(r);
    combat::registerClasses(r);
    r.add<MessageLog>("MessageLog");
    return r;
  }();
  return made;
}

CombatTest::CombatTest() {
  log.setEcho(false);
  scene.setCatalog(&registry());
  templates.setCatalog(&registry());
}

void CombatTest::steps(int count) {
  // Advances the live scene only; the templates are never stepped.
  for (int i = 0; i < count; ++i) scene.step(kStep);
}

engine::GameObject& CombatTest::box(const std::string& name, glm::vec3 position, glm::vec3 size, bool dynamic) {
  engine::GameObject& o = scene.createObject(name);
  o.transform().setPosition(position);
  o.addComponent<engine::BoxCollider>().setSize(size);
  if (dynamic) o.addComponent<engine::Rigidbody>().useGravity = false;
  return o;
}

engine::Prefab CombatTest::prefab(const std::string& name) {
  engine::Prefab p;
  // The prefab keeps just a handle, so its template has to stay in the template scene while the
  // prefab is used.
  p.root = templates.createObject(name).handle();
  return p;
}

}  // namespace combat_test
