#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/physics/Physics.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Prefab.h"

namespace combat {

/// What the machine guns share: the trigger (20 bullets a second while "Fire" keeps coming, with
/// catch-up shots in long frames), the clip and spare clips, reloading, the muzzle flash shown in
/// frames with a shot, and the hit itself (a push at the hit point, "ApplyDamage" upward from the
/// collider). The members differ in how one shot plays out.
class Gun : public engine::Behaviour {
public:
  float range = 100.0f;        ///< metres a bullet reaches
  float fireRate = 0.05f;      ///< seconds between bullets
  float force = 10.0f;         ///< push at the hit point along the shot (newtons, for a step)
  float damage = 5.0f;         ///< per bullet
  int bulletsPerClip = 30;
  int clips = 1;               ///< spare clips
  float reloadTime = 0.5f;     ///< seconds
  int bulletsLeft = 0;         ///< in the clip
  engine::ObjectHandle hitParticles;    ///< sparks moved to each hit
  engine::Prefab hitParticlesZomb;      ///< blood made at hits on living targets
  engine::ObjectHandle PuliParticles;   ///< tracer, played on every shot
  engine::ObjectHandle DimokParticles;  ///< smoke, played on every shot
  engine::ObjectHandle SledPuli_obj;    ///< bullet trail (animated), played on every shot
  engine::ObjectHandle muzzleFlash;     ///< shown in frames with a shot
  std::string soundShoot, soundShootPopadanie, soundReload;  ///< clips: shot, hit on the living, reload
  engine::ObjectHandle rootObj;         ///< the carrier: hits on objects of its name show no sparks
  float nextFireTime = 0.0f;            ///< game time of the next bullet
  int m_LastFrameShot = -1;             ///< frame of the last shot

  /// Fires the bullets due since the last call while the clip holds any.
  void Fire();
  /// Bullets in the clip.
  int GetBulletsLeft() const { return bulletsLeft; }
  /// After reloadTime, takes a spare clip (when there is one) and fills the clip.
  engine::Sequence Reload();

  /// Names of colliders that bleed when hit (people, zombies, the quad bike).
  static bool isLiving(const std::string& colliderName);

protected:
  Gun() = default;
  Gun(const Gun&) = default;

  template <class T>
  static void describeAs(engine::ClassBuilder<T>& c);

  /// Plays out one bullet.
  virtual void shoot() = 0;
  /// The reload sound, when the member plays one.
  virtual bool playsReloadSound() const { return false; }
  /// The muzzle flash in a frame with a shot, and in the first frame without.
  virtual void flashOn(engine::GameObject& flash) { (void)flash; }
  virtual void flashOff() {}

  /// The ray of one bullet from the gun along its forward axis.
  std::optional<engine::RaycastHit> castBullet() const;
  /// Pushes what the ray hit and sends it the bullet's damage.
  void strike(const engine::RaycastHit& hit) const;
  /// Tracer, smoke, trail and shot sound.
  void playShotEffects() const;
  void playSound(const std::string& clip) const;
  /// Marks this frame as one with a shot and wakes the per-frame step for the muzzle flash.
  void markShot();

  void onStart() override;
  void onFrame() override;
};

template <class T>
void Gun::describeAs(engine::ClassBuilder<T>& c) {
  c.field("range", static_cast<float T::*>(&Gun::range)).field("fireRate", static_cast<float T::*>(&Gun::fireRate));
  c.field("force", static_cast<float T::*>(&Gun::force)).field("damage", static_cast<float T::*>(&Gun::damage));
  c.field("bulletsPerClip", static_cast<int T::*>(&Gun::bulletsPerClip)).field("clips", static_cast<int T::*>(&Gun::clips));
  c.field("reloadTime", static_cast<float T::*>(&Gun::reloadTime));
  c.field("bulletsLeft", static_cast<int T::*>(&Gun::bulletsLeft));
  using H = engine::ObjectHandle;
  c.field("hitParticles", static_cast<H T::*>(&Gun::hitParticles));
  c.field("hitParticlesZomb", static_cast<engine::Prefab T::*>(&Gun::hitParticlesZomb));
  c.field("PuliParticles", static_cast<H T::*>(&Gun::PuliParticles));
  c.field("DimokParticles", static_cast<H T::*>(&Gun::DimokParticles));
  c.field("SledPuli_obj", static_cast<H T::*>(&Gun::SledPuli_obj));
  c.field("muzzleFlash", static_cast<H T::*>(&Gun::muzzleFlash));
  c.field("soundShoot", static_cast<std::string T::*>(&Gun::soundShoot));
  c.field("soundShootPopadanie", static_cast<std::string T::*>(&Gun::soundShootPopadanie));
  c.field("soundReload", static_cast<std::string T::*>(&Gun::soundReload));
  c.field("rootObj", static_cast<H T::*>(&Gun::rootObj));
  c.field("nextFireTime", static_cast<float T::*>(&Gun::nextFireTime));
  c.field("m_LastFrameShot", static_cast<int T::*>(&Gun::m_LastFrameShot));
  c.op("Fire", &Gun::Fire).op("Reload", &Gun::Reload);
}

}  // namespace combat
