#include "drone/rules/CoinAwards.h"

namespace drone {

namespace {
constexpr float kMinimumSpeedMeasure = 20.0f;  // 10 m/s
constexpr int kSetSize = 10;
}  // namespace

std::string awardCaption(const std::string& caption, int coins) {
  return caption + " " + std::to_string(coins) + " c";
}

PickupAward pickupAward(float speedMeasure, bool flipped, int& setCount, int setsCompleted) {
  using Sound = PickupAward::Sound;
  PickupAward award;
  if (speedMeasure <= kMinimumSpeedMeasure) {
    award.caption = "Low Speed! ";
    award.awards = {0};
    award.sounds = {Sound::NotCoins};
    return award;
  }
  ++setCount;
  award.caption = std::to_string(setCount) + " of 10 Coins Find + ";
  const int coins = flipped ? 10 : 1;
  award.awards.push_back(coins);
  award.sounds.push_back(flipped ? Sound::Stunt : Sound::Bonus);
  award.coinIcons.push_back(coins);
  if (flipped) ++award.announcerPhrases;
  if (setCount == kSetSize) {
    award.sounds.push_back(Sound::Stunt);
    award.caption = std::to_string(setCount) + " of 10 Coins Bonus +";
    award.awards.push_back(10);
    setCount = 0;
    ++award.announcerPhrases;
    award.coinIcons.push_back(10);
    award.setCompleted = true;
    const int sets = setsCompleted + 1;
    award.firstSet = sets == 1;
    if (award.firstSet) award.awards.push_back(50);
    if (sets == 5) award.awards.push_back(75);
  }
  return award;
}

}  // namespace drone
