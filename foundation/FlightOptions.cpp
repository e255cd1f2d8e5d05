/*
 * Writes a set of options to the store under their fixed keys, and maps a quality slider's value
 * to a row of constant settings.
 */
#include "foundation/FlightOptions.h"

#include "foundation/StoreKeys.h"

namespace foundation {

void saveFlightOptions(engine::Store& store, const FlightOptions& o) {
  store.setInt(kMaxAnglePref, o.maxAngle);
  store.setInt(kMaxAnglePrefRoll, o.maxAngleRoll);
  store.setFloat(kMaxSpeedYavPref, o.speedYaw);
  store.setInt(kIsGameInputPref, o.gameInput);
  store.setInt(kIsXInputModePref, static_cast<int>(o.xInputSlider));
  store.setInt(kIsLeftHandedModePref, static_cast<int>(o.leftHandedSlider));
  store.setInt(kIsExpertModePref, static_cast<int>(o.expertSlider));
  store.setInt(kQualityImg, static_cast<int>(o.qualitySlider));
}

const QualityChoice* qualityChoice(float slider) {
  // Static storage keeps the returned pointer valid after the call.
  static constexpr QualityChoice kChoices[] = {
      {0, false, "Quality - Low"}, {2, true, "Quality - Medium"}, {4, true, "Quality - High"}};
  // The cast drops the fraction, so 2.9 becomes 2 and picks the medium row at index 1, while 0.5
  // becomes 0 and gives nullptr.
  const int value = static_cast<int>(slider);
  return value >= 1 && value <= 3 ? &kChoices[value - 1] : nullptr;
}

}  // namespace foundation
