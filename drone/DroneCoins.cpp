// Drone_controleNew's coins: the award queue shown one a second, bonus boxes and coins flown through, bonuses.
#include "drone/rules/CoinAwards.h"
#include "drone/Drone_controleNew.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UiText.h"
#include "foundation/SceneMessages.h"
#include "foundation/StoreKeys.h"

namespace drone {

using foundation::Receiver;
using foundation::Scope;

namespace {

// A new caption appears at this size for 0.3 seconds, then drops to the resting size.
constexpr int kCaptionFontSize = 20;
constexpr int kRestingFontSize = 16;
// Achievement roles; the online-services component turns them into the service's identifiers.
constexpr const char* kFirstTenCoinsAchievement = "first_ten_coins";
constexpr const char* kTenCoinsAchievement = "ten_coins";

}  // namespace

void Drone_controleNew::describeCoins(engine::ClassBuilder<Drone_controleNew>& c) {
  using D = Drone_controleNew;
  c.field("GUI_Score", &D::GUI_Score).field("CoinObjAnimate", &D::CoinObjAnimate);
  c.field("pSounRepareParts", &D::pSounRepareParts).field("pSoundBonus", &D::pSoundBonus);
  c.field("pSounStunt", &D::pSounStunt).field("tempTriggerObj", &D::tempTriggerObj).field("ifpswith", &D::ifpswith);
  c.op("SetScore", &D::SetScore).op("ViewFirstList", &D::ViewFirstList).op("ViewFirstListOut", &D::ViewFirstListOut);
  c.op("sayToRupor", &D::sayToRupor).op("addStuntBonus", &D::addStuntBonus);
  c.op("ProverkaTriggerBonus", &D::ProverkaTriggerBonus).op("MultiAnimCoins", &D::MultiAnimCoins);
}

// Looked up afresh on each use, because the text object may vanish while a sequence waits.
engine::UiText* Drone_controleNew::scoreText() const {
  engine::GameObject* text = GUI_Score.get();
  return text ? text->getComponent<engine::UiText>() : nullptr;
}

// One round of the display loop: it pays out at most one award, waits a second in all and starts
// the next round, even when the queue is empty. Start it only once, since a second loop would
// empty the queue at double speed.
engine::Sequence Drone_controleNew::ViewFirstList() {
  if (!arrScore.empty()) {
    const int coins = arrScore.front();
    // Taken off the queue before the first wait, so no other round can pay the same award.
    arrScore.erase(arrScore.begin());
    foundation::sendTo(scene(), "IAPManager", "ChangeScore", coins, Scope::Broadcast, Receiver::Required);
    pMyScore += coins;
    // A balance that reaches zero or less marks the drone as damaged and is held at 0: with 3
    // coins, a cost of 5 leaves 0.
    ifDamaged = pMyScore <= 0;
    if (ifDamaged) pMyScore = 0;
    // A zero award, as for a pickup at low speed, shows its caption without this sound.
    if (coins != 0) playOwnSound(pSounRepareParts);
    if (engine::UiText* text = scoreText()) {
      text->setText(awardCaption(pScoreName, coins));
      text->setFontSize(kCaptionFontSize);
    }
  }
  co_await engine::wait(0.3);
  if (engine::UiText* text = scoreText()) text->setFontSize(kRestingFontSize);
  co_await engine::wait(0.7);
  if (engine::UiText* text = scoreText()) text->setText({});
  ViewFirstListOut();
}

void Drone_controleNew::ViewFirstListOut() { startSequence(ViewFirstList()); }

void Drone_controleNew::SetScore() {
  if (engine::Store* s = store()) s->setInt(foundation::kMyScore, pMyScore);
}

void Drone_controleNew::sayToRupor(int phrase) {
  if (engine::GameObject* rupor = objRupor.get())
    foundation::send(*rupor, "rupor_say", phrase, Scope::Broadcast, Receiver::Required);
}

// Carries out what pickupAward decides. That call also advances pTempBonusCount, so it must run
// exactly once per pickup.
void Drone_controleNew::addStuntBonus() {
  const int setsBefore = storedInt(foundation::kTenCoinsCountPref);
  const PickupAward award = pickupAward(pSpeedReal, pRotateCheck, pTempBonusCount, setsBefore);
  // The display loop reads the caption when it shows an award, so older awards still waiting in
  // the queue appear with this newer one.
  pScoreName = award.caption;
  for (const PickupAward::Sound sound : award.sounds)
    playOwnSound(sound == PickupAward::Sound::NotCoins ? pSounNotCoins
                 : sound == PickupAward::Sound::Stunt  ? pSounStunt
                                                       : pSoundBonus);
  for (int i = 0; i < award.announcerPhrases; ++i) sayToRupor(3);
  // The animations run side by side: a flipped pickup that completes a set starts two sequences of
  // ten.
  for (const int count : award.coinIcons) startSequence(MultiAnimCoins(count));
  for (const int coins : award.awards) AplyGuiScore(coins);
  if (award.setCompleted) {
    // The count read before the award is the base, so the stored total rises by one per completed
    // set.
    if (engine::Store* s = store()) s->setInt(foundation::kTenCoinsCountPref, setsBefore + 1);
    if (award.firstSet)
      foundation::send(gameObject(), "AddRevealingAchievement", std::string_view(kFirstTenCoinsAchievement));
    foundation::send(gameObject(), "AddIncrement", std::string_view(kTenCoinsAchievement));
    foundation::send(gameObject(), "AddIncrementCount", 1);
  }
  // Both paths of pickupAward add a sound, so the list is never empty here. A pickup that was too
  // slow gets no camera effect.
  if (award.sounds.front() != PickupAward::Sound::NotCoins) startSequence(ApplyCameraFX2());
}

// A box pays only if it differs from the last one touched, so hovering in it or flying back at
// once earns nothing more. A pass that was too slow also uses the box up until another is touched.
void Drone_controleNew::ProverkaTriggerBonus(engine::ObjectHandle box) {
  if (box != tempTriggerObj) addStuntBonus();
  tempTriggerObj = box;
  if (engine::GameObject* boxes = objBoxsBonus.get())
    foundation::send(*boxes, "SetCurrentBox", box, Scope::Broadcast, Receiver::Required);
}

// Plays are half a second apart, so a count of 10 takes five seconds.
engine::Sequence Drone_controleNew::MultiAnimCoins(int count) {
  for (int i = 0; i < count; ++i) {
    if (engine::GameObject* icon = CoinObjAnimate.get())
      foundation::send(*icon, "Play", std::string_view("CoinAnimate"), Scope::Object, Receiver::Optional);
    co_await engine::wait(0.5);
  }
}

void Drone_controleNew::onTriggerStay(engine::Collider& other) {
  if (!ifpswith || !pActive) return;
  engine::GameObject& object = other.gameObject();
  if (object.tag() == "action") {
    if (object.name() == "box_bonus") {
      ProverkaTriggerBonus(&object);
    } else if (object.name() == "Coin_Bonus") {
      // A coin is removed even when the drone was too slow and it pays 0, so it needs no check
      // against the last object.
      scene().destroy(object);
      addStuntBonus();
    }
  }
  // A pickup counts at most once per quarter second, however long the drone stays inside.
  ifpswith = false;
  startSequence(pickupCooldown());
}

// Reopens the gate that onTriggerStay closes. If this sequence were cut short, pickups would stay
// off until something else set ifpswith.
engine::Sequence Drone_controleNew::pickupCooldown() {
  co_await engine::wait(0.25);
  ifpswith = true;
}

}  // namespace drone
