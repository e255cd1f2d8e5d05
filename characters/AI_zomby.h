#pragma once

#include "characters/AI.h"
#include "engine/physics/Physics.h"

namespace characters {

/// A zombie on the gunners' framework: it patrols the waypoint graph at 1 m/s (or stands watch
/// with `doPatrol` off), chases what it sees at `speed` within `attackRangeAmt`, faces it almost
/// at once and strikes ("Fire" to its claws) instead of shooting. Its steps are physics steps.
class AI_zomby : public AI {
public:
  static void describe(engine::ClassBuilder<AI_zomby>& c);
  AI_zomby() {
    speed = 6.0f;
    shootAngle = 2.0f;
  }

  bool doPatrol = true;
  int searchMask = static_cast<int>(engine::kDefaultRaycastLayers);  ///< layers the sight line meets

  bool CanSeeTarget() const override;
  engine::Sequence StandWatch();
  engine::Sequence AttackPlayer() override;
  engine::Sequence SearchPlayer(glm::vec3 position) override;
  engine::Sequence Shoot() override;

  float currentSpeed() const { return speedAmt; }

protected:
  void onStart() override;
  engine::Sequence pause() override;
  float turnFactor() const override { return 100.0f * AI::turnFactor(); }
  float moveSpeed() const override { return speedAmt; }
  float attackLimit() const override { return attackRangeAmt; }
  void engaging() override { speedAmt = speed; }

private:
  float speedAmt = 1.0f;        ///< move speed now: 1 patrolling, `speed` chasing, 0 striking
  float attackRangeAmt = 0.0f;  ///< sight and chase range
};

}  // namespace characters
