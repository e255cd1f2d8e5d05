/*
 * Runs the track menu of a location and sets up the chosen race. Choosing a track stores it, makes
 * the player and the opponents if they are not there yet, points them at the track's objects and
 * starts the PlayRace sequence, which fades, sets off the first gate and fades back. The handles
 * found by findTrackObjects are shared state: makeOpponents and placeOpponents read them, so the
 * lookup has to run first. Selection and unlock count live in the store, with copies in the
 * fields.
 */
#include "race/scene_manager.h"

#include <string>

#include "engine/app/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/Store.h"
#include "engine/ui/UiButton.h"
#include "foundation/SceneMessages.h"
#include "foundation/StoreKeys.h"
#include "race/RaceUi.h"

namespace race {

using S = scene_manager;
using foundation::Receiver;
using foundation::Scope;

namespace {

// Compared with the stored text in ViewSelectRace, where it leaves the best-time label blank.
constexpr const char* kNoTimeYet = "99:99:99";

void requiredSend(engine::GameObject& to, engine::OperationName name, const engine::MessageArg& arg = {}) {
  foundation::send(to, name, arg, Scope::Broadcast, Receiver::Required);
}

}  // namespace

void scene_manager::describe(engine::ClassBuilder<scene_manager>& c) {
  c.field("objPlayer", &S::objPlayer).field("objCameraStart", &S::objCameraStart);
  c.field("Check_Mishen_all", &S::Check_Mishen_all).field("objCheckAllFinish", &S::objCheckAllFinish);
  c.field("objDecor", &S::objDecor).field("objBonuses", &S::objBonuses);
  c.field("objDrone3", &S::objDrone3).field("objDrone4", &S::objDrone4).field("objDrone6", &S::objDrone6);
  c.field("objTarget3", &S::objTarget3).field("objTarget4", &S::objTarget4).field("objTarget6", &S::objTarget6);
  c.field("objStartPos3", &S::objStartPos3).field("objStartPos4", &S::objStartPos4);
  c.field("objStartPos6", &S::objStartPos6).field("pDrone3", &S::pDrone3).field("pDrone4", &S::pDrone4);
  c.field("pDrone6", &S::pDrone6).field("pEnabledLevels", &S::pEnabledLevels);
  c.field("pCurrentSelect", &S::pCurrentSelect).field("objMenuSelectRace", &S::objMenuSelectRace);
  c.field("objMenuSelectRaceButtons", &S::objMenuSelectRaceButtons).field("pCurSelLoc", &S::pCurSelLoc);
  c.field("pObjDrone", &S::pObjDrone);
  c.op("SetCurrentLevel", &S::SetCurrentLevel).op("PlayRace", &S::PlayRace).op("StartRace", &S::StartRace);
  c.op("StartingRace", &S::StartingRace).op("Loadinglevel", &S::Loadinglevel);
  c.op("ViewSelectRace", &S::ViewSelectRace);
}

void scene_manager::onStart() {
  scene().clock().setTargetFrameRate(60);
  // Without a store the three fields keep the values they already have.
  if (const engine::Store* store = scene().service<engine::Store>()) {
    pCurSelLoc = store->getInt(foundation::kCurrentSelectLocation);
    pEnabledLevels = store->getInt(foundation::kEnabledLevels);
    pCurrentSelect = store->getInt(foundation::kCurrentSelectLevel);
  }
  playWindow(objMenuSelectRace, "WindowToBottom");
  ViewSelectRace();
}

void scene_manager::ViewSelectRace() {
  playWindow(objMenuSelectRace, "WindowToTop");
  const engine::GameObject* buttons = objMenuSelectRaceButtons.get();
  if (!buttons) return;
  const engine::Store* store = scene().service<engine::Store>();
  // The unlock count may have grown since the scene started.
  if (store) pEnabledLevels = store->getInt(foundation::kEnabledLevels);
  const auto& children = buttons->children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    engine::GameObject& button = *children[i];
    // The order of the button objects is the track order: child 0 is track 1, and this 1-based
    // number goes into the store keys.
    const int track = static_cast<int>(i) + 1;
    engine::UiButton* widget = button.getComponent<engine::UiButton>();
    // With 2 tracks unlocked, indices 0 and 1 pass and index 2 is locked. A locked button is
    // skipped before its medal and best time are touched.
    if (static_cast<int>(i) > pEnabledLevels - 1) {
      if (widget) widget->interactable = false;
      continue;
    }
    if (widget) widget->interactable = true;
    const int progress = store ? store->getInt(foundation::progressKey(pCurSelLoc, track)) : 0;
    const char* medals[] = {"Null", "Bronze", "Silver", "Gold"};
    // The range check keeps a stored value outside 0..3 from indexing past the four names; no
    // medal is switched on then.
    if (progress >= 0 && progress <= 3)
      if (engine::GameObject* medal = button.findChild(medals[progress])) medal->setActive(true);
    if (engine::GameObject* best = button.findChild("Best")) {
      best->setActive(true);
      const std::string time = store ? store->getString(foundation::timeKey(pCurSelLoc, track)) : std::string();
      setUiText(best, time == kNoTimeYet ? std::string() : "Best Time " + time);
    }
  }
}

// Takes a 0-based index and shows just that decor group. An index outside the groups hides them
// all and leaves the target and start handles as they were.
void scene_manager::findTrackObjects(int trackIndex) {
  engine::GameObject* decor = objDecor.get();
  if (!decor) return;
  const auto& groups = decor->children();
  for (std::size_t i = 0; i < groups.size(); ++i) groups[i]->setActive(static_cast<int>(i) == trackIndex);
  if (trackIndex < 0 || trackIndex >= static_cast<int>(groups.size())) return;
  const engine::GameObject& group = *groups[static_cast<std::size_t>(trackIndex)];
  // Path points are numbered 1 to 3 while the opponents are 3, 4 and 6, so point 1 belongs to
  // opponent 3, point 2 to 4 and point 3 to 6.
  objTarget3 = group.findChild("Path_point (1)");
  objTarget4 = group.findChild("Path_point (2)");
  objTarget6 = group.findChild("Path_point (3)");
  objStartPos3 = group.findChild("Start_Race_3");
  objStartPos4 = group.findChild("Start_Race_4");
  objStartPos6 = group.findChild("Start_Race_6");
}

// Gives the existing opponents their path and start position. The table holds references to the
// member handles, so it sees whatever findTrackObjects set last; an opponent that was not made is
// passed over.
void scene_manager::placeOpponents() {
  const struct {
    engine::ObjectHandle& bot;
    const engine::ObjectHandle& path;
    const engine::ObjectHandle& start;
  } bots[] = {{pDrone3, objTarget3, objStartPos3}, {pDrone4, objTarget4, objStartPos4}, {pDrone6, objTarget6, objStartPos6}};
  for (const auto& b : bots) {
    engine::GameObject* bot = b.bot.get();
    if (!bot) continue;
    requiredSend(*bot, "SetTarget", b.path);
    requiredSend(*bot, "startRace", b.start);
  }
}

void scene_manager::makeOpponents() {
  const struct {
    const engine::Prefab& made;
    // A reference to the member handle, so that the assignment at the end of the loop stores the
    // new opponent in pDrone3, pDrone4 or pDrone6.
    engine::ObjectHandle& bot;
    const engine::ObjectHandle& path;
    const char* name;
  } bots[] = {{objDrone3, pDrone3, objTarget3, "Drone_Bot_3"},
              {objDrone4, pDrone4, objTarget4, "Drone_Bot_4"},
              {objDrone6, pDrone6, objTarget6, "Drone_Bot_6"}};
  for (const auto& b : bots) {
    const engine::GameObject* original = b.made.get();
    // An opponent that still exists is kept, so choosing another track does not add a second set;
    // placeOpponents then sends the old ones to the new track.
    if (!original || b.bot) continue;
    const engine::GameObject* path = b.path.get();
    engine::GameObject& bot = path ? scene().instantiate(*original, path->transform().position(), path->transform().rotation())
                                   : scene().instantiate(*original);
    bot.setName(b.name);
    b.bot = bot.handle();
  }
}

// Takes the 1-based track number. The store is written first because PlayRace reads the selection
// back from it.
void scene_manager::SetCurrentLevel(int lev) {
  if (engine::Store* store = scene().service<engine::Store>()) store->setInt(foundation::kCurrentSelectLevel, lev);
  pCurrentSelect = lev;
  playWindow(objMenuSelectRace, "WindowToBottom");

  // The player is made once: choosing a track again from the menu reuses it.
  if (!pObjDrone)
    if (const engine::GameObject* player = objPlayer.get()) {
      engine::GameObject& made = scene().instantiate(*player);
      made.setName("PLAYER");
    }
  setShown(objCameraStart, false);
  setShown(Check_Mishen_all, true);
  setShown(objDecor, true);
  // Looked up after the player is made, so that a "Drone" brought in with it can be found. The
  // handle holds that object, not the one renamed "PLAYER", and it is also what the test above
  // checks on the next choice.
  pObjDrone = scene().find("Drone");

  // The order matters: the lookup supplies the path points at which makeOpponents creates the
  // opponents, and placeOpponents needs both.
  findTrackObjects(lev - 1);
  makeOpponents();
  placeOpponents();
  setShown(objBonuses, true);
  startSequence(PlayRace());
}

engine::Sequence scene_manager::PlayRace() {
  if (const engine::Store* store = scene().service<engine::Store>())
    pCurrentSelect = store->getInt(foundation::kCurrentSelectLevel);
  requiredSend(gameObject(), "OnFadeIN");
  co_await engine::wait(3.5);
  if (const engine::GameObject* all = Check_Mishen_all.get()) {
    const auto& groups = all->children();
    // Guards the index below, since the selection is 1-based: track 1 uses group 0, and a stored 0
    // matches no group.
    if (pCurrentSelect >= 1 && pCurrentSelect <= static_cast<int>(groups.size())) {
      const auto gates = groups[static_cast<std::size_t>(pCurrentSelect - 1)]->children();
      for (engine::GameObject* gate : gates)
        if (gate->name() == "CheckPoint_01") {
          // The gate gets the drone before it is set off, so the reference is already delivered
          // when "Detonate" arrives.
          requiredSend(*gate, "SetObjectDrone", pObjDrone);
          requiredSend(*gate, "Detonate");
        }
    }
  }
  // Outside the checks above, so the screen is cleared even when no gate was found.
  requiredSend(gameObject(), "OnFadeOUT");
}

// Unlike SetCurrentLevel this takes a 0-based index: 0 is track 1. It makes no opponents and only
// moves those that exist.
void scene_manager::StartRace(int level) {
  findTrackObjects(level);
  placeOpponents();
}

void scene_manager::StartingRace() {
  // These names have to match the ones makeOpponents gives, because the opponents are addressed by
  // name here and not through their handles.
  for (const char* bot : {"Drone_Bot_3", "Drone_Bot_4", "Drone_Bot_6"})
    foundation::sendTo(scene(), bot, "StartingRace", {}, Scope::Broadcast, Receiver::Required);
}

engine::Sequence scene_manager::Loadinglevel(int level) {
  requiredSend(gameObject(), "OnFadeIN");
  // Leaves the fade two seconds to cover the screen before the scene change is requested.
  co_await engine::wait(2.0);
  if (engine::Game* game = scene().service<engine::Game>()) game->requestScene(level);
}

}  // namespace race
