#include "characters/separat_script.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"

namespace characters {

using S = separat_script;

namespace {
constexpr float kSpawnEvery = 300.0f;  // hundredths of a second
constexpr int kMostOut = 3;
}  // namespace

void separat_script::describe(engine::ClassBuilder<separat_script>& c) {
  c.field("Obj1", &S::Obj1).field("Obj2", &S::Obj2).field("ObjPos1", &S::ObjPos1).field("ObjPos2", &S::ObjPos2);
  c.field("pZAhvatBuild", &S::pZAhvatBuild).field("HelthBar", &S::HelthBar).field("pTime", &S::pTime);
  c.field("SolderCount", &S::SolderCount);
  c.op("ApplyDamage", &S::ApplyDamage).op("MinusSolder", &S::MinusSolder);
}

void separat_script::onStart() {
  SolderCount = 0;
  ApplyDamage(0);
}

void separat_script::ApplyDamage(int change) {
  if (pZAhvatBuild <= 0) return;
  pZAhvatBuild -= change;
  if (engine::GameObject* bar = HelthBar.get()) {
    glm::vec3 scale = bar->transform().localScale();
    scale.x = float(pZAhvatBuild / 10);  // whole numbers, toward zero
    bar->transform().setLocalScale(scale);
  }
  // A lost building ends nothing yet.
}

void separat_script::onPhysicsStep() {
  pTime += 100.0f * scene().clock().deltaTime();
  // Test control: a released Q sends one more at once.
  if (const auto* input = scene().service<engine::InputState>(); input && m_spawnKey.released(*input))
    spawnSoldier();
  if (pTime > kSpawnEvery && SolderCount < kMostOut) {
    spawnSoldier();
    pTime = 0.0f;
  }
}

void separat_script::spawnSoldier() {
  ++SolderCount;
  const bool first = scene().random().range(1, 3) == 1;
  const engine::GameObject* soldier = (first ? Obj1 : Obj2).get();
  const engine::GameObject* at = (first ? ObjPos1 : ObjPos2).get();
  if (soldier && at) scene().instantiate(*soldier, at->transform().position(), at->transform().rotation());
}

}  // namespace characters
