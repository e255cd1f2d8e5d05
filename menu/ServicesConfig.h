#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace menu {

/// The online services' configuration (content/services.json): the achievements with their
/// identifiers and steps, the leaderboards' identifiers, the maker's social pages and the
/// advertising identifier.
struct ServicesConfig {
  struct Achievement {
    std::string role, id, title;
    int steps = 1;  ///< 1 for a revealed achievement, more for an incremental one
  };
  std::vector<Achievement> achievements;
  std::string leaderboardPrefix = "board_level_";
  std::vector<std::string> socialPages;
  std::string advertisingGameId;

  /// The achievement with this role or identifier; nullptr for neither.
  const Achievement* achievement(std::string_view roleOrId) const;
  /// The leaderboard of track `track` of location `location`: prefix + "L_T".
  std::string leaderboard(int location, int track) const;
};

/// Reads the configuration; every fault is one log line naming `file` and the JSON path, and the
/// entry is left out.
ServicesConfig readServicesConfig(const nlohmann::json& document, std::string_view file, engine::Log& log);

}  // namespace menu
