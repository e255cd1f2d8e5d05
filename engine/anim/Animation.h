#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/anim/AnimationState.h"
#include "engine/core/Behaviour.h"

namespace engine {

template <class T>
class ClassBuilder;
class MeshRenderer;

/// Plays named clips on its object and the objects below it: clips are added under a name
/// (addClip, or every clip of `clipFile` under its own name), played, cross-faded and stopped by
/// that name. Tracks name their target by the path from this object ("Hips/Spine/Head").
///
/// The scene's AnimationSystem advances and samples every enabled Animation once a frame, after
/// the behaviours' frame step, in game time (a paused game holds every pose). A name that is not
/// a clip of this Animation is reported once per scene and otherwise ignored.
class Animation : public Behaviour {
public:
  static void describe(ClassBuilder<Animation>& c);

  /// A clip file of the content folder whose clips are added under their own names on awake.
  std::string clipFile;
  /// The clip played on start when `playAutomatically` is set and no clip plays yet; empty: none.
  std::string clip;
  bool playAutomatically = true;
  /// The wrap mode of states added from now on (Default: each clip's own).
  WrapMode wrapMode = WrapMode::Default;

  Animation() = default;
  Animation(const Animation& other);

  /// Adds `clip` under `name`, replacing a state of that name (which stops).
  void addClip(AnimationClipPtr clip, const std::string& name);
  /// Adds the clip a reference "FILE#CLIP" names from the scene's AnimationLibrary.
  void addClip(std::string_view reference, const std::string& name);
  void removeClip(std::string_view name);
  /// The state of a clip, or nullptr (reported once) when no clip has that name.
  AnimationState* state(std::string_view name);
  const std::vector<std::unique_ptr<AnimationState>>& states() const { return m_states; }
  std::size_t clipCount() const { return m_states.size(); }

  /// Plays the clip at full weight at once and stops the others of its layer. A clip that is
  /// playing already goes on from where it is; one that is not starts at 0.
  void play(std::string_view name);
  /// Fades the clip in to full weight over `seconds` of game time while every other playing clip
  /// of its layer fades out (and stops when it reaches 0). A clip that is not playing starts at
  /// 0; 0 seconds or less is play().
  void crossFade(std::string_view name, float seconds);
  /// Stops every clip (their play positions go back to 0); the pose stays as it is.
  void stop();
  void stop(std::string_view name);
  bool isPlaying() const;
  bool isPlaying(std::string_view name) const;
  /// Length in seconds of a clip; 0 (reported once) for an unknown name.
  float clipLength(std::string_view name);
  /// Sets the wrap mode of every state and of states added later.
  void setWrapMode(WrapMode mode);

  /// Called when a clip reaches its end: once for Once and ClampForever, at every turn for the
  /// looping modes. Listeners are not copied with the behaviour.
  using EndListener = std::function<void(const AnimationState&)>;
  std::uint32_t addEndListener(EndListener listener);
  void removeEndListener(std::uint32_t id);

  /// Moves fades and play positions on by `seconds` of game time and writes the blended pose.
  /// The AnimationSystem calls it every frame.
  void advance(float seconds);
  /// Writes the blend of the playing clips at their current positions, without moving them on.
  void sample();

protected:
  void onAwake() override;
  void onEnable() override;
  void onStart() override;
  void onDisable() override;

private:
  // One animated property of one object, with what the blend has gathered for it this frame.
  struct Channel {
    Transform* transform = nullptr;
    MeshRenderer* renderer = nullptr;  // for colour tracks
    TrackProperty property = TrackProperty::Rotation;
    glm::vec4 sum{0.0f};
    float weight = 0.0f;     // gathered so far
    float layerSum = 0.0f;   // weight the current layer asks for
    float weightPending = 0.0f;  // taken by the current layer, counted once the layer is done
  };

  AnimationState* find(std::string_view name) const;
  // Every change of a state's playing flag goes through here, so the list of playing states
  // is known to be stale.
  void setPlaying(AnimationState& state, bool playing);
  // The playing states in the order of m_states, found again after a change.
  const std::vector<AnimationState*>& playing();
  AnimationState* require(std::string_view name);
  void bind();
  void bindState(AnimationState& state);
  void moveOn(AnimationState& state, float seconds);
  void endOf(AnimationState& state);
  void samplePose(AnimationState& state);  // into m_pose, one value per track
  void writeAlone(AnimationState& state);
  void gatherLayer(std::size_t first, std::size_t end);  // m_blend[first, end): one layer
  void write();
  static void writeChannel(Channel& channel);

  std::vector<std::unique_ptr<AnimationState>> m_states;
  // Kept beside the states so that the per-frame work (a body asked again and again for the
  // clip it plays, its few playing clips moved on) reads two short arrays instead of every
  // state, which live apart from one another in memory.
  std::vector<std::string> m_names;  // of m_states, in their order
  std::vector<AnimationState*> m_playing;
  bool m_playingStale = false;
  std::vector<Channel> m_channels;
  std::vector<AnimationState*> m_blend;  // reused every frame
  std::vector<glm::vec4> m_pose;
  std::uint64_t m_boundVersion = ~std::uint64_t(0);
  std::vector<std::pair<std::uint32_t, EndListener>> m_endListeners;
  std::uint32_t m_nextListener = 1;
};

}  // namespace engine
