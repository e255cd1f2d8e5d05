#include "apps/propstorm/scenario/ScenarioContext.h"

#include <charconv>
#include <string_view>

#include "engine/scene/ClassInfo.h"

namespace propstorm {
namespace {

// The child that one part of a path names: "#N" by its number, else the first of that name.
engine::GameObject* childOf(const engine::GameObject& parent, std::string_view part) {
  const auto& children = parent.children();
  if (part.size() > 1 && part.front() == '#') {
    std::size_t index = 0;
    const auto [end, fault] = std::from_chars(part.data() + 1, part.data() + part.size(), index);
    if (fault != std::errc() || end != part.data() + part.size()) return nullptr;
    return index < children.size() ? children[index] : nullptr;
  }
  for (engine::GameObject* child : children)
    if (child->name() == part) return child;
  return nullptr;
}

// Walks the rest of a path below `object`; null when a part names nothing.
engine::GameObject* walk(engine::GameObject* object, std::string_view rest) {
  while (object && !rest.empty()) {
    const std::size_t slash = rest.find('/');
    object = childOf(*object, rest.substr(0, slash));
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  }
  return object;
}

}  // namespace

engine::GameObject* findByPath(engine::Scene& scene, const std::string& path) {
  const std::size_t slash = path.find('/');
  const std::string_view rest = slash == std::string::npos ? std::string_view{} : std::string_view(path).substr(slash + 1);
  // The first name may be taken by several objects: the first whose rest of the path exists wins.
  for (engine::GameObject* o : scene.findAllNamed(path.substr(0, slash)))
    if (engine::GameObject* found = walk(o, rest)) return found;
  return nullptr;
}

engine::Behaviour* componentNamed(const engine::GameObject& object, const std::string& className) {
  engine::Behaviour* found = nullptr;
  for (const auto& c : object.components())
    if (c->classInfo() && c->classInfo()->name == className) found = c.get();
  return found;
}

engine::GameObject* ScenarioContext::find(const std::string& path) const { return findByPath(game.scene(), path); }

void ScenarioContext::error(const std::string& jsonPath, const std::string& message) const {
  game.log().error(file + ": " + jsonPath + ": " + message);
}

void ScenarioContext::warning(const std::string& jsonPath, const std::string& message) const {
  game.log().warning(file + ": " + jsonPath + ": " + message);
}

}  // namespace propstorm
