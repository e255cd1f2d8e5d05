#include "menu/GooglePlayServices.h"

#include <cmath>
#include <cstdio>

#include "engine/app/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/Store.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/WidgetBuilder.h"
#include "foundation/SceneMessages.h"
#include "foundation/StoreKeys.h"

namespace menu {

using foundation::Receiver;
using foundation::Scope;

namespace {

// An empty handle, or an object without a UiButton, is passed over, so a scene need not fill in
// every button.
void setInteractable(const engine::ObjectHandle& button, bool on) {
  if (engine::GameObject* object = button.get())
    if (auto* b = object->getComponent<engine::UiButton>()) b->interactable = on;
}

void setShown(const engine::ObjectHandle& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->setActive(shown);
}

// The text of a list window built by listWindow (hidden windows are not found by name).
void setListText(const engine::ObjectHandle& window, const std::string& text) {
  // The title is built by the same label call, so the text child is told apart by its name, the
  // window's name plus " Text".
  if (engine::GameObject* w = window.get())
    for (engine::GameObject* child : w->children())
      if (auto* label = child->getComponent<engine::UiText>(); label && child->name() == w->name() + " Text")
        label->setText(text);
}

std::string raceTime(long long milliseconds) {
  char text[32];
  // Hundredths are cut, not rounded: 83456 gives 1 minute, 83 % 60 = 23 seconds and 8345 % 100 =
  // 45, so "01:23.45".
  std::snprintf(text, sizeof text, "%02lld:%02lld.%02lld", milliseconds / 60000, milliseconds / 1000 % 60,
                milliseconds / 10 % 100);
  return text;
}

}  // namespace

void GooglePlayServices::describe(engine::ClassBuilder<GooglePlayServices>& c) {
  using G = GooglePlayServices;
  c.field("ViewAchivesButton", &G::ViewAchivesButton).field("ViewLeaderButton", &G::ViewLeaderButton);
  c.field("ViewLeaderButton2", &G::ViewLeaderButton2).field("ConnectGps", &G::ConnectGps);
  c.field("ConnectGps2", &G::ConnectGps2).field("ifConnect", &G::ifConnect).field("ifMenu", &G::ifMenu);
  c.field("pleaderboardID", &G::pleaderboardID).field("pIncrem", &G::pIncrem);
  c.op("ConnectGPS", &G::ConnectGPS).op("LoadArchive", &G::LoadArchive).op("AddIDToBoard", &G::AddIDToBoard);
  c.op("AddTimeToBoard", &G::AddTimeToBoard).op("ViewLeaderboards", &G::ViewLeaderboards);
  c.op("ViewAllLeaderBoards", &G::ViewAllLeaderBoards).op("AddRevealingAchievement", &G::AddRevealingAchievement);
  c.op("AddIncrement", &G::AddIncrement).op("AddIncrementCount", &G::AddIncrementCount);
  c.op("ViewAllAchievements", &G::ViewAllAchievements).op("LogOutGPlay", &G::LogOutGPlay).op("plusCount", &G::plusCount);
}

void GooglePlayServices::onAwake() {
  if (engine::Game* game = scene().service<engine::Game>())
    m_config = readServicesConfig(game->files().readJson("services.json"), "services.json", scene().log());
}

void GooglePlayServices::onStart() {
  // A sign-in button left unset is the one named "Button - Sign in" that shares this object's root
  // (the race scenes' player carries it in its result window).
  if (!ConnectGps.get()) {
    const engine::GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    for (engine::GameObject* button : scene().findAllNamed("Button - Sign in"))
      if (button->isDescendantOf(*root)) ConnectGps = button;
  }
  // Activation: the client exists from the start; signing in waits for the player.
  if (!m_service)
    if (engine::Store* store = scene().service<engine::Store>()) m_service = std::make_shared<LocalGameService>(*store, m_config);
  signInAnswer(false);
}

// A name the configuration does not list passes through unchanged, so an unknown role reaches the
// service as if it were an identifier.
std::string GooglePlayServices::idOf(const std::string& roleOrId) const {
  const ServicesConfig::Achievement* a = m_config.achievement(roleOrId);
  return a ? a->id : roleOrId;
}

void GooglePlayServices::ConnectGPS() { signInAnswer(m_service && m_service->signIn()); }

void GooglePlayServices::signInAnswer(bool success) {
  // Set before LoadArchive runs, because the reveals and increments it sends are dropped while the
  // flag is false.
  ifConnect = success;
  for (const engine::ObjectHandle* b : {&ViewAchivesButton, &ViewLeaderButton, &ViewLeaderButton2}) setInteractable(*b, success);
  setShown(ConnectGps, !success);
  setShown(ConnectGps2, !success);
  if (success && ifMenu) LoadArchive();
}

void GooglePlayServices::LoadArchive() {
  if (!m_service) return;
  const std::vector<GameService::Achievement> returned = m_service->achievements();
  if (returned.empty()) return scene().log().info("No achievements returned");
  const engine::Store* store = scene().service<engine::Store>();
  if (!store) return;
  const AchievementCatchUp catchUp = achievementCatchUp(returned, *store, m_config);
  for (const std::string& id : catchUp.reveal) AddRevealingAchievement(id);
  for (const auto& [id, steps] : catchUp.increment) {
    // Overwrites what AddIncrement remembered, so an AddIncrementCount without a new AddIncrement
    // goes to the last achievement caught up.
    pIncrem = id;
    CompleteAddIncrementAchievement(id, steps);
  }
}

// An identifier given while signed out is not remembered; it has to be given again after sign-in
// before AddTimeToBoard can use it.
void GooglePlayServices::AddIDToBoard(std::string id) {
  if (ifConnect) pleaderboardID = std::move(id);
}

// NaN, infinite and negative times are dropped; the first two have no integer value to convert to.
// A time of 83456.5 is submitted as 83456.
void GooglePlayServices::AddTimeToBoard(float time) {
  // Whole milliseconds, the fraction cut off: a time is never reported better than it was.
  if (ifConnect && std::isfinite(time) && time >= 0.0f) CompleteToBoard(static_cast<long long>(time), pleaderboardID);
}

void GooglePlayServices::CompleteToBoard(long long score, const std::string& id) {
  // The focus moves to the leaderboard button only once the service has accepted the score; a
  // refusal ends here without a message.
  if (!ifConnect || !m_service || !m_service->submitScore(id, score)) return;
  if (engine::GameObject* button = ViewLeaderButton.get())
    foundation::send(gameObject(), "ViewFirstFocus", engine::ObjectHandle(button), Scope::Object, Receiver::Optional);
}

// An empty `id` filters nothing and lists every track, as ViewAllLeaderBoards does.
void GooglePlayServices::ViewLeaderboards(std::string id) {
  if (ifConnect) showBoards(id);
}

void GooglePlayServices::ViewAllLeaderBoards() {
  if (ifConnect) showBoards({});
}

void GooglePlayServices::AddRevealingAchievement(std::string id) {
  if (ifConnect && m_service) m_service->reveal(idOf(id));
}

// Works while signed out too: the check comes in the later AddIncrementCount, which sends its
// steps for the identifier remembered last.
void GooglePlayServices::AddIncrement(std::string id) { pIncrem = idOf(id); }

void GooglePlayServices::AddIncrementCount(int steps) { CompleteAddIncrementAchievement(pIncrem, steps); }

void GooglePlayServices::CompleteAddIncrementAchievement(const std::string& id, int steps) {
  if (ifConnect && m_service) m_service->increment(idOf(id), steps);
}

void GooglePlayServices::LogOutGPlay() {
  if (m_service) m_service->signOut();
  signInAnswer(false);
}

void GooglePlayServices::plusCount() {
  if (engine::Store* store = scene().service<engine::Store>())
    store->setInt(foundation::kTenCoinsCountPref, store->getInt(foundation::kTenCoinsCountPref) + 1);
}

// The names matter to other methods: setListText looks for the " Text" child, and the two views
// find "Button - Close " plus the window's name to focus it.
engine::GameObject& GooglePlayServices::listWindow(const std::string& name, const std::string& title) {
  engine::Scene& s = scene();
  engine::GameObject& w = engine::window(s, nullptr, name, {340, 60, 600, 640});
  engine::label(s, w, name + " Title", {24, 12, 552, 44}, title, engine::look::kTitle);
  engine::label(s, w, name + " Text", {24, 64, 552, 500}, "", engine::look::kBody, engine::UiAlignment::TopLeft);
  engine::GameObject* window = &w;
  engine::button(s, w, "Button - Close " + name, {200, 576, 200, 48}, "Close", [window] { engine::showWindow(window, false); });
  return w;
}

void GooglePlayServices::showBoards(const std::string& only) {
  // Built at the first view and reused while the handle still leads to it.
  if (!m_boards.get()) m_boards = &listWindow("Leaderboards", "Leaderboards");
  const engine::Store* store = scene().service<engine::Store>();
  std::string text;
  for (int location = 1; location <= foundation::kLocationCount; ++location)
    for (int track = 1; track <= foundation::kTrackCount; ++track) {
      const std::string board = m_config.leaderboard(location, track);
      // With `only` set, just the tracks of that board get a line; an identifier that fits none
      // leaves the list empty.
      if (!only.empty() && board != only) continue;
      const auto best = store ? store->bestScores(board, 1) : std::vector<long long>{};
      text += "Location " + std::to_string(location) + "   Track " + std::to_string(track) + "      " +
              (best.empty() ? std::string("no time yet") : raceTime(best.front())) + "\n";
    }
  setListText(m_boards, text);
  // Shown before the focus is set, because the close button of a hidden window is not found by
  // name.
  engine::showWindow(m_boards.get(), true);
  engine::UiFocus::of(scene()).select(scene().find("Button - Close Leaderboards"));
}

void GooglePlayServices::ViewAllAchievements() {
  if (!ifConnect || !m_service) return;
  if (!m_achievements.get()) m_achievements = &listWindow("Achievements", "Achievements");
  std::string text;
  for (const GameService::Achievement& a : m_service->achievements()) {
    const ServicesConfig::Achievement* entry = m_config.achievement(a.id);
    char percent[16];
    // The width of three lines the figures up: 5 is padded with two spaces, 100 fills the field.
    std::snprintf(percent, sizeof percent, "%3.0f %%", a.percentComplete);
    text += (a.complete ? "[done]  " : std::string("        ")) + (entry ? entry->title : a.id) + "   " + percent + "\n";
  }
  setListText(m_achievements, text);
  engine::showWindow(m_achievements.get(), true);
  engine::UiFocus::of(scene()).select(scene().find("Button - Close Achievements"));
}

void AdsPlacement::describe(engine::ClassBuilder<AdsPlacement>& c) {
  c.field("gameId", &AdsPlacement::gameId).field("placementId", &AdsPlacement::placementId);
  c.op("ShowAd", &AdsPlacement::ShowAd).op("HandleShowResult", &AdsPlacement::HandleShowResult);
}

void AdsPlacement::ShowAd() {
  // This platform has no advertising service: no placement is ever ready, nothing is shown and
  // play is never held up.
}

// Results other than 0 and 1 all count as completed. The focus request follows whatever the
// result, provided "Button - Close" is found.
void AdsPlacement::HandleShowResult(int result) {
  if (result == 0) scene().log().error("Video failed to show");
  else if (result == 1) scene().log().warning("Video was skipped - Do NOT reward the player");
  else scene().log().info("Video completed - Offer a reward to the player");
  if (engine::GameObject* close = scene().find("Button - Close"))
    foundation::send(gameObject(), "ViewFirstFocus", engine::ObjectHandle(close), Scope::Object, Receiver::Optional);
}

}  // namespace menu
