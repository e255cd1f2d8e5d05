#pragma once

#include <string>

#include "drone/Drone_controleNew.h"

namespace drone {

/// Registers the build's part-model references: frames, batteries, modules, the nine motor sets
/// and their propellers (Obj_Motor_<rotors>_<class>_<index>).
void describeBuildFields(engine::ClassBuilder<Drone_controleNew>& c);

/// Shows or hides a part model (or any referenced object); an empty reference is left alone.
void show(const engine::ObjectHandle& object, bool shown);

/// A two-position option slider: at 1 the flag becomes `atOne` with `captionOne`, at 0 the
/// opposite with `captionZero`; other slider values change nothing.
void applySwitch(float slider, bool atOne, const char* captionOne, const char* captionZero, bool& flag,
                 std::string& caption);

/// Rotor counts of frame progress 1, 2, 3, and motor classes of motor progress 1, 2, 3.
inline constexpr int kRotorsOfFrame[3] = {3, 4, 6};
inline constexpr int kClassOfMotor[3] = {400, 700, 1000};

}  // namespace drone
