#include "race/Mission_02.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Store.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRect.h"
#include "foundation/SceneMessages.h"
#include "foundation/StoreKeys.h"
#include "race/GateGroups.h"
#include "race/RaceUi.h"

namespace race {

using M = Mission_02;
using foundation::Receiver;
using foundation::Scope;

namespace {
constexpr float kHeldDrag = 40.0f;     // the drone's drag while it is held in place
constexpr float kFullBarLife = 500.0f; // a boss of this much life fills the bar
constexpr int kBonusCoins = 10;
}  // namespace

void Mission_02::describe(engine::ClassBuilder<Mission_02>& c) {
  c.field("pStartMiss", &M::pStartMiss).field("GUI_Beckgr", &M::GUI_Beckgr).field("GUI_Title", &M::GUI_Title);
  c.field("GUI_Text", &M::GUI_Text).field("GUI_Time", &M::GUI_Time).field("StartSound", &M::StartSound);
  c.field("CountSound", &M::CountSound).field("FieldSound", &M::FieldSound).field("pTimeMission", &M::pTimeMission);
  c.field("Compass3d", &M::Compass3d).field("Compass3d_GUI", &M::Compass3d_GUI).field("pTargTransf", &M::pTargTransf);
  c.field("All_Check_Mishen_Obj", &M::All_Check_Mishen_Obj).field("GUI_Dist_Rect", &M::GUI_Dist_Rect);
  c.field("GUI_Dist_Beckgr", &M::GUI_Dist_Beckgr).field("healthGUIWidth", &M::healthGUIWidth);
  c.field("pStartDrug", &M::pStartDrug).field("objBoxs_Bonus", &M::objBoxs_Bonus).field("missionNumb", &M::missionNumb);
  c.op("StartMission", &M::StartMission).op("other_Check_Hide", &M::other_Check_Hide);
  c.op("all_Check_StandBy", &M::all_Check_StandBy).op("viewZombStartLife", &M::viewZombStartLife);
  c.op("viewZombUpdateLife", &M::viewZombUpdateLife).op("viewZombKillLife", &M::viewZombKillLife);
  c.op("AddTime", &M::AddTime).op("ChangeLaps", &M::ChangeLaps).op("changeTargetCompass", &M::changeTargetCompass).op("AddTimeBonus", &M::AddTimeBonus);
  c.op("EndMission", &M::EndMission).op("FieldMission", &M::FieldMission).op("ExitMission", &M::ExitMission);
  c.op("GameOver", &M::GameOver).op("RotateDrone", &M::RotateDrone);
}

engine::Rigidbody* Mission_02::body() const { return gameObject().getComponent<engine::Rigidbody>(); }

void Mission_02::toDrone(engine::OperationName name, const engine::MessageArg& arg) {
  foundation::send(gameObject(), name, arg, Scope::Broadcast, Receiver::Required);
}

void Mission_02::playSound(const std::string& clip, float volume) {
  if (auto* s = gameObject().getComponent<engine::AudioSource>(); s && !clip.empty()) s->playOneShot(clip, volume);
}

// Shown or hidden; a shown text or image plays its own short animation from the start.
void Mission_02::showAnimated(const engine::ObjectHandle& object, bool shown) {
  setShown(object, shown);
  engine::GameObject* o = object.get();
  auto* animation = o ? o->getComponent<engine::Animation>() : nullptr;
  if (!animation || animation->clip.empty()) return;
  animation->stop();
  if (shown) animation->play(animation->clip);
}

void Mission_02::setBody(const std::string& text) {
  setUiText(GUI_Text, text);
  showAnimated(GUI_Text, true);
}

void Mission_02::hold(bool held) {
  if (engine::Rigidbody* b = body()) b->drag = held ? kHeldDrag : pStartDrug;
}

void Mission_02::onStart() {
  setEnabled(false);
  setShown(GUI_Time, false);
  if (!All_Check_Mishen_Obj) All_Check_Mishen_Obj = engine::ObjectHandle(scene().find("Check_Mishen_all"));
  if (const engine::GameObject* bar = GUI_Dist_Rect.get())
    if (const auto* rect = bar->getComponent<engine::UiRect>()) {
      healthGUIWidth = rect->sizeDelta.x;
      m_barLeft = rect->anchoredPosition.x - rect->pivot.x * rect->sizeDelta.x;
    }
  setShown(GUI_Dist_Rect, false);
  setShown(GUI_Dist_Beckgr, false);
}

void Mission_02::onPhysicsStep() {
  if (!pStartMiss) return;
  if (engine::GameObject* compass = Compass3d.get())
    if (const engine::GameObject* target = pTargTransf.get()) compass->transform().lookAt(target->transform().position());
}

// ---- the gates' messages ----

void Mission_02::other_Check_Hide(int CurrentMission) {
  if (!enabled()) return;
  missionNumb = CurrentMission + 1;
  hideOtherGateGroups(All_Check_Mishen_Obj, CurrentMission);
  if (engine::GameObject* boxes = objBoxs_Bonus.get())
    foundation::send(*boxes, "hideBoxs", {}, Scope::Broadcast, Receiver::Required);
}

void Mission_02::all_Check_StandBy() {
  if (!enabled()) return;
  standByGateGroups(All_Check_Mishen_Obj);
  if (engine::GameObject* boxes = objBoxs_Bonus.get())
    foundation::send(*boxes, "showBoxs", {}, Scope::Broadcast, Receiver::Required);
}

void Mission_02::AddTime(int seconds) {
  if (enabled()) pTimeMission += seconds;
}

void Mission_02::changeTargetCompass(engine::ObjectHandle target) {
  if (enabled()) pTargTransf = target;
}

void Mission_02::AddTimeBonus() {
  if (!enabled()) return;
  toDrone("AplyScoreName", std::string_view("Zombie Bonus! "));
  toDrone("AplyGuiScore", kBonusCoins);
}

void Mission_02::RotateDrone(glm::quat rotation) {
  if (enabled()) toDrone("ToRotationDrone", rotation);
}

// ---- the boss's health bar ----

float Mission_02::healthBarRight() const {
  const engine::GameObject* bar = GUI_Dist_Rect.get();
  const auto* rect = bar ? bar->getComponent<engine::UiRect>() : nullptr;
  return rect ? rect->anchoredPosition.x + (1.0f - rect->pivot.x) * rect->sizeDelta.x : m_barLeft;
}

void Mission_02::setHealth(float life) {
  engine::GameObject* bar = GUI_Dist_Rect.get();
  auto* rect = bar ? bar->getComponent<engine::UiRect>() : nullptr;
  if (!rect) return;
  // The left edge stays where it is; the width follows the life.
  const float width = life / kFullBarLife * healthGUIWidth;
  rect->sizeDelta.x = width;
  rect->anchoredPosition.x = m_barLeft + rect->pivot.x * width;
}

void Mission_02::viewZombStartLife(float life) {
  setShown(GUI_Dist_Rect, true);
  setShown(GUI_Dist_Beckgr, true);
  setHealth(life);
}

void Mission_02::viewZombUpdateLife(float life) { setHealth(life); }

void Mission_02::viewZombKillLife() {
  setShown(GUI_Dist_Rect, false);
  setShown(GUI_Dist_Beckgr, false);
}

// ---- the sequences ----

engine::Sequence Mission_02::StartMission(glm::vec3 position) {
  if (!enabled()) co_return;
  if (engine::Rigidbody* b = body()) pStartDrug = b->drag;
  toDrone("ChangeActive", false);
  toDrone("ToStartposition", position);
  hold(true);
  showAnimated(GUI_Beckgr, true);
  setUiText(GUI_Title, "Ready to Level - " + std::to_string(missionNumb));
  showAnimated(GUI_Title, true);
  setBody("Start in \n3 seconds");
  playSound(CountSound, 1.0f);
  co_await engine::wait(1.0);
  setBody("Start in \n2 seconds");
  playSound(CountSound, 1.0f);
  co_await engine::wait(1.0);
  setBody("Start in \n1 seconds");
  playSound(CountSound, 1.0f);
  setShown(GUI_Title, false);
  co_await engine::wait(0.75);
  setShown(GUI_Beckgr, false);
  setShown(GUI_Text, false);
  co_await engine::wait(0.25);
  toDrone("ApplyCameraFX2");
  hold(false);
  setUiText(GUI_Title, "Start!");
  showAnimated(GUI_Title, true);
  toDrone("ChangeActive", true);
  playSound(StartSound, 1.0f);
  pStartMiss = true;
  setShown(GUI_Text, false);
  setShown(GUI_Beckgr, false);
  setShown(Compass3d, true);
  co_await engine::wait(1.0);
  setShown(GUI_Title, false);
}

engine::Sequence Mission_02::EndMission() {
  if (!enabled()) co_return;
  playSound(StartSound, 1.0f);
  co_await engine::wait(0.5);
  pStartMiss = false;
  toDrone("ChangeActive", false);
  hold(true);
  showAnimated(GUI_Beckgr, true);
  setUiText(GUI_Title, "Level - " + std::to_string(missionNumb) + " COMPLETE! ");
  showAnimated(GUI_Title, true);
  setBody(std::string("Mission is done! ") + " \nScore Win: " + std::to_string(kBonusCoins));
  AddTimeBonus();
  toDrone("TimeScale", 0.3f);
  co_await engine::wait(2.0);
  pTimeMission = 0;
  ExitMission();
}

engine::Sequence Mission_02::FieldMission(std::string text) {
  if (!enabled()) co_return;
  pStartMiss = false;
  toDrone("ChangeActive", false);
  hold(true);
  showAnimated(GUI_Beckgr, true);
  setUiText(GUI_Title, "Mission Failed");
  showAnimated(GUI_Title, true);
  setBody(text);
  playSound(FieldSound, 1.5f);
  toDrone("TimeScale", 0.3f);
  co_await engine::wait(1.0);
  pTimeMission = 0;
  ExitMission();
}

void Mission_02::ExitMission() {
  if (!enabled()) return;
  setShown(Compass3d, false);
  all_Check_StandBy();
  pStartMiss = false;
  hold(false);
  showAnimated(GUI_Text, false);
  showAnimated(GUI_Title, false);
  showAnimated(GUI_Beckgr, false);
  if (engine::GameObject* target = pTargTransf.get()) target->destroy();
  pTargTransf = {};
  toDrone("StartDrone");
  setEnabled(false);
}

engine::Sequence Mission_02::GameOver() {
  if (!enabled()) co_return;
  pStartMiss = false;
  showAnimated(GUI_Beckgr, true);
  setUiText(GUI_Title, "You completed all missions!");
  showAnimated(GUI_Title, true);
  setBody("Try a different difficulty level!");
  if (engine::Store* store = scene().service<engine::Store>()) {
    store->setInt(foundation::kCurrentSelectLevel, 1);
    store->setInt(foundation::kEnabledLevels, 1);
  }
  co_await engine::wait(10.0);
  ExitMission();
}

// ---- the 2D compass ----

bool Mission_02::screenRect(glm::vec2 screenSize, engine::ScreenRect& out) const {
  out = compassRect(screenSize);
  return true;
}

void Mission_02::draw(engine::UiPainter& painter) {
  const engine::GameObject* compass = Compass3d.get();
  if (!enabled() || !pStartMiss || !compass) return;
  drawCompassDial(painter, compassRect(painter.screenSize()), compass->transform().localEulerAngles().y - 180.0f,
                  Compass3d_GUI);
}

}  // namespace race
