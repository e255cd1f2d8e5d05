#pragma once

#include <string>
#include <vector>

namespace drone {

/// The caption an award is shown with on the HUD: the caption, a space, the amount and " c".
std::string awardCaption(const std::string& caption, int coins);

/// What one pickup (a bonus box passed or a coin collected) earns.
struct PickupAward {
  enum class Sound { NotCoins, Bonus, Stunt };
  /// The caption in force afterwards; every award queued here is shown with it.
  std::string caption;
  /// Awards to queue, oldest first.
  std::vector<int> awards;
  std::vector<Sound> sounds;
  /// How often the announcer says phrase 3.
  int announcerPhrases = 0;
  /// Coin-icon animations to play, by count.
  std::vector<int> coinIcons;
  /// A set of ten was completed: the ten-coin series counter goes up by one.
  bool setCompleted = false;
  /// That set was the first ever: the first-set achievement is revealed.
  bool firstSet = false;
};

/// The award of one pickup at speed measure `speedMeasure` (|v|² / 5), flipped or not, given the
/// pickups counted towards the set (`setCount`, updated) and the sets completed before
/// (`setsCompleted`). Below a speed measure of 20 the pickup pays 0 and does not count.
PickupAward pickupAward(float speedMeasure, bool flipped, int& setCount, int setsCompleted);

}  // namespace drone
