/*
 * Turns the parsed services document into a plain configuration and answers lookups on it. Reading
 * is tolerant: a bad achievement is logged and skipped while the rest are kept, and the other
 * settings keep their defaults when absent or of another type.
 */
#include "menu/ServicesConfig.h"

namespace menu {

const ServicesConfig::Achievement* ServicesConfig::achievement(std::string_view roleOrId) const {
  // The first match in document order wins, whether by role or by identifier.
  for (const Achievement& a : achievements)
    if (a.role == roleOrId || a.id == roleOrId) return &a;
  return nullptr;
}

// With the default prefix, location 2 and track 3 give "board_level_2_3".
std::string ServicesConfig::leaderboard(int location, int track) const {
  return leaderboardPrefix + std::to_string(location) + "_" + std::to_string(track);
}

ServicesConfig readServicesConfig(const nlohmann::json& document, std::string_view file, engine::Log& log) {
  ServicesConfig config;
  const std::string name(file);
  if (!document.is_object()) {
    log.error(name + ": expected an object");
    return config;
  }
  if (document.contains("achievements") && document["achievements"].is_array()) {
    for (std::size_t i = 0; i < document["achievements"].size(); ++i) {
      const nlohmann::json& entry = document["achievements"][i];
      const std::string where = name + ": /achievements/" + std::to_string(i);
      // The object test must come first, because value() throws on other JSON types. The null
      // fallback makes a missing role or id fail is_string(), while missing steps count as 1.
      if (!entry.is_object() || !entry.value("role", nlohmann::json()).is_string() ||
          !entry.value("id", nlohmann::json()).is_string() || !entry.value("steps", nlohmann::json(1)).is_number_integer() ||
          entry.value("steps", 1) < 1) {
        log.error(where + ": expected {\"role\": text, \"id\": text, \"title\": text, \"steps\": 1 or more}");
        continue;
      }
      // An entry without a title shows its role instead.
      config.achievements.push_back({entry["role"].get<std::string>(), entry["id"].get<std::string>(),
                                     entry.value("title", entry["role"].get<std::string>()), entry.value("steps", 1)});
    }
  } else {
    log.error(name + ": /achievements: expected a list");
  }
  if (document.contains("leaderboardPrefix") && document["leaderboardPrefix"].is_string())
    config.leaderboardPrefix = document["leaderboardPrefix"].get<std::string>();
  if (document.contains("socialPages") && document["socialPages"].is_array())
    for (const nlohmann::json& page : document["socialPages"])
      if (page.is_string()) config.socialPages.push_back(page.get<std::string>());
  if (document.contains("advertisingGameId") && document["advertisingGameId"].is_string())
    config.advertisingGameId = document["advertisingGameId"].get<std::string>();
  return config;
}

}  // namespace menu
