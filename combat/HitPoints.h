#pragma once

namespace combat {

/// When a receiver counts as dead: at 0 hit points or below, or only below 0.
enum class DeadAt { ZeroOrBelow, BelowZero };

/// Subtracts `damage` from `hitPoints` unless the receiver is dead already, so that it dies once;
/// true when this hit killed it.
bool takeDamage(float& hitPoints, float damage, DeadAt deadAt = DeadAt::ZeroOrBelow);

}  // namespace combat
