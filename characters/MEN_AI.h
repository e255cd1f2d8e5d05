#pragma once

#include "characters/Human.h"

namespace characters {

/// A civilian, man ("Men") or woman ("Women"; the name picks the clips). He walks his four
/// waypoints, strolls one way or stands, keeps an eye on the drone: stops and stares at it
/// within 8 or 9 m (drawn at start), flees while frightened, and is hurt when it comes within
/// 1.5 m. Every hurt costs the player a point and every death five ("Attack Human! "). A
/// zombie that strikes him has his attention for 6 s.
class MEN_AI : public Human {
public:
  static void describe(engine::ClassBuilder<MEN_AI>& c);

  int Dist_to_Drone_max = 8;   ///< attention distance, drawn at start: 8 or 9
  bool pDistOpaque = true;     ///< a distance measurement may start

  void ApplyDamage(float damage);
  /// The hurt: its clip, the damage, a point off the player, then 10 s of fear.
  engine::Sequence GetHit(float damage);
  /// Watches `attacker` for 6 s, then the drone again.
  engine::Sequence ChangeTarget(engine::ObjectHandle attacker);

  void StartWalk();
  void FearWalk();
  void StopMove();
  void StartRun();
  void RandomEventMove();
  void RandomEventIdle() { StopMove(); }
  void RandomEventFearMove();
  /// One of crouch, block, hurt (5), dodge or strike (twice as likely), drawn.
  void RandomEventFear();

  engine::Sequence Attack();
  engine::Sequence Uklon();
  engine::Sequence Croach();
  engine::Sequence Block();
  engine::Sequence StopIfContact();
  /// The death: its clip, effects, five points off the player, the volume off; the body stays.
  engine::Sequence Destroy();

protected:
  void onStart() override;
  void onFrame() override;
  void onDisable() override;

private:
  /// The clip of `action` ("walk", "strike", ...) for this civilian's name; empty for another name.
  std::string clip(std::string_view action) const;
  bool play(std::string_view action);
  /// Waits the clip's length when the action has a clip.
  engine::Sequence reaction(std::string_view action, const engine::Prefab& voice, bool watch);
  engine::Sequence measureDistance();
  void eventStep();
};

}  // namespace characters
