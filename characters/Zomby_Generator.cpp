#include "characters/Zomby_Generator.h"

#include <array>

#include "characters/ZOMB_AI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiText3D.h"

namespace characters {

using G = Zomby_Generator;

namespace {
constexpr int kMostAlive = 10;

void show(const engine::ObjectHandle& display, int count) {
  if (engine::GameObject* o = display.get())
    if (auto* text = o->getComponent<engine::UiText3D>()) text->setText(std::to_string(count));
}
}  // namespace

void Zomby_Generator::describe(engine::ClassBuilder<Zomby_Generator>& c) {
  c.field("pCountZomb", &G::pCountZomb).field("PCountZombKill", &G::PCountZombKill);
  c.field("ObjtextCount", &G::ObjtextCount).field("ObjtextCountKill", &G::ObjtextCountKill);
  c.field("InstantZombObj", &G::InstantZombObj).field("InstantMenObj", &G::InstantMenObj);
  c.field("target1", &G::target1).field("target2", &G::target2).field("target3", &G::target3);
  c.field("target4", &G::target4).field("target5", &G::target5).field("target6", &G::target6);
  c.field("target7", &G::target7).field("target8", &G::target8).field("target9", &G::target9);
  c.field("target10", &G::target10).field("StartPoint1", &G::StartPoint1).field("StartPoint2", &G::StartPoint2);
  c.field("StartPoint3", &G::StartPoint3).field("RandomGenerWay", &G::RandomGenerWay);
  c.op("Zomb_Count_Update", &G::Zomb_Count_Update).op("Zomb_Count_Kill_Update", &G::Zomb_Count_Kill_Update);
}

void Zomby_Generator::onStart() {
  const engine::GameObject* man = InstantMenObj.get();
  const engine::GameObject* facing = StartPoint1.get();
  if (man && facing) {
    for (const engine::ObjectHandle* point : {&StartPoint1, &StartPoint2, &StartPoint3})
      if (const engine::GameObject* at = point->get())
        scene().instantiate(*man, at->transform().position(), facing->transform().rotation()).setName("Men");
  }
  startSequence(spawnLoop());
}

engine::Sequence Zomby_Generator::spawnLoop() {
  for (;;) {
    if (pCountZomb < kMostAlive) spawnZombie();
    co_await engine::wait(1.0);
  }
}

void Zomby_Generator::spawnZombie() {
  Zomb_Count_Update(true);
  RandomGenerWay = scene().random().range(1, 4);
  // Every route ends at target4.
  const std::array<const engine::ObjectHandle*, 4> routes[] = {
      {&target1, &target2, &target3, &target4},
      {&target5, &target6, &target7, &target4},
      {&target8, &target9, &target10, &target4}};
  const auto& route = routes[RandomGenerWay - 1];
  const engine::GameObject* zombie = InstantZombObj.get();
  const engine::GameObject* first = route[0]->get();
  if (!zombie || !first) return;
  engine::GameObject& made = scene().instantiate(*zombie, first->transform().position(), first->transform().rotation());
  made.setName("Zomby");
  if (auto* ai = made.getComponent<ZOMB_AI>()) {
    ai->ifNotPatroll = false;
    ai->target1 = *route[0];
    ai->target2 = *route[1];
    ai->target3 = *route[2];
    ai->target4 = *route[3];
  }
}

void Zomby_Generator::Zomb_Count_Update(bool plus) {
  pCountZomb += plus ? 1 : -1;
  show(ObjtextCount, pCountZomb);
}

void Zomby_Generator::Zomb_Count_Kill_Update(bool plus) {
  PCountZombKill += plus ? 1 : -1;
  show(ObjtextCountKill, PCountZombKill);
}

}  // namespace characters
