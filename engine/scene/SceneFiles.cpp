#include "engine/scene/SceneFiles.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <string_view>

#include "engine/core/ObjectIndex.h"
#include "engine/scene/ContentName.h"
#include "engine/scene/JsonFile.h"

namespace engine {
namespace {

using nlohmann::json;

// `path` with one more key, escaped as a JSON pointer. Every object, component and setting read
// has its path made, so keys without '~' or '/' (nearly all) are appended as they stand.
std::string at(const std::string& path, const std::string& key) {
  std::string out;
  out.reserve(path.size() + 1 + key.size());
  out += path;
  out += '/';
  if (key.find_first_of("~/") == std::string::npos) return out += key;
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

std::string at(const std::string& path, std::size_t index) { return path + "/" + std::to_string(index); }

// An item of a list under `path` ("/components/3"), made in one allocation.
std::string at(const std::string& path, std::string_view list, std::size_t index) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
  std::string out;
  out.reserve(path.size() + list.size() + static_cast<std::size_t>(end - digits) + 2);
  out.append(path).append(1, '/').append(list).append(1, '/').append(digits, end);
  return out;
}

// Calls `visit` with each name of a path of names joined by "/", until it returns false.
template <class Visit>
void forEachName(std::string_view path, Visit visit) {
  while (true) {
    const std::size_t slash = path.find('/');
    if (!visit(path.substr(0, slash)) || slash == std::string_view::npos) return;
    path.remove_prefix(slash + 1);
  }
}

// The objects of the tree under `root`, itself included; walked without recursion, since
// prefabs nested in prefabs may make it deep.
std::size_t objectsIn(const GameObject& root) {
  std::size_t count = 0;
  std::vector<const GameObject*> pending{&root};
  while (!pending.empty()) {
    const GameObject* object = pending.back();
    pending.pop_back();
    ++count;
    // Children are queued as pointers, so the tree must not change during the walk.
    pending.insert(pending.end(), object->children().begin(), object->children().end());
  }
  return count;
}

}  // namespace

/// Builds the objects of one file into a scene that runs nothing, collecting every fault.
class SceneFiles::Builder : public LoadContext {
public:
  Builder(SceneFiles& files, Scene& target, std::string file) : m_files(files), m_target(target), m_file(std::move(file)) {}

  // Faults are gathered rather than thrown, so building can go on and report several at once. An
  // empty path means the document's root and is shown as "/".
  void error(const std::string& jsonPath, const std::string& message) override {
    m_errors.push_back(m_file + ": " + (jsonPath.empty() ? "/" : jsonPath) + ": " + message);
  }

  void referObject(const std::string& jsonPath, const std::string& objectPath, ObjectHandle* target) override {
    m_references.push_back({m_referencePaths.size(), jsonPath.size(), objectPath.size(), target});
    m_referencePaths.append(jsonPath).append(objectPath);
  }

  // Faults inside the prefab are logged under its own file name by SceneFiles::prefab(); the error
  // added here makes the file that uses it fail as well.
  ObjectHandle prefab(const std::string& jsonPath, const std::string& file) override {
    const GameObject* root = m_files.prefab(file);
    if (!root) {
      error(jsonPath, "prefab \"" + file + "\" could not be loaded");
      return {};
    }
    return root->handle();
  }

  GameObject* buildObject(const json& j, const std::string& path, GameObject* parent);
  void resolveReferences();
  bool expectKeys(const json& j, const std::string& path, std::initializer_list<const char*> allowed);

  // Objects built without a parent, in file order. References start their search here, and a
  // failed prefab load destroys what is listed.
  std::vector<GameObject*> roots;
  const std::vector<std::string>& errors() const { return m_errors; }

private:
  // A reference's paths lie one after the other in m_referencePaths, from `at` on: a file's
  // many references cost no allocation each.
  struct Reference {
    std::size_t at;
    std::size_t jsonPathLength;
    std::size_t objectPathLength;
    ObjectHandle* target;
  };

  void readTransform(const json& j, const std::string& path, GameObject& object);
  void readComponent(const json& j, const std::string& path, GameObject& object);

  SceneFiles& m_files;
  Scene& m_target;
  std::string m_file;
  std::vector<std::string> m_errors;
  // A deque: a file's many references are kept without moving them into ever larger blocks.
  std::deque<Reference> m_references;
  std::string m_referencePaths;
};

// False means that `j` is no object and can't be read further. Unknown keys are recorded but still
// give true, so the caller goes on to check the known ones.
bool SceneFiles::Builder::expectKeys(const json& j, const std::string& path, std::initializer_list<const char*> allowed) {
  if (!j.is_object()) {
    error(path, "expected a JSON object");
    return false;
  }
  for (const auto& item : j.items()) {
    bool known = false;
    for (const char* key : allowed) known = known || item.key() == key;
    if (!known) error(at(path, item.key()), "unknown key \"" + item.key() + "\"");
  }
  return true;
}

GameObject* SceneFiles::Builder::buildObject(const json& j, const std::string& path, GameObject* parent) {
  if (!expectKeys(j, path, {"name", "prefab", "tag", "layer", "active", "transform", "components", "children"}))
    return nullptr;
  // Checked before a prefab is copied in, so that a fault here leaves no stray copy behind.
  if (j.contains("name") && !j["name"].is_string()) {
    error(at(path, "name"), "expected a text");
    return nullptr;
  }
  GameObject* object = nullptr;
  if (j.contains("prefab")) {
    const json& file = j["prefab"];
    if (!file.is_string()) {
      error(at(path, "prefab"), "expected the prefab's file name");
      return nullptr;
    }
    const ObjectHandle root = prefab(at(path, "prefab"), file.get<std::string>());
    if (!root) return nullptr;
    // Prefabs of prefabs multiply: each level copies the whole of the one below it.
    if (m_target.objectCount() + objectsIn(*root.get()) > kMaxObjects) {
      error(at(path, "prefab"), "the copies would make more than " + std::to_string(kMaxObjects) + " objects");
      return nullptr;
    }
    object = &m_target.instantiate(*root.get(), parent);
    object->setName(root.get()->name());
  }
  if (j.contains("name")) {
    if (object)
      object->setName(j["name"].get<std::string>());
    else
      object = &m_target.createObject(j["name"].get<std::string>(), parent);
  }
  if (!object) {
    error(path, "an object needs a \"name\" or a \"prefab\"");
    return nullptr;
  }
  if (!parent) roots.push_back(object);

  if (j.contains("tag")) {
    if (j["tag"].is_string())
      object->setTag(j["tag"].get<std::string>());
    else
      error(at(path, "tag"), "expected a text");
  }
  if (j.contains("layer")) {
    const json& layer = j["layer"];
    if (layer.is_number_integer() && layer.get<std::int64_t>() >= 0 && layer.get<std::int64_t>() <= 31)
      object->setLayer(layer.get<int>());
    else
      error(at(path, "layer"), "expected a layer number from 0 to 31");
  }
  if (j.contains("active")) {
    if (j["active"].is_boolean())
      object->setActive(j["active"].get<bool>());
    else
      error(at(path, "active"), "expected true or false");
  }
  if (j.contains("transform")) readTransform(j["transform"], at(path, "transform"), *object);
  if (j.contains("components")) {
    const json& list = j["components"];
    if (!list.is_array())
      error(at(path, "components"), "expected a list of components");
    else
      for (std::size_t i = 0; i < list.size(); ++i) readComponent(list[i], at(path, "components", i), *object);
  }
  if (j.contains("children")) {
    const json& list = j["children"];
    if (!list.is_array())
      error(at(path, "children"), "expected a list of objects");
    else
      for (std::size_t i = 0; i < list.size(); ++i) buildObject(list[i], at(path, "children", i), object);
  }
  return object;
}

void SceneFiles::Builder::readTransform(const json& j, const std::string& path, GameObject& object) {
  if (!expectKeys(j, path, {"position", "rotation", "scale"})) return;
  Transform& t = object.transform();
  // Shared by position and scale; a value is used only after its read succeeded, so a failed
  // position can't leak into the scale.
  glm::vec3 v;
  if (j.contains("position") && FieldCodec<glm::vec3>::read(j["position"], v, *this, at(path, "position")))
    t.setLocalPosition(v);
  glm::quat q;
  if (j.contains("rotation") && FieldCodec<glm::quat>::read(j["rotation"], q, *this, at(path, "rotation")))
    t.setLocalRotation(q);
  if (j.contains("scale") && FieldCodec<glm::vec3>::read(j["scale"], v, *this, at(path, "scale")))
    t.setLocalScale(v);
}

void SceneFiles::Builder::readComponent(const json& j, const std::string& path, GameObject& object) {
  if (!expectKeys(j, path, {"class", "enabled", "settings"})) return;
  if (!j.contains("class") || !j["class"].is_string()) {
    error(at(path, "class"), "expected the behaviour's class name");
    return;
  }
  const std::string className = j["class"].get<std::string>();
  const ClassInfo* info = m_files.registry().find(className);
  if (!info) {
    error(at(path, "class"), "unknown class \"" + className + "\"");
    return;
  }
  Behaviour& b = object.addComponent(info->factory(), info->type, info->clone);
  if (j.contains("enabled")) {
    if (j["enabled"].is_boolean())
      b.setEnabled(j["enabled"].get<bool>());
    else
      error(at(path, "enabled"), "expected true or false");
  }
  if (!j.contains("settings")) return;
  const json& settings = j["settings"];
  if (!settings.is_object()) {
    error(at(path, "settings"), "expected an object of settings");
    return;
  }
  const std::string settingsPath = at(path, "settings");
  for (const auto& item : settings.items()) {
    const std::string fieldPath = at(settingsPath, item.key());
    const FieldInfo* field = info->findField(item.key());
    if (!field)
      error(fieldPath, "unknown setting \"" + item.key() + "\" of class " + className);
    else
      field->read(b, item.value(), *this, fieldPath);
  }
}

void SceneFiles::Builder::resolveReferences() {
  // The first name of a path is looked up among the roots by name, so that a file of n root
  // objects referring to each other resolves in O(n); the levels below are searched in place.
  ObjectIndex rootsByName;
  if (!m_references.empty()) {
    rootsByName.reserve(roots.size());
    for (GameObject* root : roots) rootsByName.add(root->name(), root);
  }
  const auto any = [](const GameObject*) { return true; };
  for (const Reference& ref : m_references) {
    const std::string_view path(m_referencePaths.data() + ref.at + ref.jsonPathLength, ref.objectPathLength);
    GameObject* found = nullptr;
    bool ambiguous = false;
    bool atRoot = true;
    forEachName(path, [&](std::string_view name) {
      std::ptrdiff_t matches = 0;
      GameObject* match = nullptr;
      if (atRoot) {
        matches = static_cast<std::ptrdiff_t>(rootsByName.count(name));
        match = rootsByName.first(name, any);
      } else {
        const auto& children = found->children();
        const auto named = [&](const GameObject* c) { return c->name() == name; };
        const auto first = std::find_if(children.begin(), children.end(), named);
        if (first != children.end()) {
          matches = 1 + std::count_if(first + 1, children.end(), named);
          match = *first;
        }
      }
      atRoot = false;
      ambiguous = matches > 1;
      found = matches == 1 ? match : nullptr;
      return found != nullptr;
    });
    if (found)
      *ref.target = found->handle();
    else
      error(m_referencePaths.substr(ref.at, ref.jsonPathLength),
            std::string(ambiguous ? "ambiguous" : "dangling") + " reference to \"" + std::string(path) + "\"" +
                (ambiguous ? ": several objects have that path" : ": no object has that path"));
  }
}

// The registry and the log are kept by reference and must outlive this object.
SceneFiles::SceneFiles(const BehaviourRegistry& registry, std::filesystem::path contentRoot, Log& log)
    : m_registry(registry), m_contentRoot(std::move(contentRoot)), m_log(log), m_templates(log, 0, Scene::Mode::Templates) {
  m_templates.setCatalog(&m_registry);
}

SceneFiles::~SceneFiles() = default;

// Failure is a discarded value rather than null, because null is itself a valid JSON document.
json SceneFiles::readJson(const std::string& file) {
  // Checked before the name is joined to the content folder, since joining an absolute path would
  // replace the folder altogether.
  if (const auto problem = contentNameProblem(file)) {
    m_log.error(file + ": /: " + *problem);
    return json(json::value_t::discarded);
  }
  JsonDocument document = readJsonFile(m_contentRoot / file);
  if (!document.ok()) {
    m_log.error(file + ": /: " + document.error);
    return json(json::value_t::discarded);
  }
  return std::move(document.value);
}

bool SceneFiles::load(Scene& scene, const std::string& file) {
  const json document = readJson(file);
  if (document.is_discarded()) return false;
  return load(scene, document, file);
}

bool SceneFiles::load(Scene& scene, const json& document, const std::string& file) {
  const std::unique_ptr<Scene> staged = stage(document, file);
  if (!staged) return false;
  if (!scene.catalog()) scene.setCatalog(&m_registry);
  scene.moveIn(*staged);
  return true;
}

std::unique_ptr<Scene> SceneFiles::stage(const json& document, const std::string& file) {
  auto staging = std::make_unique<Scene>(m_log, 0, Scene::Mode::Templates);
  staging->setCatalog(&m_registry);
  Builder builder(*this, *staging, file);
  if (builder.expectKeys(document, "", {"objects"})) {
    if (!document.contains("objects") || !document["objects"].is_array()) {
      builder.error("/objects", "expected a list of objects");
    } else {
      const json& objects = document["objects"];
      for (std::size_t i = 0; i < objects.size(); ++i) builder.buildObject(objects[i], at("/objects", i), nullptr);
    }
  }
  // Runs even after faults, to report bad references in the same pass. An object that could not be
  // built then also shows up as a dangling reference wherever it is named.
  builder.resolveReferences();
  if (builder.errors().empty()) return staging;
  for (const std::string& e : builder.errors()) m_log.error(e);
  return nullptr;
}

// The order of the checks matters: loaded templates come first, then files known to be broken,
// then files being loaded further up the call stack.
const GameObject* SceneFiles::prefab(const std::string& file) {
  if (auto it = m_prefabs.find(file); it != m_prefabs.end()) return it->second.get();
  // A broken prefab is not read again, so its own faults are logged once however many objects use
  // it.
  if (m_failedPrefabs.count(file)) return nullptr;
  // If A uses B and B uses A, the inner request for A ends here; B then fails, and A with it. The
  // outer calls mark both as failed.
  if (m_loadingPrefabs.count(file)) {
    m_log.error(file + ": /: the prefab contains itself");
    return nullptr;
  }
  const json document = readJson(file);
  if (document.is_discarded()) {
    m_failedPrefabs.insert(file);
    return nullptr;
  }
  // Must be set before building, because buildObject() comes back to this method for nested
  // prefabs.
  m_loadingPrefabs.insert(file);
  Builder builder(*this, m_templates, file);
  GameObject* root = builder.buildObject(document, "", nullptr);
  // The prefab's root is the only root here, so paths inside a prefab file begin with that root's
  // name.
  builder.resolveReferences();
  m_loadingPrefabs.erase(file);
  if (!builder.errors().empty() || !root) {
    for (const std::string& e : builder.errors()) m_log.error(e);
    // The template scene is shared and outlives this call, so a half-built tree has to be removed;
    // left in, it would also count towards kMaxObjects.
    for (GameObject* r : builder.roots) m_templates.destroy(*r);
    m_templates.flushDestroyed();
    m_failedPrefabs.insert(file);
    return nullptr;
  }
  m_prefabs.emplace(file, root->handle());
  return root;
}

}  // namespace engine
