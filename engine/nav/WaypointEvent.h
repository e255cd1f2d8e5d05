#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/OperationCall.h"

namespace engine {

/// A call a waypoint-path mover makes when it reaches one of its waypoints, set up in the scene:
///   {"waypoint": 3, "target": {"object": "Car"}, "operation": "ChangeSpeed", "argument": 2.0}
/// Waypoints are numbered from 1.
struct WaypointEvent {
  int waypoint = 1;
  OperationCall call;
};

template <>
struct FieldCodec<WaypointEvent> {
  static constexpr const char* kType = "waypoint event";
  static bool read(const nlohmann::json& j, WaypointEvent& out, LoadContext& ctx, const std::string& path);
  static nlohmann::json write(const WaypointEvent& e);
  static void remap(WaypointEvent& e, const CopyMap& copies) { FieldCodec<OperationCall>::remap(e.call, copies); }
};

}  // namespace engine
