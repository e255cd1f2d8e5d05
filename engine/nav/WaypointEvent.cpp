/*
 * Stores a waypoint event as one flat JSON object: the waypoint number sits beside the call's own
 * keys, which are left to the codec of OperationCall.
 */
#include "engine/nav/WaypointEvent.h"

namespace engine {

bool FieldCodec<WaypointEvent>::read(const nlohmann::json& j, WaypointEvent& out, LoadContext& ctx,
                                     const std::string& path) {
  if (!j.is_object() || !j.contains("waypoint")) {
    ctx.error(path, "expected a waypoint event {\"waypoint\": n, \"target\": ..., \"operation\": ..., \"argument\": ...}");
    return false;
  }
  bool ok = FieldCodec<int>::read(j["waypoint"], out.waypoint, ctx, path + "/waypoint");
  if (ok && out.waypoint < 1) {
    ctx.error(path + "/waypoint", "waypoints are numbered from 1");
    ok = false;
  }
  nlohmann::json call = j;
  call.erase("waypoint");
  // Read before `ok` is tested: with a waypoint of 0 the call is still parsed and can report its
  // own errors, though the result is false.
  return FieldCodec<OperationCall>::read(call, out.call, ctx, path) && ok;
}

nlohmann::json FieldCodec<WaypointEvent>::write(const WaypointEvent& e) {
  nlohmann::json out = FieldCodec<OperationCall>::write(e.call);
  out["waypoint"] = e.waypoint;
  return out;
}

}  // namespace engine
