#pragma once

#include <string>

#include "characters/AI.h"

namespace characters {

/// A team gunner: its target is the nearest visible body carrying `TargetTag` within
/// `attackRange`, looked for again whenever it has none (its own place stands in for "none"). It
/// walks on toward its waypoint only while it sees no target, and aims within 40 degrees.
class new_ai_team : public AI {
public:
  static void describe(engine::ClassBuilder<new_ai_team>& c);
  new_ai_team() { shootAngle = 40.0f; }

  engine::ObjectHandle defaulttarget;  ///< its own object: the target while it has none
  std::string TargetTag;               ///< the tag of the bodies it may target

  /// Among the colliders within `attackRange` that belong to a rigid body, takes each one of
  /// `TargetTag` whose body's bounds come within range, and after each collider looked at falls
  /// back to the target it had when the target in hand cannot be seen.
  void SearchClosestTarget();
  engine::Sequence Shoot() override;

protected:
  void onStart() override;
  void onFrame() override;
  const char* targetTag() const override { return TargetTag.c_str(); }
  engine::Sequence patrolStep(engine::ObjectHandle goal) override;
  void searchFailed() override { SearchClosestTarget(); }
  bool targetGone() override;

private:
  bool hasNoTarget() const { return target == defaulttarget; }
};

}  // namespace characters
