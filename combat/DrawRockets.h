#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace combat {

/// The rockets left, drawn as a strip of rocket icons (flat screen textures) at (posX, posY)
/// pixels from the bottom left of the screen, cut to the width of `rocketCount` icons. The icons
/// stand at the scene's root, so that a strip carried by the drone stays in place on the screen,
/// and show only while the strip's object is active.
class DrawRockets : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<DrawRockets>& c) { describeAs(c); }

  std::string rocketTexture;        ///< one rocket icon, repeated along the strip
  int rocketTextureWidth = 200;     ///< the strip's full width in pixels (the texture's width)
  float posX = 0.0f, posY = 0.0f;   ///< pixels from the bottom left
  int rocketWidth = 10;             ///< pixels per icon
  int maxRockets = 0;               ///< icons in the strip, from its width at start
  int rocketCount = 20;

  /// Shows `count` rockets.
  void UpdateRockets(int count);
  /// The width of the strip drawn: its full width less the icons of the missing rockets.
  int shownWidth() const;
  /// The icon objects, in order along the strip.
  const std::vector<engine::ObjectHandle>& icons() const { return m_icons; }

protected:
  template <class T>
  static void describeAs(engine::ClassBuilder<T>& c);
  void onStart() override;
  void onEnable() override { layout(); }
  void onDisable() override;
  void onDestroy() override;

private:
  /// Shows the icons within the shown width, the last one cut where the width ends.
  void layout();
  std::vector<engine::ObjectHandle> m_icons;
};

/// The same strip, for the second launcher's screen.
class DrawRockets1 : public DrawRockets {
public:
  static void describe(engine::ClassBuilder<DrawRockets1>& c) { describeAs(c); }
};

template <class T>
void DrawRockets::describeAs(engine::ClassBuilder<T>& c) {
  c.field("rocketTexture", static_cast<std::string T::*>(&DrawRockets::rocketTexture));
  c.field("rocketTextureWidth", static_cast<int T::*>(&DrawRockets::rocketTextureWidth));
  c.field("posX", static_cast<float T::*>(&DrawRockets::posX)).field("posY", static_cast<float T::*>(&DrawRockets::posY));
  c.field("rocketWidth", static_cast<int T::*>(&DrawRockets::rocketWidth));
  c.field("maxRockets", static_cast<int T::*>(&DrawRockets::maxRockets));
  c.field("rocketCount", static_cast<int T::*>(&DrawRockets::rocketCount));
  c.op("UpdateRockets", &DrawRockets::UpdateRockets);
}

}  // namespace combat
