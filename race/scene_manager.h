#pragma once

#include "engine/core/ObjectHandle.h"
#include "engine/core/Sequence.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Prefab.h"

namespace race {

/// Sets up a race location on "0Scene_manager": the track menu with each track's medal and best
/// time, the player and the three opponents on the first choice of a track, the start of a race
/// behind the screen fader (on the same object), and scene changes behind it.
class scene_manager : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<scene_manager>& c);

  engine::Prefab objPlayer;              ///< the player template, holding the object "Drone"
  engine::ObjectHandle objCameraStart;   ///< shows the scene before a track is chosen
  engine::ObjectHandle Check_Mishen_all; ///< the tracks' gate groups
  engine::ObjectHandle objCheckAllFinish;///< the tracks' start points
  engine::ObjectHandle objDecor;         ///< the tracks' decoration groups (paths, start places)
  engine::ObjectHandle objBonuses;       ///< pickups, shown once a track is chosen
  engine::Prefab objDrone3, objDrone4, objDrone6;          ///< opponent templates
  engine::ObjectHandle objTarget3, objTarget4, objTarget6; ///< their path objects on this track
  engine::ObjectHandle objStartPos3, objStartPos4, objStartPos6;  ///< their start places
  engine::ObjectHandle pDrone3, pDrone4, pDrone6;          ///< the made opponents
  int pEnabledLevels = 0;
  int pCurrentSelect = 0;
  engine::ObjectHandle objMenuSelectRace;         ///< the track menu window
  engine::ObjectHandle objMenuSelectRaceButtons;  ///< its six track buttons
  int pCurSelLoc = 0;
  engine::ObjectHandle pObjDrone;        ///< the player drone, once made

  /// Chooses track `lev` (1..6) and starts it.
  void SetCurrentLevel(int lev);
  /// Covers the screen and after 3.5 s fires the start gate of the stored track.
  engine::Sequence PlayRace();
  /// Opponents to the start places of track index `level` (0..5).
  void StartRace(int level);
  /// Opponents released.
  void StartingRace();
  /// Covers the screen and after 2 s loads scene `level`.
  engine::Sequence Loadinglevel(int level);
  /// Fills and shows the track menu.
  void ViewSelectRace();

protected:
  void onStart() override;

private:
  void findTrackObjects(int trackIndex);
  void placeOpponents();
  void makeOpponents();
};

}  // namespace race
