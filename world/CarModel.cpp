#include "world/CarModel.h"

#include <memory>
#include <string>

#include "engine/core/Euler.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "world/CAR_AI.h"
#include "world/CityCarAI.h"
#include "world/car_collision_event.h"

namespace world {

namespace {

constexpr CarShape kShapes[] = {
    {{1.8f, 0.7f, 4.4f}, {1.6f, 0.6f, 2.2f}, -0.2f, 0.34f},  // saloon
    {{2.0f, 1.0f, 4.8f}, {1.9f, 0.9f, 3.4f}, -0.6f, 0.38f},  // van
    {{1.7f, 0.7f, 3.7f}, {1.55f, 0.65f, 2.0f}, -0.45f, 0.32f},  // hatchback
};
constexpr glm::vec4 kGlass{0.16f, 0.2f, 0.26f, 1.0f};
constexpr glm::vec4 kTyre{0.08f, 0.08f, 0.09f, 1.0f};
constexpr glm::vec4 kBrake{0.95f, 0.08f, 0.06f, 1.0f};
constexpr glm::vec4 kIndicator{1.0f, 0.6f, 0.05f, 1.0f};
constexpr glm::vec4 kSmoke{0.45f, 0.45f, 0.48f, 1.0f};

engine::GameObject& part(engine::GameObject& parent, const std::string& name, glm::vec3 at,
                         std::shared_ptr<const engine::Mesh> mesh = nullptr) {
  engine::GameObject& o = parent.scene().createObject(name, &parent);
  o.transform().setLocalPosition(at);
  if (mesh) {
    o.addComponent<engine::MeshFilter>().mesh = std::move(mesh);
    o.addComponent<engine::MeshRenderer>();
  }
  return o;
}

std::shared_ptr<const engine::Mesh> box(glm::vec3 size, glm::vec4 color) {
  return std::make_shared<const engine::Mesh>(engine::boxMesh(size, color));
}

// Two lamps of one kind, mirrored across the car, as children of one switchable object.
engine::GameObject& lampPair(engine::GameObject& body, const std::string& name, glm::vec3 at, glm::vec4 color,
                             bool bothSides) {
  engine::GameObject& group = part(body, name, {0, 0, 0});
  const auto mesh = box({0.32f, 0.14f, 0.06f}, color);
  part(group, name + "_R", at, mesh);
  if (bothSides) part(group, name + "_L", {-at.x, at.y, at.z}, mesh);
  return group;
}

}  // namespace

CarParts buildCar(engine::GameObject& root, int kind, const glm::vec4& color) {
  const CarShape& s = kShapes[std::size_t(((kind % 3) + 3) % 3)];
  CarParts p;
  const float lift = s.wheelRadius;
  engine::GameObject& body = part(root, "Mobile_Car", {0, lift + 0.5f * s.body.y, 0}, box(s.body, color));
  body.addComponent<engine::Rigidbody>().setKinematic(true);
  body.addComponent<engine::BoxCollider>().setSize(s.body + glm::vec3(0, s.cabin.y, 0));
  body.getComponent<engine::BoxCollider>()->setCenter({0, 0.5f * s.cabin.y, 0});
  // The trigger reaches a little beyond the body, so the zombies (who carry no body) are met.
  auto& bumper = body.addComponent<engine::BoxCollider>();
  bumper.setSize(s.body + glm::vec3(0.3f, s.cabin.y, 0.4f));
  bumper.setCenter({0, 0.5f * s.cabin.y, 0});
  bumper.setTrigger(true);
  body.addComponent<car_collision_event>();
  p.body = body.handle();
  part(body, "Cabin", {0, 0.5f * (s.body.y + s.cabin.y), s.cabinShift}, box(s.cabin, kGlass));
  part(body, "Roof", {0, 0.5f * s.body.y + s.cabin.y, s.cabinShift}, box(s.cabin * glm::vec3(1.02f, 0.1f, 0.96f), color));

  const float halfL = 0.5f * s.body.z, halfW = 0.5f * s.body.x, axle = halfL - 0.8f;
  const float top = 0.5f * s.body.y;
  p.brakeLights = lampPair(body, "Fari_Stop", {halfW - 0.3f, top - 0.2f, -halfL - 0.02f}, kBrake, true).handle();
  p.indicatorLeft = lampPair(body, "Fari_Povorot_Left", {-(halfW - 0.1f), top - 0.2f, halfL + 0.02f}, kIndicator, false).handle();
  p.indicatorRight = lampPair(body, "Fari_Povorot_Right", {halfW - 0.1f, top - 0.2f, halfL + 0.02f}, kIndicator, false).handle();
  p.exhaust = part(body, "Vihlop", {0.5f * halfW, -0.3f * s.body.y, -halfL - 0.3f},
                   std::make_shared<const engine::Mesh>(engine::sphereMesh(glm::vec3(0.35f), 8, kSmoke))).handle();
  p.wheelVector = part(root, "Wheel_Vector", {0, lift, axle}).handle();

  const auto wheel = std::make_shared<const engine::Mesh>(
      engine::cylinderMesh({2 * s.wheelRadius, 0.26f, 2 * s.wheelRadius}, 10, kTyre));
  const auto makeWheel = [&](const std::string& name, glm::vec3 at, engine::ObjectHandle& mount,
                             engine::ObjectHandle& mesh) {
    engine::GameObject& m = part(root, name, at);
    engine::GameObject& deco = part(m, name + "_Deco", {0, 0, 0}, wheel);
    deco.transform().setLocalRotation(engine::eulerToQuat({0, 0, 90}));  // the cylinder's axis across the car
    mount = m.handle();
    mesh = deco.handle();
  };
  const float side = halfW - 0.1f;
  makeWheel("Wheel_FL", {-side, lift, axle}, p.mountFL, p.wheelFL);
  makeWheel("Wheel_FR", {side, lift, axle}, p.mountFR, p.wheelFR);
  makeWheel("Wheel_RL", {-side, lift, -axle}, p.mountRL, p.wheelRL);
  makeWheel("Wheel_RR", {side, lift, -axle}, p.mountRR, p.wheelRR);

  // The probe looks ahead from just past the bumper, at bonnet height.
  p.rayStart = part(root, "RayStart", {0, lift + 0.5f * s.body.y, halfL + 0.4f}).handle();
  p.rayFinish = part(root, "RayFinish", {0, lift + 0.5f * s.body.y, halfL + 5.0f}).handle();
  p.probeHalfWidth = halfW - 0.05f;  // the corners' strips just inside the body's sides
  return p;
}

void CarModel::describe(engine::ClassBuilder<CarModel>& c) {
  c.field("kind", &CarModel::kind).field("color", &CarModel::color);
}

void CarModel::onAwake() {
  const CarParts p = buildCar(gameObject(), kind, color);
  if (auto* ai = gameObject().getComponent<CAR_AI>()) {
    ai->obj_Mesh = p.body;
    ai->wheel_Vector = p.wheelVector;
    ai->wheel_FL = p.mountFL;
    ai->wheel_FR = p.mountFR;
    ai->wheel_FL_Deco = p.wheelFL;
    ai->wheel_FR_Deco = p.wheelFR;
    ai->wheel_RL_Deco = p.wheelRL;
    ai->wheel_RR_Deco = p.wheelRR;
    ai->obj_Fari_Stop = p.brakeLights;
    ai->obj_Fari_Povorot_Left = p.indicatorLeft;
    ai->obj_Fari_Povorot_Right = p.indicatorRight;
    ai->obj_Vihlop = p.exhaust;
    ai->objRayStart = p.rayStart;
    ai->objRayFinish = p.rayFinish;
    ai->probeHalfWidth = p.probeHalfWidth;
  }
  if (auto* city = gameObject().getComponent<CityCarAI>()) {
    city->wheel_FL = p.mountFL;
    city->wheel_FR = p.mountFR;
    city->wheel_RL = p.mountRL;
    city->wheel_RR = p.mountRR;
    city->objRayStart = p.rayStart;
    city->objRayFinish = p.rayFinish;
    city->probeHalfWidth = p.probeHalfWidth;
  }
}

}  // namespace world
