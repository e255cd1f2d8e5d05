/*
 * Animates a group of spectators, the children of its object. onStart gives them their clips and
 * sets them idling through Anim_People(1); Anim_People(2) starts a cheer together with the
 * calmDown sequence, which later calls Anim_People(1). Audience_Damage sends the same cheer
 * request upwards from the object that was hit.
 */
#include "race/Chelovec_anim.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "foundation/SceneMessages.h"

namespace race {

namespace {
constexpr float kFade = 0.3f;  // seconds of cross-fade between motions
}  // namespace

// m_random is not copied, so a copy begins with a fresh Random{31} instead of the state the
// original has reached.
Chelovec_anim::Chelovec_anim(const Chelovec_anim& other)
    : engine::Behaviour(other), IdleClip(other.IdleClip), StartClip(other.StartClip), ClapClip(other.ClapClip),
      AudioStart(other.AudioStart), AudioClap(other.AudioClap) {}

void Chelovec_anim::describe(engine::ClassBuilder<Chelovec_anim>& c) {
  c.field("IdleClip", &Chelovec_anim::IdleClip).field("StartClip", &Chelovec_anim::StartClip);
  c.field("ClapClip", &Chelovec_anim::ClapClip).field("AudioStart", &Chelovec_anim::AudioStart);
  c.field("AudioClap", &Chelovec_anim::AudioClap);
  c.op("Anim_People", &Chelovec_anim::Anim_People);
}

void Chelovec_anim::onStart() {
  const auto spectators = gameObject().children();
  for (engine::GameObject* spectator : spectators) {
    auto* animation = spectator->getComponent<engine::Animation>();
    if (!animation) continue;
    if (!IdleClip.empty()) animation->addClip(IdleClip, "idle");
    if (!StartClip.empty()) animation->addClip(StartClip, "celebration");
    if (!ClapClip.empty()) animation->addClip(ClapClip, "applause");
    // Looping keeps a short motion going for the whole cheer, and the idle motion going until the
    // next request.
    animation->setWrapMode(engine::WrapMode::Loop);
  }
  Anim_People(1);
}

void Chelovec_anim::Anim_People(int select) {
  if (select != 1 && select != 2) return;
  auto* sound = gameObject().getComponent<engine::AudioSource>();
  bool cheered = false;
  const auto spectators = gameObject().children();
  for (engine::GameObject* spectator : spectators) {
    auto* animation = spectator->getComponent<engine::Animation>();
    if (!animation) continue;
    const char* clip = "idle";
    if (select == 2) {
      // Drawn for each spectator, so a group can mix both motions. After the loop `cheered` holds
      // the draw of the last animated spectator, and that one picks the crowd sound for the group.
      cheered = m_random.range(0, 10) > 5;
      clip = cheered ? "celebration" : "applause";
    }
    animation->crossFade(clip, kFade);
    // Different speeds keep spectators who play the same clip from moving in step.
    if (engine::AnimationState* state = animation->state(clip)) state->speed = draw(0.5f, 1.5f);
  }
  if (select == 2) {
    startSequence(calmDown());
    if (sound) {
      sound->clip = cheered ? AudioStart : AudioClap;
      sound->play();
    }
  } else if (sound) {
    // Idling also ends the crowd sound, so a clip longer than the cheer is cut short by calmDown.
    sound->stop();
  }
}

engine::Sequence Chelovec_anim::calmDown() {
  co_await engine::wait(4.0);
  Anim_People(1);
}

void Audience_Damage::describe(engine::ClassBuilder<Audience_Damage>& c) { c.op("GetHit", &Audience_Damage::GetHit); }

void Audience_Damage::GetHit(float) {
  foundation::send(gameObject(), "Anim_People", 2, foundation::Scope::Upwards, foundation::Receiver::Required);
}

}  // namespace race
