#pragma once

#include "engine/store/Store.h"

namespace foundation {

/// The options that the menu's settings panel and the drone's options panel both store.
struct FlightOptions {
  int maxAngle = 0;       ///< "Max_Angle_Pref", degrees
  int maxAngleRoll = 0;   ///< "Max_Angle_Pref_Roll", degrees
  float speedYaw = 0.0f;  ///< "Max_Speed_Yav_Pref"
  int gameInput = 0;      ///< "isGameInput_Pref"
  /// Slider values, cut to whole numbers when stored.
  float xInputSlider = 0.0f, leftHandedSlider = 0.0f, expertSlider = 0.0f, qualitySlider = 0.0f;
};

/// Stores the options in the order the panels save them: pitch, roll, yaw, input source,
/// controller type, stick mode, expert mode, quality.
void saveFlightOptions(engine::Store& store, const FlightOptions& options);

/// What a quality slider value selects: the renderer level, fog, and the caption.
struct QualityChoice {
  int level;
  bool fog;
  const char* caption;
};

/// The choice of slider value 1 ("Quality - Low"), 2 or 3; nullptr for any other value.
const QualityChoice* qualityChoice(float slider);

}  // namespace foundation
