#include "world/svetofor_object.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "world/Shown.h"

namespace world {

using S = svetofor_object;

namespace {

void setLamp(const engine::ObjectHandle& lamp, const glm::vec4& color, float height) {
  engine::GameObject* o = lamp.get();
  if (!o) return;
  if (auto* renderer = o->getComponent<engine::MeshRenderer>()) renderer->color = color;
  glm::vec3 at = o->transform().localPosition();
  at.y = height;
  o->transform().setLocalPosition(at);
}

}  // namespace

void S::describe(engine::ClassBuilder<S>& c) {
  c.field("colorGreen", &S::colorGreen).field("colorYellow", &S::colorYellow).field("colorRed", &S::colorRed);
  c.field("ObjSvetofor", &S::ObjSvetofor).field("ObjSvetofor2", &S::ObjSvetofor2);
  c.field("ObjSvetoforRev", &S::ObjSvetoforRev).field("ObjSvetoforRev2", &S::ObjSvetoforRev2);
  c.field("ObjSvetofor_Pesh", &S::ObjSvetofor_Pesh).field("ObjSvetofor_Pesh2", &S::ObjSvetofor_Pesh2);
  c.field("ObjSvetofor_Pesh_Rev", &S::ObjSvetofor_Pesh_Rev).field("ObjSvetofor_Pesh_Rev2", &S::ObjSvetofor_Pesh_Rev2);
  c.field("obj_Svetofor_Block", &S::obj_Svetofor_Block).field("obj_Svetofor_Block_Rev", &S::obj_Svetofor_Block_Rev);
  c.field("pPauseColors", &S::pPauseColors);
  c.op("StartChangeAgain", &S::StartChangeAgain);
}

void S::StartChangeAgain() {
  stopSequence(m_cycle);
  m_cycle = startSequence(cycle());
}

engine::Sequence S::cycle() {
  for (;;) {
    show(Phase::MainGreen);
    co_await engine::wait(pPauseColors);
    show(Phase::YellowToRed);
    co_await engine::wait(1.0);
    show(Phase::MainRed);
    co_await engine::wait(pPauseColors);
    show(Phase::YellowToGreen);
    co_await engine::wait(1.0);
  }
}

void S::show(Phase phase) {
  m_phase = phase;
  const bool yellow = phase == Phase::YellowToRed || phase == Phase::YellowToGreen;
  const bool mainGreen = phase == Phase::MainGreen;
  const auto carLamps = [&](const engine::ObjectHandle& a, const engine::ObjectHandle& b, bool green) {
    const glm::vec4& color = yellow ? colorYellow : green ? colorGreen : colorRed;
    const float height = yellow ? kCarYellow : green ? kCarGreen : kCarRed;
    setLamp(a, color, height);
    setLamp(b, color, height);
  };
  const auto walkLamps = [&](const engine::ObjectHandle& a, const engine::ObjectHandle& b, bool green) {
    setLamp(a, green ? colorGreen : colorRed, green ? kWalkGreen : kWalkRed);
    setLamp(b, green ? colorGreen : colorRed, green ? kWalkGreen : kWalkRed);
  };
  carLamps(ObjSvetofor, ObjSvetofor2, mainGreen);
  carLamps(ObjSvetoforRev, ObjSvetoforRev2, !mainGreen);
  // Walkers cross the main road while its cars wait, and the crossing road while those wait.
  walkLamps(ObjSvetofor_Pesh, ObjSvetofor_Pesh2, !yellow && !mainGreen);
  walkLamps(ObjSvetofor_Pesh_Rev, ObjSvetofor_Pesh_Rev2, !yellow && mainGreen);
  if (yellow) return;  // the blocks stay as they were
  setShown(obj_Svetofor_Block, !mainGreen);
  setShown(obj_Svetofor_Block_Rev, mainGreen);
}

}  // namespace world
