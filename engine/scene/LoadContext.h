#pragma once

#include <string>

#include "engine/core/ObjectHandle.h"

namespace engine {

/// What reading a behaviour's settings from JSON needs from whoever reads them: a place for
/// errors, and the resolution of references to objects and prefabs.
class LoadContext {
public:
  virtual ~LoadContext() = default;
  /// Reports a fault at `jsonPath` (a JSON pointer such as "/objects/0/components/1/settings/pSpeed").
  virtual void error(const std::string& jsonPath, const std::string& message) = 0;
  /// Asks for `*target` to be set to the object at `objectPath` (names joined by "/"), now or
  /// once every object of the file exists. `target` must stay valid until the load ends.
  virtual void referObject(const std::string& jsonPath, const std::string& objectPath, ObjectHandle* target) = 0;
  /// The root of the prefab at `file` (relative to the content folder), loading it if needed;
  /// an empty handle (after an error) when it can't be loaded.
  virtual ObjectHandle prefab(const std::string& jsonPath, const std::string& file) = 0;
};

}  // namespace engine
