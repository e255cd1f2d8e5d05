#include "tests/characters/CharactersFixture.h"

#include "characters/Classes.h"
#include "combat/Classes.h"
#include "engine/anim/AnimClasses.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioClasses.h"
#include "engine/nav/NavClasses.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsClasses.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderClasses.h"

namespace characters_test {

void Heard::describe(engine::ClassBuilder<Heard>& c) {
  c.op("GetHit", &Heard::GetHit).op("ApplyDamage", &Heard::ApplyDamage).op("ChangeTarget", &Heard::ChangeTarget);
  c.op("Zomb_Count_Update", &Heard::Zomb_Count_Update).op("Zomb_Count_Kill_Update", &Heard::Zomb_Count_Kill_Update);
  c.op("Detonate", &Heard::Detonate).op("AplyScoreName", &Heard::AplyScoreName).op("AplyGuiScore", &Heard::AplyGuiScore);
  c.op("BrokeParts", &Heard::BrokeParts).op("Fire", &Heard::Fire).field("pSpeedReal", &Heard::pSpeedReal);
  c.op("viewZombStartLife", &Heard::viewZombStartLife);
  c.op("viewZombUpdateLife", &Heard::viewZombUpdateLife).op("viewZombKillLife", &Heard::viewZombKillLife);
}

int Heard::count(const std::string& message) const {
  int n = 0;
  for (const auto& entry : log) n += entry.first == message;
  return n;
}

const engine::BehaviourRegistry& registry() {
  static const engine::BehaviourRegistry made = [] {
    engine::BehaviourRegistry r;
    engine::registerPhysicsClasses(r);
    engine::registerAnimClasses(r);
    engine::registerRenderClasses(r);
    engine::registerAudioClasses(r);
    engine::registerNavClasses(r);
    combat::registerClasses(r);
    characters::registerClasses(r);
    r.add<Heard>("Heard");
    r.add<PathLog>("PathLog");
    return r;
  }();
  return made;
}

CharactersTest::CharactersTest() {
  log.setEcho(false);
  scene.setCatalog(&registry());
  templates.setCatalog(&registry());
  scene.provide<engine::AnimationLibrary>(&library);
  box("Ground", {0, -0.5f, 0}, {200, 1, 200});
}

void CharactersTest::steps(int count) {
  for (int i = 0; i < count; ++i) scene.step(kStep);
}

engine::GameObject& CharactersTest::box(const std::string& name, glm::vec3 position, glm::vec3 size, bool dynamic) {
  engine::GameObject& o = scene.createObject(name);
  o.transform().setPosition(position);
  o.addComponent<engine::BoxCollider>().setSize(size);
  if (dynamic) o.addComponent<engine::Rigidbody>().useGravity = false;
  return o;
}

Heard& CharactersTest::listener(const std::string& name, glm::vec3 position, bool dynamic) {
  return box(name, position, glm::vec3(0.5f), dynamic).addComponent<Heard>();
}

characters::ZOMB_AI& CharactersTest::zombie(glm::vec3 position, std::vector<glm::vec3> waypoints) {
  engine::GameObject& z = scene.createObject("Zomby");
  z.transform().setPosition(position);
  auto& volume = z.addComponent<engine::BoxCollider>();
  volume.setSize({0.6f, 1.8f, 0.6f});
  volume.setCenter({0, 0.9f, 0});
  engine::GameObject& bodyObject = scene.createObject("Body", &z);
  auto& animation = bodyObject.addComponent<engine::Animation>();
  animation.addClip("anim/zombie.json#damage", "damage");
  animation.addClip("anim/zombie.json#croach", "croach");
  for (const char* side : {"Left", "Right"}) {
    engine::GameObject& feeler = scene.createObject(std::string("Ray_") + side, &z);
    feeler.transform().setLocalPosition({side[0] == 'L' ? -0.6f : 0.6f, 1.0f, 1.5f});
  }

  auto& ai = z.addComponent<characters::ZOMB_AI>();
  ai.obj_Animate = bodyObject.handle();
  ai.Point_Ray_Left_obj = z.findChild("Ray_Left")->handle();
  ai.Point_Ray_Right_obj = z.findChild("Ray_Right")->handle();
  const std::pair<std::string*, const char*> clips[] = {
      {&ai.idleAnimation, "idle"},         {&ai.walkAnimation, "walk"},         {&ai.runAnimation, "run"},
      {&ai.hitAnimation, "hit"},           {&ai.attackAnimation, "attack"},     {&ai.destroyAnimation, "destroy"},
      {&ai.destroyAnimation2, "destroy2"}, {&ai.destroyAnimation3, "destroy3"}, {&ai.startAnimation, "start"},
      {&ai.undergoundAnimation, "undergound"}};
  for (const auto& [field, name] : clips) *field = std::string("anim/zombie.json#") + name;
  ai.ifNotPatroll = waypoints.empty();
  engine::ObjectHandle* points[] = {&ai.target1, &ai.target2, &ai.target3, &ai.target4};
  for (std::size_t i = 0; i < waypoints.size() && i < 4; ++i) {
    engine::GameObject& p = scene.createObject("Waypoint_" + std::to_string(i + 1));
    p.transform().setPosition(waypoints[i]);
    *points[i] = p.handle();
  }
  return ai;
}

engine::GameObject& CharactersTest::make(const std::string& file, glm::vec3 position) {
  const engine::GameObject* original = files.prefab(file);
  EXPECT_NE(original, nullptr) << file;
  return scene.instantiate(*original, position, glm::quat(1, 0, 0, 0));
}

engine::Prefab CharactersTest::prefab(const std::string& name) {
  engine::Prefab p;
  p.root = templates.createObject(name).handle();
  return p;
}

}  // namespace characters_test
