#include "menu/GarageBuilder.h"

#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Euler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshFilter.h"
#include "menu/MenuSelectTrigger_touch.h"

namespace menu {

namespace {

using engine::PrimitiveShape;

// Palette: workshop mid-tones; the drone dark carbon with saturated accents on what the player buys.
constexpr glm::vec4 kConcrete{0.52f, 0.52f, 0.5f, 1.0f};
constexpr glm::vec4 kWall{0.62f, 0.58f, 0.52f, 1.0f};
constexpr glm::vec4 kWood{0.55f, 0.38f, 0.22f, 1.0f};
constexpr glm::vec4 kSteel{0.4f, 0.43f, 0.47f, 1.0f};
constexpr glm::vec4 kCarbon{0.16f, 0.17f, 0.19f, 1.0f};
constexpr glm::vec4 kMotorMetal{0.72f, 0.74f, 0.78f, 1.0f};
constexpr glm::vec4 kProp{0.95f, 0.45f, 0.1f, 1.0f};
constexpr glm::vec4 kModule{0.15f, 0.55f, 0.95f, 1.0f};

// Creates one visible primitive. The dimensions go into the mesh and not into a transform scale,
// and the layout below treats the position as the centre of the shape.
engine::GameObject& part(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                         PrimitiveShape shape, glm::vec3 size, glm::vec3 position, glm::vec4 color,
                         float yawDegrees = 0.0f) {
  engine::GameObject& object = scene.createObject(name, &parent);
  object.transform().setLocalPosition(position);
  object.transform().setLocalRotation(engine::eulerToQuat({0.0f, yawDegrees, 0.0f}));
  auto& mesh = object.addComponent<engine::PrimitiveMeshFilter>();
  mesh.shape = shape;
  mesh.size = size;
  mesh.color = color;
  // Comes after shape, size and color are set, since the mesh is built from them.
  mesh.rebuild();
  object.addComponent<engine::MeshRenderer>();
  return object;
}

// A node without a mesh: it gives several parts a common name and origin, so they can be moved or
// switched together.
engine::GameObject& group(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                          glm::vec3 position = glm::vec3(0.0f)) {
  engine::GameObject& object = scene.createObject(name, &parent);
  object.transform().setLocalPosition(position);
  return object;
}

// Distance from hub to motor, shared by the arms and the motor sets so that motors sit at the arm
// ends.
constexpr float kArmLength = 0.34f;

// Arm directions in degrees of yaw for three, four and six arms.
std::vector<float> armAngles(int arms) {
  std::vector<float> angles;
  // Four arms start at 45 degrees and form an X (45, 135, 225, 315); three give 0, 120, 240, and
  // six step by 60 from 0.
  const float first = arms == 4 ? 45.0f : 0.0f;
  for (int i = 0; i < arms; ++i) angles.push_back(first + 360.0f * static_cast<float>(i) / static_cast<float>(arms));
  return angles;
}

// Yaw 0 points along +z and 90 along +x, matching arm boxes whose long side is z before they are
// turned.
glm::vec3 armTip(float yawDegrees, float length) {
  const float a = glm::radians(yawDegrees);
  return {std::sin(a) * length, 0.0f, std::cos(a) * length};
}

}  // namespace

void GarageBuilder::describe(engine::ClassBuilder<GarageBuilder>& c) { c.field("benchHeight", &GarageBuilder::benchHeight); }

// benchHeight is read only during this call; changing it later moves nothing already built.
void GarageBuilder::onAwake() {
  engine::GameObject& root = gameObject();
  buildWorkshop(root);
  buildDrone(root);
  buildTargets(root);
}

void GarageBuilder::buildWorkshop(engine::GameObject& root) {
  engine::Scene& s = scene();
  // Centred half its thickness below zero, so the walking surface lies at y = 0.
  part(s, root, "Floor", PrimitiveShape::Box, {14, 0.1f, 14}, {0, -0.05f, 0}, kConcrete);
  part(s, root, "Wall_Back", PrimitiveShape::Box, {14, 5, 0.2f}, {0, 2.5f, 4}, kWall);
  part(s, root, "Wall_Left", PrimitiveShape::Box, {0.2f, 5, 14}, {-5, 2.5f, 0}, kWall);
  // Body and top together end exactly at benchHeight: with 0.9 the body fills 0 to 0.85 and the
  // top 0.85 to 0.9.
  part(s, root, "Bench", PrimitiveShape::Box, {1.8f, benchHeight - 0.05f, 1.1f}, {0, (benchHeight - 0.05f) / 2, 0}, kWood);
  part(s, root, "Bench_Top", PrimitiveShape::Box, {1.9f, 0.05f, 1.2f}, {0, benchHeight - 0.025f, 0}, kSteel);
  // Shelves of spare parts along the back wall: silhouettes that say "workshop".
  for (int shelf = 0; shelf < 3; ++shelf) {
    const float y = 0.6f + 0.7f * static_cast<float>(shelf);
    part(s, root, "Shelf_" + std::to_string(shelf), PrimitiveShape::Box, {3.0f, 0.05f, 0.5f}, {-2.5f, y, 3.6f}, kWood);
    // The 0.165 is half the shelf thickness plus half the crate height (0.025 + 0.14), so crates
    // rest on the board. Each higher shelf shifts its crates by 0.1 to break up the columns.
    for (int box = 0; box < 4; ++box)
      part(s, root, "Crate_" + std::to_string(shelf) + "_" + std::to_string(box), PrimitiveShape::Box,
           {0.35f, 0.28f, 0.35f}, {-3.6f + 0.7f * static_cast<float>(box) + 0.1f * static_cast<float>(shelf), y + 0.165f, 3.6f},
           box % 2 ? glm::vec4{0.7f, 0.55f, 0.3f, 1} : glm::vec4{0.35f, 0.45f, 0.55f, 1});
  }
  part(s, root, "Toolbox", PrimitiveShape::Box, {0.5f, 0.3f, 0.3f}, {1.6f, 0.15f, 1.3f}, {0.75f, 0.12f, 0.1f, 1});
  part(s, root, "Lamp", PrimitiveShape::Cylinder, {0.5f, 0.08f, 0.5f}, {0, 3.2f, 0}, {1.0f, 0.95f, 0.8f, 1});
}

void GarageBuilder::buildDrone(engine::GameObject& root) {
  engine::Scene& s = scene();
  engine::GameObject& drone = group(s, root, "Garage_Drone", {0, benchHeight + 0.06f, 0});
  group(s, drone, "Target_Drone");

  const char* frameNames[] = {"Obj_Frame_01", "Obj_Frame_02", "Obj_Frame_03"};
  const int armCounts[] = {3, 4, 6};
  for (int f = 0; f < 3; ++f) {
    engine::GameObject& frame = group(s, drone, frameNames[f]);
    part(s, frame, "Plate", PrimitiveShape::Box, {0.2f, 0.025f, 0.2f}, {0, 0, 0}, kCarbon, 45.0f);
    for (float angle : armAngles(armCounts[f]))
      part(s, frame, "Arm", PrimitiveShape::Box, {0.035f, 0.02f, kArmLength}, armTip(angle, kArmLength / 2), kCarbon, angle);
  }

  const char* sizes[] = {"400", "700", "1000"};
  const float radius[] = {0.034f, 0.042f, 0.05f};
  for (int f = 0; f < 3; ++f)
    for (int m = 0; m < 3; ++m) {
      engine::GameObject& set =
          group(s, drone, "Obj_Motor_" + std::to_string(armCounts[f]) + "_" + sizes[m]);
      for (float angle : armAngles(armCounts[f])) {
        const glm::vec3 tip = armTip(angle, kArmLength);
        part(s, set, "Motor", PrimitiveShape::Cylinder, {radius[m] * 2, 0.03f + 0.01f * static_cast<float>(m), radius[m] * 2},
             tip + glm::vec3(0, 0.025f, 0), kMotorMetal);
        engine::GameObject& prop = part(s, set, "Propeller", PrimitiveShape::Box, {0.024f, 0.006f, 0.25f},
                                        tip + glm::vec3(0, 0.05f + 0.01f * static_cast<float>(m), 0), kProp, angle);
        prop.addComponent<rotate_menu_obj>().rotateSpeed = 1.5f;
      }
    }

  const glm::vec4 batteryColors[] = {{0.95f, 0.8f, 0.15f, 1}, {0.2f, 0.75f, 0.35f, 1}, {0.85f, 0.2f, 0.25f, 1}};
  for (int b = 0; b < 3; ++b) {
    const float grow = 0.015f * static_cast<float>(b);
    part(s, drone, "Obj_Battary_0" + std::to_string(b + 1), PrimitiveShape::Box, {0.07f + grow, 0.03f + grow, 0.13f + 2 * grow},
         {0, 0.03f + grow / 2, -0.01f}, batteryColors[b]);
  }

  part(s, drone, "Obj_Fpv_01", PrimitiveShape::Box, {0.035f, 0.035f, 0.035f}, {0, 0.03f, 0.1f}, {0.1f, 0.1f, 0.1f, 1});
  engine::GameObject& gimbal = group(s, drone, "Obj_Fpv_02", {0, -0.04f, 0.1f});
  part(s, gimbal, "Gimbal_Arm", PrimitiveShape::Box, {0.05f, 0.04f, 0.01f}, {0, 0.02f, 0}, kSteel);
  part(s, gimbal, "Gimbal_Camera", PrimitiveShape::Sphere, {0.045f, 0.045f, 0.045f}, {0, -0.01f, 0.01f}, kModule);
  // The stereo camera of the "H3D" build: two lenses side by side on one body. No build value
  // shows it, so it waits hidden on the drone.
  engine::GameObject& stereo = group(s, drone, "Obj_Fpv_03", {0, 0.03f, 0.1f});
  part(s, stereo, "Stereo_Body", PrimitiveShape::Box, {0.07f, 0.03f, 0.03f}, {0, 0, 0}, {0.1f, 0.1f, 0.1f, 1});
  for (float side : {-0.018f, 0.018f})
    part(s, stereo, "Stereo_Lens", PrimitiveShape::Cylinder, {0.016f, 0.01f, 0.016f}, {side, 0, 0.018f}, kModule);
  stereo.setActive(false);

  part(s, drone, "Obj_GPS_01", PrimitiveShape::Cylinder, {0.02f, 0.01f, 0.02f}, {0, 0.02f, -0.08f}, kCarbon);
  engine::GameObject& gps = group(s, drone, "Obj_GPS_02", {0, 0.02f, -0.08f});
  part(s, gps, "Mast", PrimitiveShape::Cylinder, {0.008f, 0.1f, 0.008f}, {0, 0.05f, 0}, kSteel);
  part(s, gps, "Puck", PrimitiveShape::Cylinder, {0.06f, 0.015f, 0.06f}, {0, 0.105f, 0}, kModule);
  part(s, drone, "Obj_TEL_01", PrimitiveShape::Box, {0.02f, 0.008f, 0.02f}, {0.07f, 0.018f, -0.07f}, kCarbon);
  engine::GameObject& telemetry = group(s, drone, "Obj_TEL_02", {0.07f, 0.018f, -0.07f});
  part(s, telemetry, "Radio", PrimitiveShape::Box, {0.04f, 0.015f, 0.03f}, {0, 0.008f, 0}, kModule);
  part(s, telemetry, "Antenna", PrimitiveShape::Cylinder, {0.006f, 0.12f, 0.006f}, {0.015f, 0.07f, 0}, {0.05f, 0.05f, 0.05f, 1});
  part(s, drone, "Obj_SENS_01", PrimitiveShape::Box, {0.02f, 0.006f, 0.02f}, {-0.05f, -0.016f, 0.0f}, kCarbon);
  part(s, drone, "Obj_SENS_02", PrimitiveShape::Box, {0.05f, 0.02f, 0.025f}, {-0.05f, -0.025f, 0.0f}, kModule);
  // A spare set of propellers on the bench beside the drone, crossed in a small stack.
  engine::GameObject& spares = group(s, root, "Obj_Propellers_01", {0.55f, benchHeight + 0.005f, 0.3f});
  for (int i = 0; i < 4; ++i)
    part(s, spares, "Spare_Propeller", PrimitiveShape::Box, {0.024f, 0.006f, 0.25f},
         {0, 0.007f * static_cast<float>(i), 0}, kProp, 25.0f + 40.0f * static_cast<float>(i));

  // Clicking a part on the bench glides the camera to it.
  struct Touchable {
    const char* panel;
    glm::vec3 size, position;
  };
  const Touchable touchables[] = {
      {"Frame", {0.22f, 0.03f, 0.22f}, {0, 0, 0}},       {"Battary", {0.1f, 0.06f, 0.18f}, {0, 0.045f, -0.01f}},
      {"Gimbal2d", {0.06f, 0.08f, 0.06f}, {0, 0.0f, 0.11f}}, {"Gps", {0.07f, 0.12f, 0.07f}, {0, 0.08f, -0.08f}},
      {"Telemetry", {0.05f, 0.14f, 0.05f}, {0.07f, 0.08f, -0.07f}},
  };
  for (const Touchable& t : touchables) {
    engine::GameObject& touch = group(s, drone, std::string("Touch_") + t.panel, t.position);
    touch.addComponent<engine::BoxCollider>().setSize(t.size);
    auto& trigger = touch.addComponent<MenuSelectTrigger_touch>();
    trigger.ifViewUpgrade = true;
    trigger.nameObjtext = t.panel;
    trigger.ifButtonMenu = false;
  }
}

void GarageBuilder::buildTargets(engine::GameObject& root) {
  // Each panel's camera stand: where the camera glides, looking at the part the panel is about.
  struct Stand {
    const char* name;
    glm::vec3 position, lookAt;
  };
  const float h = benchHeight + 0.06f;
  // Heights are relative to the drone's origin h. Only Target_Fpv stands on the +z side, where the
  // cameras are mounted. Target_Motor looks at x = 0.24, the sideways reach of a 0.34 arm at 45
  // degrees, midway between the two right-hand motors of the four-arm frame.
  const Stand stands[] = {
      {"Target_Frame", {0.0f, h + 0.9f, -0.55f}, {0.0f, h, 0.0f}},
      {"Target_Battary", {0.45f, h + 0.25f, -0.35f}, {0.0f, h + 0.03f, 0.0f}},
      {"Target_Motor", {0.65f, h + 0.3f, -0.45f}, {0.24f, h + 0.03f, 0.0f}},
      {"Target_Fpv", {0.1f, h + 0.1f, 0.55f}, {0.0f, h, 0.1f}},
      {"Target_GPS", {-0.35f, h + 0.35f, -0.45f}, {0.0f, h + 0.1f, -0.08f}},
      {"Target_TEL", {0.45f, h + 0.35f, -0.4f}, {0.07f, h + 0.07f, -0.07f}},
      {"Target_SENS", {-0.45f, h - 0.1f, -0.3f}, {-0.05f, h - 0.02f, 0.0f}},
      {"Target_GetCoins", {-0.75f, h + 0.45f, -1.3f}, {-0.35f, h, 0.0f}},
      {"Target_MAP", {-1.5f, h + 1.0f, -2.6f}, {-0.6f, h + 0.4f, 0.8f}},
  };
  for (const Stand& stand : stands) {
    engine::GameObject& target = group(scene(), root, stand.name, stand.position);
    // Needs the position that group has already set, since the direction is taken from there.
    target.transform().lookAt(stand.lookAt);
  }
}

void rotate_menu_obj::describe(engine::ClassBuilder<rotate_menu_obj>& c) { c.field("rotateSpeed", &rotate_menu_obj::rotateSpeed); }

void rotate_menu_obj::onFrame() {
  // Multiplying on the right turns the object in its own frame and keeps its starting pose: a
  // blade at yaw 45 with speed 1.5 is at 43.5 after one frame.
  transform().setLocalRotation(transform().localRotation() * engine::eulerToQuat({0.0f, -rotateSpeed, 0.0f}));
}

}  // namespace menu
