#include "race/Mission_01.h"

#include <cmath>

#include "engine/app/Game.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Store.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiPainter.h"
#include "foundation/SceneMessages.h"
#include "foundation/StoreKeys.h"
#include "race/RaceRules.h"
#include "race/GateGroups.h"
#include "race/RaceUi.h"

namespace race {

using M = Mission_01;
using foundation::Receiver;
using foundation::Scope;

namespace {

constexpr const char* kManager = "0Scene_manager";

std::vector<std::string> defaultLeaderboards() {
  std::vector<std::string> ids;
  for (int l = 1; l <= foundation::kLocationCount; ++l)
    for (int t = 1; t <= foundation::kTrackCount; ++t)
      ids.push_back("leaderboard_location_" + std::to_string(l) + "_track_" + std::to_string(t));
  return ids;
}

}  // namespace

Mission_01::Mission_01() : leaderboardIds(defaultLeaderboards()) {}

void Mission_01::describe(engine::ClassBuilder<Mission_01>& c) {
  c.field("targetHudObj", &M::targetHudObj).field("pStartMiss", &M::pStartMiss);
  c.field("GUI_Title", &M::GUI_Title).field("GUI_Text", &M::GUI_Text).field("GUI_Time", &M::GUI_Time);
  c.field("GUI_TimeRace", &M::GUI_TimeRace).field("GUI_Laps", &M::GUI_Laps);
  c.field("GuiInfo", &M::GuiInfo).field("GuiSelect", &M::GuiSelect).field("GuiHud", &M::GuiHud);
  c.field("GuiPause", &M::GuiPause).field("GuiOptions", &M::GuiOptions);
  c.field("GuiSelectRaceButton", &M::GuiSelectRaceButton).field("GuiFreeflyButton", &M::GuiFreeflyButton);
  c.field("GuiNextRaceButton", &M::GuiNextRaceButton).field("GuiRestartRaceButton", &M::GuiRestartRaceButton);
  c.field("GuiLeaderBoardButton", &M::GuiLeaderBoardButton);
  c.field("StartSound", &M::StartSound).field("CountSound", &M::CountSound).field("AvardSound", &M::AvardSound);
  c.field("FieldSound", &M::FieldSound).field("CheckPoninSound", &M::CheckPoninSound);
  c.field("pTimeMission", &M::pTimeMission).field("pTimeMissionRace", &M::pTimeMissionRace);
  c.field("Compass3d", &M::Compass3d).field("Compass3d_GUI", &M::Compass3d_GUI).field("pTargTransf", &M::pTargTransf);
  c.field("All_Check_Mishen_Obj", &M::All_Check_Mishen_Obj).field("missionNumb", &M::missionNumb);
  c.field("TimeBonus", &M::TimeBonus).field("GUI_Medal_Null", &M::GUI_Medal_Null);
  c.field("GUI_Medal_Bronze", &M::GUI_Medal_Bronze).field("GUI_Medal_Silver", &M::GUI_Medal_Silver);
  c.field("GUI_Medal_Gold", &M::GUI_Medal_Gold).field("minutes", &M::minutes).field("seconds", &M::seconds);
  c.field("miliseconds", &M::miliseconds).field("pMaxlaps", &M::pMaxlaps);
  c.field("leaderboardIds", &M::leaderboardIds).field("achFirstRace", &M::achFirstRace);
  c.field("achFourthRace", &M::achFourthRace).field("achRaces", &M::achRaces);
  c.field("achFiveRecords", &M::achFiveRecords).field("achRecords", &M::achRecords);
  c.field("achFourBronze", &M::achFourBronze).field("achFourSilver", &M::achFourSilver);
  c.field("achFourGold", &M::achFourGold);

  // Messages reach these methods by the quoted name, as all_Check_StandBy reaches SetActiveLevel
  // of each gate group, so a name has to keep its spelling even if the method is renamed.
  c.op("other_Check_Hide", &M::other_Check_Hide).op("all_Check_StandBy", &M::all_Check_StandBy);
  c.op("PreTimeSelect", &M::PreTimeSelect).op("TimeSelected", &M::TimeSelected);
  c.op("StartMission", &M::StartMission).op("ViewLaps", &M::ViewLaps).op("ChangeLaps", &M::ChangeLaps);
  c.op("AddTime", &M::AddTime).op("AddTimeBonus", &M::AddTimeBonus);
  c.op("changeTargetCompass", &M::changeTargetCompass).op("EndMission", &M::EndMission);
  c.op("FieldMission", &M::FieldMission).op("ExitMission", &M::ExitMission);
  c.op("RestartingMission", &M::RestartingMission).op("ViewSelectRace", &M::ViewSelectRace).op("NextMission", &M::NextMission);
  c.op("ViewLeaderBoard", &M::ViewLeaderBoard).op("GameOver", &M::GameOver).op("RotateDrone", &M::RotateDrone);
}

engine::Store* Mission_01::store() const { return scene().service<engine::Store>(); }
engine::AudioSource* Mission_01::sound() const { return gameObject().getComponent<engine::AudioSource>(); }
// Without a store this is 0, which leaderboardId turns into an empty id, so no board is addressed.
int Mission_01::location() const { return store() ? store()->getInt(foundation::kCurrentSelectLocation) : 0; }

void Mission_01::toDrone(engine::OperationName name, const engine::MessageArg& arg) {
  foundation::send(gameObject(), name, arg, Scope::Broadcast, Receiver::Required);
}

// The online service answers on the same object once it exists; until then nothing receives these.
void Mission_01::toOnline(engine::OperationName name, const engine::MessageArg& arg) {
  foundation::send(gameObject(), name, arg, Scope::Broadcast, Receiver::Optional);
}

void Mission_01::toManager(engine::OperationName name, const engine::MessageArg& arg) {
  foundation::sendTo(scene(), kManager, name, arg, Scope::Broadcast, Receiver::Required);
}

void Mission_01::setWindow(const engine::ObjectHandle& window, bool shown) {
  playWindow(window, shown ? "MainWindowToBottom" : "WindowToBottom");
}

void Mission_01::setTitle(const std::string& text) { setUiText(GUI_Title, text); }

void Mission_01::setBody(const std::string& text, int fontSize) { setUiText(GUI_Text, text, fontSize); }

void Mission_01::showOnlyMedal(const engine::ObjectHandle& medal) {
  for (const engine::ObjectHandle* icon : {&GUI_Medal_Null, &GUI_Medal_Bronze, &GUI_Medal_Silver, &GUI_Medal_Gold})
    setShown(*icon, *icon == medal);
}

void Mission_01::showResultButtons(bool shown) {
  for (const engine::ObjectHandle* button : {&GuiSelectRaceButton, &GuiFreeflyButton, &GuiNextRaceButton,
                                             &GuiRestartRaceButton, &GuiLeaderBoardButton})
    setShown(*button, shown);
}

void Mission_01::showClocks(bool shown) {
  setShown(GUI_Laps, shown);
  setShown(GUI_Time, shown);
  setShown(GUI_TimeRace, shown);
}

void Mission_01::playSound(const std::string& clip, float volume) {
  if (engine::AudioSource* s = sound(); s && !clip.empty()) s->playOneShot(clip, volume);
}

void Mission_01::setPitch(float pitch) {
  if (engine::AudioSource* s = sound()) s->pitch = pitch;
}

void Mission_01::holdBody(bool asleep, bool colliderOn) {
  if (engine::Rigidbody* body = gameObject().getComponent<engine::Rigidbody>()) {
    // Without its collider nothing would catch the drone: an opponent passing close wakes the
    // sleeping body, and it would fall out of the world and crash after its finish. It floats
    // where it stopped until the collider is back.
    body->useGravity = colliderOn;
    if (!colliderOn) body->setVelocity(glm::vec3(0.0f));
    if (asleep)
      body->sleep();
    else
      body->wakeUp();
  }
  if (engine::Collider* collider = gameObject().getComponent<engine::Collider>()) collider->setEnabled(colliderOn);
}

// Both numbers count from 1, and the list runs through all tracks of one location before the next,
// as defaultLeaderboards builds it. Location 2, track 3 gives index kTrackCount + 2. Numbers out
// of range, or a list too short for the index, give an empty string, which callers take as no
// board.
std::string Mission_01::leaderboardId(int location, int track) const {
  if (location < 1 || location > foundation::kLocationCount || track < 1 || track > foundation::kTrackCount) return {};
  const auto index = static_cast<std::size_t>((location - 1) * foundation::kTrackCount + track - 1);
  return index < leaderboardIds.size() ? leaderboardIds[index] : std::string();
}

void Mission_01::onStart() {
  setEnabled(false);
  setShown(Compass3d, false);
  showClocks(false);
  showResultButtons(true);
  All_Check_Mishen_Obj = scene().find("Check_Mishen_all");
}

void Mission_01::onFrame() {
  if (!pStartMiss) return;
  if (engine::GameObject* compass = Compass3d.get())
    if (const engine::GameObject* target = pTargTransf.get()) compass->transform().lookAt(target->transform().position());

  pTimeMissionRace += scene().clock().deltaTime();
  const RaceClock clock = splitClock(pTimeMissionRace);
  // These three fields keep the last split time for resultText and medalProgress, which run after
  // the clock has stopped. miliseconds holds hundredths of a second.
  minutes = clock.minutes;
  seconds = clock.seconds;
  miliseconds = clock.hundredths;
  setUiText(GUI_TimeRace, formatClock(clock));

  pTimeMission -= scene().clock().deltaTime();
  setUiText(GUI_Time, "Time: " + std::to_string(roundHalfEven(pTimeMission)));
  // Tested before the countdown tick, so the frame that runs out of time starts the failure and no
  // tick. FieldMission clears pStartMiss, which ends the clock work at the top of this method.
  if (timeIsUp(pTimeMission)) {
    startSequence(FieldMission("Time Up!"));
  } else if (inFinalCountdown(pTimeMission)) {
    // The source must be silent before the next tick; otherwise one would start on every frame of
    // the final countdown.
    if (engine::AudioSource* s = sound(); s && !s->isPlaying()) playSound(CountSound, 1.0f);
  }
}

void Mission_01::other_Check_Hide(int CurrentMission) {
  if (!enabled()) return;
  missionNumb = CurrentMission + 1;
  hideOtherGateGroups(All_Check_Mishen_Obj, CurrentMission);
}

void Mission_01::all_Check_StandBy() {
  if (!enabled()) return;
  standByGateGroups(All_Check_Mishen_Obj);
}

engine::Sequence Mission_01::PreTimeSelect(glm::vec3 position) {
  if (!enabled()) co_return;
  toDrone("ViewMenus", true);
  // The manager gets the index from 0 again, undoing the + 1 of other_Check_Hide, which therefore
  // has to run first.
  toManager("StartRace", missionNumb - 1);
  toDrone("ChangeActive", false);
  toDrone("ToStartposition", position);
  toDrone("TimeScale", 1.0f);
  toDrone("sayToRupor", 4);
  setWindow(GuiHud, false);
  setWindow(GuiSelect, true);
  co_await engine::wait(0.5);
  toDrone("ViewFirstFocus", engine::ObjectHandle(scene().find("Button - Low")));
}

// A select of 0 leaves the mission. 1, 2 and 3 stand for bronze, silver and gold, and a value that
// medalOf maps to no medal is dropped before anything changes.
void Mission_01::TimeSelected(int select) {
  if (select == 0) {
    ExitMission();
    return;
  }
  const Medal medal = medalOf(select);
  if (medal == Medal::None) return;
  TimeBonus = select;
  startSequence(StartMission());
  // The medal's seconds become the starting time, since ExitMission leaves pTimeMission at 0. The
  // time does not run down yet; that waits for pStartMiss at the end of the countdown.
  AddTime(medalSeconds(medal));
  const engine::ObjectHandle* icons[] = {&GUI_Medal_Null, &GUI_Medal_Bronze, &GUI_Medal_Silver, &GUI_Medal_Gold};
  showOnlyMedal(*icons[select]);
}

engine::Sequence Mission_01::StartMission() {
  if (!enabled()) co_return;
  const std::string title = "Ready to Level " + std::to_string(missionNumb) + "/6";
  showResultButtons(false);
  toDrone("TimeScale", 1.0f);
  toDrone("ChangeActive", false);
  setWindow(GuiSelect, false);
  setWindow(GuiInfo, true);
  setTitle(title);
  setBody("Start in 3 Seconds", 18);
  setPitch(1.0f);
  playSound(CountSound, 1.0f);
  co_await engine::wait(1.0);
  setBody("Start in 2 Seconds", 20);
  setPitch(1.1f);
  playSound(CountSound, 1.1f);
  co_await engine::wait(1.0);
  setBody("Start in 1 Seconds", 22);
  setPitch(1.2f);
  playSound(CountSound, 1.2f);
  // This wait and the next make up the third second: 1.0 + 1.0 + 0.75 + 0.25 = 3 s. The info
  // window gives way to the race display a quarter of a second before the start.
  co_await engine::wait(0.75);
  setPitch(1.0f);
  setWindow(GuiInfo, false);
  setWindow(GuiHud, true);
  co_await engine::wait(0.25);
  toDrone("ApplyCameraFX2");
  // Undoes the sleep and the disabled collider that a finish leaves behind, before the drone is
  // made active.
  holdBody(false, true);
  setTitle("Start!");
  toDrone("ChangeActive", true);
  toManager("StartingRace");
  playSound(StartSound, 0.8f);
  toDrone("sayToRupor", 1);
  // Set in the same step as the drone's activation and the manager's StartingRace, so the clocks
  // start together with the race.
  pStartMiss = true;
  setShown(Compass3d, true);
  showClocks(true);
  co_await engine::wait(1.0);
  toDrone("ViewMenus", false);
}

void Mission_01::ViewLaps(int maxlaps) {
  pMaxlaps = maxlaps;
  setUiText(GUI_Laps, lapText(1, maxlaps));
}

void Mission_01::ChangeLaps(int currentlap) { setUiText(GUI_Laps, lapText(currentlap + 1, pMaxlaps)); }

void Mission_01::AddTime(int TepmTime) {
  // Time is added to what is left, so 12.5 s and a bonus of 10 make 22.5 s. The checkpoint sound
  // belongs to this call and is therefore requested at the medal choice too.
  pTimeMission += static_cast<float>(TepmTime);
  playSound(CheckPoninSound, 1.0f);
}

void Mission_01::AddTimeBonus() {
  if (!enabled()) return;
  // Coins depend on the medal chosen before the race, kept in TimeBonus. The label goes out before
  // the amount.
  const int coins = medalBonusCoins(medalOf(TimeBonus));
  if (coins == 0) return;
  toDrone("AplyScoreName", std::string_view("Time Bonus! "));
  toDrone("AplyGuiScore", coins);
}

void Mission_01::changeTargetCompass(engine::ObjectHandle target) {
  if (!enabled()) return;
  // Read by onFrame to aim the compass and by GatePilot as the gate to steer for.
  pTargTransf = target;
  if (engine::GameObject* marker = targetHudObj.get())
    foundation::send(*marker, "ChengTarget", target, Scope::Broadcast, Receiver::Required);
}

std::string Mission_01::resultText(const std::string& best) const {
  return "Race Time - " + formatClock({minutes, seconds, miliseconds}) + "\nBest Time - " + best;
}

// Steps 2 to 5 of the result: the best time, the leaderboard, the records counter and the medal.
void Mission_01::medalProgress(std::string& best) {
  engine::Store* s = store();
  const int l = location();
  const std::string timeKey = foundation::timeKey(l, missionNumb);
  const RaceClock clock{minutes, seconds, miliseconds};
  // The best time is read back after the possible write, so a new record is shown as its own best.
  // Without a store the run's own time stands in.
  if (s && beatsStoredTime(clock, s->getString(timeKey))) s->setString(timeKey, formatClock(clock));
  best = s ? s->getString(timeKey) : formatClock(clock);

  // Only the board's id goes out here; EndMission sends the time later, after the result texts.
  if (const std::string board = leaderboardId(l, missionNumb); !board.empty()) toOnline("AddIDToBoard", board);

  const int records = s ? s->getInt(foundation::kRecordsCountPref) + 1 : 1;
  if (s) s->setInt(foundation::kRecordsCountPref, records);
  if (records == 5) {
    toOnline("AddRevealingAchievement", achFiveRecords);
    toDrone("AplyGuiScore", recordsAward(records));
  }
  toOnline("AddIncrement", achRecords);
  toOnline("AddIncrementCount", 1);
  if (records == 10) toDrone("AplyGuiScore", recordsAward(records));

  const Medal medal = medalOf(TimeBonus);
  if (medal == Medal::None || !s) return;
  const std::string progressKey = foundation::progressKey(l, missionNumb);
  // Stored medal and counter change together or not at all. Only the counter of the medal won goes
  // up: gold adds nothing to bronze or silver. The fourth count of a kind also sends that medal's
  // achievement.
  if (raisesProgress(medal, s->getInt(progressKey))) {
    s->setInt(progressKey, static_cast<int>(medal));
    const std::string_view counterKey = medal == Medal::Bronze   ? foundation::kBronzeCountPref
                                        : medal == Medal::Silver ? foundation::kSilverCountPref
                                                                 : foundation::kGoldCountPref;
    const int count = s->getInt(counterKey) + 1;
    s->setInt(counterKey, count);
    if (count == 4)
      toOnline("AddRevealingAchievement",
               medal == Medal::Bronze ? achFourBronze : medal == Medal::Silver ? achFourSilver : achFourGold);
    if (const int coins = medalCounterAward(medal, count); coins != 0) toDrone("AplyGuiScore", coins);
  }
}

void Mission_01::raceCounter() {
  engine::Store* s = store();
  const int races = s ? s->getInt(foundation::kRaceCountPref) + 1 : 1;
  if (s) s->setInt(foundation::kRaceCountPref, races);
  // The count already includes this race. Races 1 and 4 bring an achievement and an award, while
  // race 8 below brings an award only.
  if (races == 1 || races == 4) {
    toOnline("AddRevealingAchievement", races == 1 ? achFirstRace : achFourthRace);
    toDrone("AplyGuiScore", raceCountAward(races));
  }
  toOnline("AddIncrement", achRaces);
  toOnline("AddIncrementCount", 1);
  if (races == 8) toDrone("AplyGuiScore", raceCountAward(races));
}

engine::Sequence Mission_01::EndMission() {
  if (!enabled()) co_return;
  toDrone("ViewMenus", true);
  showResultButtons(true);
  setWindow(GuiInfo, true);
  setWindow(GuiHud, false);
  playSound(StartSound, 1.0f);
  // Stops the clock work in onFrame, so the time stored and shown below stays at the last counted
  // frame.
  pStartMiss = false;
  toDrone("ChangeActive", false);
  holdBody(true, false);
  setTitle("Track " + std::to_string(missionNumb) + " COMPLETE! ");

  std::string best;
  medalProgress(best);
  const Medal medal = medalOf(TimeBonus);
  if (medal != Medal::None) {
    showOnlyMedal(GUI_Medal_Null);
    setBody(resultText(best), 18);
    co_await engine::wait(0.3);
    if (medal == Medal::Bronze) toDrone("ViewFirstFocus", engine::ObjectHandle(scene().find("Button - Next_Race")));
    // The result is built up in steps: both times at once, the coins after 0.3 s and the medal
    // after a further 0.7 s. withBonus is kept across the wait so the last step can extend it.
    const std::string withBonus = resultText(best) + "\nBonus - " + std::to_string(medalBonusCoins(medal)) + " COINS ";
    setBody(withBonus, 20);
    co_await engine::wait(0.7);
    setBody(withBonus + "\nYou Win - " + std::string(medalWord(medal)) + " MEDAL", 18);
    const float volume = medal == Medal::Bronze ? 1.1f : 1.2f;
    setPitch(medal == Medal::Bronze ? 1.1f : medal == Medal::Silver ? 1.2f : 1.3f);
    playSound(AvardSound, volume);
    // The icons stand in medal order with the null icon at 0, because TimeBonus is used directly
    // as the index.
    const engine::ObjectHandle* icons[] = {&GUI_Medal_Null, &GUI_Medal_Bronze, &GUI_Medal_Silver, &GUI_Medal_Gold};
    showOnlyMedal(*icons[TimeBonus]);
  }
  raceCounter();
  // Track 6 is the last one. After 0.7 s its message replaces the coin and medal lines but keeps
  // the two times.
  if (missionNumb == 6) {
    co_await engine::wait(0.7);
    setBody(resultText(best) + "\nCongratulations!\nYou opened all the Tracks!", 20);
    setPitch(1.5f);
    playSound(AvardSound, 1.2f);
    co_await engine::wait(0.3);
    setUiFontSize(GUI_Text, 18);
  }
  toDrone("sayToRupor", 3);
  toDrone("SetScore");
  showClocks(false);
  co_await engine::wait(1.0);
  // The time is sent in milliseconds, so 83.25 s goes out as 83250. The clocks are zeroed only
  // after this, or the value would be lost.
  toOnline("AddTimeToBoard", pTimeMissionRace * 1000.0f);
  co_await engine::wait(1.0);
  pTimeMission = 0.0f;
  pTimeMissionRace = 0.0f;
}

// The text is taken by value because a sequence can outlive the call that started it, and a
// reference to the caller's temporary string would dangle.
engine::Sequence Mission_01::FieldMission(std::string text) {
  if (!enabled()) co_return;
  showResultButtons(true);
  setShown(GuiNextRaceButton, false);
  pStartMiss = false;
  toDrone("ChangeActiveJoysticks", false);
  toDrone("ChangeActive", false);
  if (engine::Rigidbody* body = gameObject().getComponent<engine::Rigidbody>()) body->sleep();
  setWindow(GuiInfo, true);
  setWindow(GuiHud, false);
  // A pause or options panel still open when the race ends has its parent window sent away, so it
  // does not stay up with the result. A panel without a parent is left alone.
  for (const engine::ObjectHandle* panel : {&GuiPause, &GuiOptions})
    if (const engine::GameObject* shown = panel->get(); shown && shown->activeInHierarchy() && shown->parent())
      playWindow(shown->parent(), "WindowToBottom");
  setTitle("Race Over");
  setBody(text, 18);
  showOnlyMedal(GUI_Medal_Null);
  playSound(FieldSound, 1.0f);
  toDrone("TimeScale", 1.0f);
  showClocks(false);
  toDrone("ViewMenus", true);
  co_await engine::wait(0.5);
  toDrone("ViewFirstFocus", engine::ObjectHandle(scene().find("Button - Restart_Race")));
}

void Mission_01::ExitMission() {
  if (!enabled()) return;
  setShown(Compass3d, false);
  all_Check_StandBy();
  pStartMiss = false;
  holdBody(false, true);
  toDrone("StartDrone");
  toDrone("ViewMenus", false);
  pTimeMission = 0.0f;
  pTimeMissionRace = 0.0f;
  // Has to come last: all_Check_StandBy above returns at once on a disabled component, and the
  // gates would keep their race state.
  setEnabled(false);
}

void Mission_01::RestartingMission() {
  ExitMission();
  toManager("PlayRace");
}

void Mission_01::ViewSelectRace() {
  ExitMission();
  toManager("ViewSelectRace");
}

void Mission_01::NextMission() {
  ExitMission();
  // ExitMission does not clear missionNumb, so it still names the track just raced. The next track
  // is stored before PlayRace is sent.
  if (engine::Store* s = store())
    s->setInt(foundation::kCurrentSelectLevel, nextTrack(missionNumb, s->getInt(foundation::kCurrentSelectLevel)));
  toManager("PlayRace");
}

void Mission_01::ViewLeaderBoard() {
  if (const std::string board = leaderboardId(location(), missionNumb); !board.empty())
    toOnline("ViewLeaderboards", board);
}

engine::Sequence Mission_01::GameOver() {
  if (!enabled()) co_return;
  pStartMiss = false;
  setShown(GUI_Time, false);
  setShown(GUI_TimeRace, false);
  setTitle("SUCCESS!");
  setBody("You completed all missions!", 18);
  toDrone("sayToRupor", 3);
  co_await engine::wait(5.0);
  ExitMission();
  if (engine::Game* game = scene().service<engine::Game>()) game->requestScene(0);
}

void Mission_01::RotateDrone(glm::quat rotation) {
  if (!enabled()) return;
  toDrone("ToRotationDrone", rotation);
}

bool Mission_01::screenRect(glm::vec2 screenSize, engine::ScreenRect& out) const {
  out = compassRect(screenSize);
  return true;
}

void Mission_01::draw(engine::UiPainter& painter) {
  const engine::GameObject* compass = Compass3d.get();
  if (!pStartMiss || !compass) return;
  const engine::ScreenRect rect = compassRect(painter.screenSize());
  // The dial's arrow points right at 0° and turns clockwise, so a gate dead ahead (local yaw 90°
  // with the nose on +X) points up.
  drawCompassDial(painter, rect, compass->transform().localEulerAngles().y - 180.0f, Compass3d_GUI);
}

}  // namespace race
