#include "tests/world/TrafficFixture.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsClasses.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderClasses.h"
#include "engine/audio/AudioClasses.h"
#include "engine/nav/NavClasses.h"
#include "world/CarModel.h"
#include "world/Classes.h"

namespace world_test {

namespace {
const engine::BehaviourRegistry& registry() {
  static const engine::BehaviourRegistry made = [] {
    engine::BehaviourRegistry r;
    engine::registerPhysicsClasses(r);
    engine::registerRenderClasses(r);
    engine::registerAudioClasses(r);
    engine::registerNavClasses(r);
    world::registerClasses(r);
    r.add<Hurt>("Hurt");
    r.add<DroneFields>("DroneFields");
    return r;
  }();
  return made;
}
}  // namespace

TrafficTest::TrafficTest() {
  log.setEcho(false);
  scene.setCatalog(&registry());
  box("Ground", {0, -0.5f, 0}, {400, 1, 400});
}

void TrafficTest::steps(int count) {
  for (int i = 0; i < count; ++i) scene.step(kStep);
}

engine::GameObject& TrafficTest::box(const std::string& name, glm::vec3 position, glm::vec3 size) {
  engine::GameObject& o = point(name, position);
  o.addComponent<engine::BoxCollider>().setSize(size);
  return o;
}

engine::GameObject& TrafficTest::point(const std::string& name, glm::vec3 position) {
  engine::GameObject& o = scene.createObject(name);
  o.transform().setPosition(position);
  return o;
}

world::CAR_AI& TrafficTest::car(glm::vec3 position) {
  engine::GameObject& c = point("Car", position);
  auto& ai = c.addComponent<world::CAR_AI>();
  ai.target1 = point("Corner_1", {0, 0, 100}).handle();
  ai.target2 = point("Corner_2", {100, 0, 100}).handle();
  ai.target3 = point("Corner_3", {100, 0, -100}).handle();
  ai.target4 = point("Corner_4", {0, 0, -100}).handle();
  c.addComponent<world::CarModel>();
  return ai;
}

world::svetofor_object& TrafficTest::crossing(int pause) {
  engine::GameObject& root = scene.createObject("Svetofor_Object");
  for (int i = 0; i < 8; ++i) scene.createObject("Lamp_" + std::to_string(i), &root).addComponent<engine::MeshRenderer>();
  auto& light = root.addComponent<world::svetofor_object>();
  light.pPauseColors = pause;
  engine::ObjectHandle* lamps[] = {&light.ObjSvetofor,          &light.ObjSvetofor2,         &light.ObjSvetoforRev,
                                   &light.ObjSvetoforRev2,      &light.ObjSvetofor_Pesh,     &light.ObjSvetofor_Pesh2,
                                   &light.ObjSvetofor_Pesh_Rev, &light.ObjSvetofor_Pesh_Rev2};
  for (std::size_t i = 0; i < 8; ++i) *lamps[i] = root.children()[i]->handle();
  light.obj_Svetofor_Block = box("Block", {0, 1, 10}, {14, 2, 0.5f}).handle();
  light.obj_Svetofor_Block_Rev = box("Block_Rev", {10, 1, 0}, {0.5f, 2, 14}).handle();
  return light;
}

Hurt& TrafficTest::zombie(glm::vec3 position) {
  engine::GameObject& z = point("Zomby", position);
  auto& capsule = z.addComponent<engine::CapsuleCollider>();
  capsule.setCenter({0, 0.9f, 0});
  return z.addComponent<Hurt>();
}

}  // namespace world_test
