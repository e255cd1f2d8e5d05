#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Euler.h"
#include "engine/core/Scene.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/SceneFiles.h"

namespace {

using engine::GameObject;
using engine::ObjectHandle;
using nlohmann::json;

// Lines that behaviours of a live scene append to (provided as a scene service).
using Trace = std::vector<std::string>;

// Enum settings are held in files as numbers, and a name such as "High" is a load error.
// Reordering the values would therefore change what existing files mean.
enum class Mode { Off, Low, High };

// A setting of every kind a scene file can hold.
class AllSettings : public engine::Behaviour {
public:
  // The names are the keys of a file's settings object. A test compares the number of fields with
  // the settings of the first object in race.json, so a field added here needs a value there. The
  // last two fields also give limits, and values outside them are load errors.
  static void describe(engine::ClassBuilder<AllSettings>& c) {
    c.field("count", &AllSettings::count)
        .field("speed", &AllSettings::speed)
        .field("armed", &AllSettings::armed)
        .field("label", &AllSettings::label)
        .field("offset", &AllSettings::offset)
        .field("turn", &AllSettings::turn)
        .field("size", &AllSettings::size)
        .field("colour", &AllSettings::colour)
        .field("target", &AllSettings::target)
        .field("spawn", &AllSettings::spawn)
        .field("weights", &AllSettings::weights)
        .field("names", &AllSettings::names)
        .field("targets", &AllSettings::targets)
        .field("mode", &AllSettings::mode)
        .field("copies", &AllSettings::copies, 0, 100)
        .field("radius", &AllSettings::radius, 0.5f, 10.0f);
  }

  int count = 0;
  float speed = 0.0f;
  bool armed = false;
  std::string label;
  glm::vec3 offset{0.0f};
  // glm takes w first, so this is the identity rotation.
  glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec2 size{0.0f};
  glm::vec4 colour{0.0f};
  ObjectHandle target;
  engine::Prefab spawn;
  std::vector<float> weights;
  std::vector<std::string> names;
  std::vector<ObjectHandle> targets;
  Mode mode = Mode::Off;
  int copies = 1;
  float radius = 1.0f;
};

// Holds a reference and records, when it wakes, what the reference showed at that moment.
class Linker : public engine::Behaviour {
public:
  // Copies redirect the references they know from the description; without this line a copied
  // Linker would keep its original's partner.
  static void describe(engine::ClassBuilder<Linker>& c) { c.field("partner", &Linker::partner); }

  ObjectHandle partner;
  bool awake = false;
  bool sawLivePartner = false;    // the partner was an object of this scene
  bool sawPartnerLinker = false;  // ... and already had its own Linker
  glm::vec3 awakePosition{0.0f};

protected:
  // The results are kept as plain flags because the moment matters: a reference put right after
  // waking would look correct to a test that checked it later.
  void onAwake() override {
    awake = true;
    const GameObject* p = partner.get();
    // Being non-null is not enough. A reference still aimed at a prefab's template finds an
    // object, but in another scene.
    sawLivePartner = p && &p->scene() == &scene();
    sawPartnerLinker = p && p->getComponent<Linker>() != nullptr;
    // The world position, so it also depends on the parents' poses being in place by then.
    awakePosition = transform().position();
  }
};

// Registered without settings; writes its wake-ups to the trace.
class Marker : public engine::Behaviour {
protected:
  void onAwake() override { note("awake"); }
  void onEnable() override { note("enable"); }

private:
  void note(const char* what) {
    // A scene without a trace service gets no lines and no error. A line reads like "awake:Pilot".
    if (Trace* t = scene().service<Trace>()) t->push_back(std::string(what) + ":" + gameObject().name());
  }
};

// The object at a path of names from a root ("Track/Gates/Gate_1").
GameObject* byPath(const engine::Scene& scene, std::string_view path) {
  // Splits at the first slash: "Track/Gates/Gate_1" looks for the root "Track" and hands
  // "Gates/Gate_1" to findChild. Without a slash the root itself is the result. The first root of
  // that name decides, even if a later one of the same name has the rest of the path.
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (GameObject* root : scene.roots())
    if (root->name() == first) return slash == std::string_view::npos ? root : root->findChild(path.substr(slash + 1));
  return nullptr;
}

// Throws on null, which GoogleTest reports as a failure of that one test, where following a null
// pointer would end the whole process. It also lets a look-up be used within an expression.
GameObject& must(GameObject* object) {
  if (!object) throw std::runtime_error("no such object");
  return *object;
}

// A quaternion and its negative describe the same rotation, hence the absolute value. For unit
// quaternions the dot product is the cosine of half the angle between them, so this limit accepts
// about half a degree.
bool sameRotation(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f; }

std::vector<std::string> rootNames(const engine::Scene& scene) {
  std::vector<std::string> out;
  for (const GameObject* r : scene.roots()) out.push_back(r->name());
  return out;
}

class SceneFilesTest : public ::testing::Test {
protected:
  // The classes are registered and the trace provided before a test loads anything, since loading
  // looks classes up by name and Marker asks for the trace as it wakes.
  SceneFilesTest() {
    log.setEcho(false);
    registry.add<AllSettings>("AllSettings");
    registry.add<Linker>("Linker");
    registry.add<Marker>("Marker");
    scene.setCatalog(&registry);
    scene.provide(&trace);
  }

  // Members are destroyed from the last to the first: the scene goes before the loader, and both
  // before the trace, registry and log they refer to. Keep this order when adding members.
  engine::Log log;
  engine::BehaviourRegistry registry;
  Trace trace;
  engine::SceneFiles files{registry, SCENE_FIXTURES, log};  // outlives the scene: it holds the prefab templates
  engine::Scene scene{log, 1};
};

TEST_F(SceneFilesTest, LoadsObjectsTransformsSettingsAndPrefabInstances) {
  ASSERT_TRUE(files.load(scene, "scenes/race.json"));
  EXPECT_TRUE(log.errors().empty());
  EXPECT_EQ(rootNames(scene), (std::vector<std::string>{"Track", "Pilot"}));
  // Track, Gates, two gates with a light each, Hidden and Deep make eight; Pilot with its gate and
  // light makes eleven. The prefab's template is not counted, as it lives elsewhere.
  EXPECT_EQ(scene.objectCount(), 11u);

  GameObject& track = must(byPath(scene, "Track"));
  EXPECT_EQ(track.tag(), "Respawn");
  EXPECT_EQ(track.layer(), 8);
  EXPECT_EQ(track.transform().localPosition(), glm::vec3(1, 2, 3));
  EXPECT_TRUE(sameRotation(track.transform().localRotation(), engine::eulerToQuat({0, 90, 0})));
  EXPECT_EQ(track.transform().localScale(), glm::vec3(2, 2, 2));

  // Prefab instances: renamed, with the prefab's tag, scale and children, and the file's overrides.
  GameObject& gate1 = must(byPath(scene, "Track/Gates/Gate_1"));
  GameObject& gate2 = must(byPath(scene, "Track/Gates/Gate_2"));
  EXPECT_EQ(gate1.tag(), "Gate");
  // Both gates come from the same prefab. The layer of 5 on the second is an override in the scene
  // file and must not reach the first.
  EXPECT_EQ(gate1.layer(), 0);
  EXPECT_EQ(gate2.layer(), 5);
  EXPECT_EQ(gate2.transform().localPosition(), glm::vec3(0, 0, 50));
  EXPECT_EQ(gate2.transform().localScale(), glm::vec3(3, 3, 1));
  GameObject& unnamed = must(byPath(scene, "Pilot/Gate"));  // an instance without a name keeps the prefab's
  for (GameObject* gate : {&gate1, &gate2, &unnamed}) {
    SCOPED_TRACE(gate->name());
    GameObject& light = must(gate->findChild("Light"));
    EXPECT_EQ(light.layer(), 2);
    EXPECT_EQ(light.transform().localPosition(), glm::vec3(0, 4, 0));
    // Internal references of each instance point at that instance's own live objects.
    Linker* outer = gate->getComponent<Linker>();
    Linker* inner = light.getComponent<Linker>();
    ASSERT_TRUE(outer && inner);
    EXPECT_EQ(outer->partner.get(), &light);
    EXPECT_EQ(inner->partner.get(), gate);
    // Each partner already had its own Linker when the other woke, so neither woke before both
    // were fully built.
    EXPECT_TRUE(outer->sawLivePartner && outer->sawPartnerLinker);
    EXPECT_TRUE(inner->sawLivePartner && inner->sawPartnerLinker);
  }

  AllSettings* all = track.getComponent<AllSettings>();
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->count, 7);
  // The file's number is read in double and narrowed, which gives the same float as the literal;
  // no tolerance is needed.
  EXPECT_EQ(all->speed, 0.1f);
  EXPECT_TRUE(all->armed);
  EXPECT_EQ(all->label, "lap");
  EXPECT_EQ(all->offset, glm::vec3(1, 0, -1.5f));
  EXPECT_TRUE(sameRotation(all->turn, engine::eulerToQuat({30, 0, 0})));
  EXPECT_EQ(all->size, glm::vec2(1, 2));
  EXPECT_EQ(all->colour, glm::vec4(0.25f, 0.5f, 0.75f, 1));
  EXPECT_EQ(all->weights, (std::vector<float>{0.5f, -2.0f}));
  EXPECT_EQ(all->names, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(all->mode, Mode::High);
  // References land on the live objects, not on the objects the file was first built into.
  EXPECT_EQ(all->target.get(), &gate2);
  // Asks the handle for its scene as well, since a handle carries the scene along with the object.
  EXPECT_EQ(all->target.scene(), &scene);
  ASSERT_EQ(all->targets.size(), 3u);
  EXPECT_EQ(all->targets[0].get(), byPath(scene, "Pilot"));
  // A null entry keeps its place in the list, so the entries after it are not moved up.
  EXPECT_EQ(all->targets[1].get(), nullptr);
  EXPECT_EQ(all->targets[2].get(), byPath(scene, "Track/Gates/Gate_1/Light"));
  // A prefab setting names the template, which stays outside the scene.
  ASSERT_TRUE(all->spawn);
  EXPECT_EQ(all->spawn.get(), files.prefab("prefabs/gate.json"));
  // The template serves as a source for copies; if it were in the scene it would wake and be
  // counted like any other object.
  EXPECT_NE(&all->spawn.get()->scene(), &scene);

  // Inactive objects are built but nothing on them wakes; a disabled behaviour wakes without
  // being enabled. A reference may cross roots into an inactive object.
  GameObject& hidden = must(byPath(scene, "Track/Hidden"));
  GameObject& deep = must(byPath(scene, "Track/Hidden/Deep"));
  EXPECT_FALSE(hidden.activeSelf());
  // activeSelf is an object's own switch, while activeInHierarchy also needs its parents on. Deep
  // is on itself but sits under the inactive Hidden.
  EXPECT_TRUE(deep.activeSelf());
  EXPECT_FALSE(deep.activeInHierarchy());
  GameObject& pilot = must(byPath(scene, "Pilot"));
  EXPECT_FALSE(pilot.getComponent<Marker>()->enabled());
  EXPECT_EQ(pilot.getComponent<AllSettings>()->target.get(), &deep);
  // One line shows both rules: Pilot's disabled Marker woke without an "enable", and the Markers
  // under Hidden wrote nothing.
  EXPECT_EQ(trace, (Trace{"awake:Pilot"}));
  hidden.setActive(true);
  // Switching the parent on wakes the subtree from the top down, with each object's awake and
  // enable together before its child's turn.
  EXPECT_EQ(trace, (Trace{"awake:Pilot", "awake:Hidden", "enable:Hidden", "awake:Deep", "enable:Deep"}));

  // Every behaviour knows its registered class (which is how messages and probes find it).
  for (GameObject* o : {&track, &gate1, &pilot, &deep})
    for (const auto& b : o->components()) EXPECT_NE(b->classInfo(), nullptr) << o->name();
}

TEST_F(SceneFilesTest, SettingsAreWrittenBackInTheFileForm) {
  ASSERT_TRUE(files.load(scene, "scenes/race.json"));
  // Reads the raw document for comparison. The indices rely on the file's order: Track is its
  // first object and AllSettings the first component there.
  const json settings = files.readJson("scenes/race.json")["objects"][0]["components"][0]["settings"];
  const AllSettings& all = *must(byPath(scene, "Track")).getComponent<AllSettings>();
  const engine::ClassInfo& info = *registry.find("AllSettings");
  // Equal counts show that the file sets every field. A field missing from it would otherwise be
  // compared with a null entry made by the [] below.
  ASSERT_EQ(info.fields.size(), settings.size());
  for (const engine::FieldInfo& field : info.fields) {
    SCOPED_TRACE(field.name);
    const json written = field.write(all);
    if (field.name == "turn") {
      // Euler angles come back through a quaternion: equal up to float rounding.
      ASSERT_TRUE(written.is_array());
      for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(written[i].get<double>(), settings["turn"][i].get<double>(), 1e-4);
    } else {
      // JSON numbers compare as doubles, so a float has to be written in its short form: 0.1f
      // simply widened is 0.10000000149, which differs from 0.1.
      EXPECT_EQ(written, settings[field.name]);
    }
  }
  EXPECT_EQ(info.findField("targets")->type, "list of object");
  // An enum reports the type it has in files, a plain number.
  EXPECT_EQ(info.findField("mode")->type, "int");
}

TEST_F(SceneFilesTest, EachLoadResolvesReferencesWithinItsOwnCopies) {
  ASSERT_TRUE(files.load(scene, "scenes/race.json"));
  ASSERT_TRUE(files.load(scene, "scenes/race.json"));
  // Loading adds to a scene and does not replace what is there. The roots now run Track, Pilot,
  // Track, Pilot, so the two loads start at 0 and 2.
  ASSERT_EQ(scene.roots().size(), 4u);
  for (std::size_t first : {0u, 2u}) {
    GameObject& track = *scene.roots()[first];
    GameObject& pilot = *scene.roots()[first + 1];
    const AllSettings& all = *track.getComponent<AllSettings>();
    // Both loads contain the same names, so a look-up by path across the whole scene could send
    // the second load's reference to the first load's gate.
    EXPECT_EQ(all.target.get(), track.findChild("Gates/Gate_2"));
    EXPECT_EQ(all.targets[0].get(), &pilot);
    EXPECT_EQ(pilot.getComponent<AllSettings>()->target.get(), track.findChild("Hidden/Deep"));
  }
  // The prefab file was read once; both loads name the same template.
  EXPECT_EQ(scene.roots()[0]->getComponent<AllSettings>()->spawn.get(),
            scene.roots()[2]->getComponent<AllSettings>()->spawn.get());
}

// Every object of a subtree, the root first.
std::vector<GameObject*> subtree(GameObject& root) {
  std::vector<GameObject*> out{&root};
  for (std::size_t i = 0; i < out.size(); ++i) out.insert(out.end(), out[i]->children().begin(), out[i]->children().end());
  return out;
}

TEST_F(SceneFilesTest, StagedObjectsMovedIntoALiveSceneBelongToItWhole) {
  // The live scene already holds objects and behaviours, so the moved ones must not reuse theirs.
  GameObject& before = scene.createObject("Before");
  before.addComponent<Marker>();
  std::unique_ptr<engine::Scene> staged = files.stage(files.readJson("scenes/race.json"), "scenes/race.json");
  ASSERT_NE(staged, nullptr);
  const ObjectHandle stagedTrack = staged->roots().front();
  ASSERT_EQ(staged->objectCount(), 11u);

  const std::vector<ObjectHandle> moved = scene.moveIn(*staged);
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_EQ(staged->objectCount(), 0u);
  EXPECT_TRUE(staged->roots().empty());
  EXPECT_EQ(stagedTrack.get(), nullptr);  // a handle into the staged scene no longer names anything
  EXPECT_EQ(scene.objectCount(), 12u);
  EXPECT_EQ(rootNames(scene), (std::vector<std::string>{"Before", "Track", "Pilot"}));

  std::vector<std::uint32_t> serials;
  std::vector<std::uint32_t> slots;
  for (GameObject* root : scene.roots())
    for (GameObject* o : subtree(*root)) {
      SCOPED_TRACE(o->name());
      EXPECT_EQ(&o->scene(), &scene);
      EXPECT_EQ(scene.resolve(o->id()), o);
      EXPECT_EQ(o->handle().get(), o);
      slots.push_back(o->id().index);
      const std::vector<GameObject*> named = scene.findAllNamed(o->name());
      EXPECT_NE(std::find(named.begin(), named.end(), o), named.end());
      for (const auto& b : o->components()) {
        EXPECT_EQ(&b->scene(), &scene);
        serials.push_back(b->serial());
      }
    }
  for (std::vector<std::uint32_t>* unique : {&serials, &slots}) {
    std::sort(unique->begin(), unique->end());
    EXPECT_EQ(std::adjacent_find(unique->begin(), unique->end()), unique->end());
  }
  GameObject& track = must(moved[0].get());
  EXPECT_EQ(scene.find("Track"), &track);
  EXPECT_EQ(scene.findWithTag("Respawn"), &track);
  EXPECT_EQ(scene.findAllWithTag("Gate").size(), 3u);
  EXPECT_EQ(scene.find("Deep"), nullptr);  // inactive in the hierarchy
  EXPECT_EQ(trace, (Trace{"awake:Before", "enable:Before", "awake:Pilot"}));

  // A moved object copies like any other, its copy's references pointing into the copy.
  GameObject& gate = must(byPath(scene, "Track/Gates/Gate_1"));
  GameObject& copy = scene.instantiate(gate);
  EXPECT_EQ(copy.getComponent<Linker>()->partner.get(), copy.findChild("Light"));
  EXPECT_EQ(gate.getComponent<Linker>()->partner.get(), gate.findChild("Light"));

  // Destroying a moved object frees it from this scene: its handles, names and the references to it.
  const ObjectHandle deep = byPath(scene, "Track/Hidden/Deep");
  track.destroy();
  scene.flushDestroyed();
  staged.reset();
  EXPECT_EQ(moved[0].get(), nullptr);
  EXPECT_EQ(deep.get(), nullptr);
  EXPECT_EQ(scene.find("Track"), nullptr);
  EXPECT_TRUE(scene.findAllNamed("Gate_1").empty());
  EXPECT_EQ(must(moved[1].get()).getComponent<AllSettings>()->target.get(), nullptr);
  EXPECT_EQ(scene.objectCount(), 1u + 3u + 2u);  // Before, Pilot with its gate, the copied gate
}

TEST_F(SceneFilesTest, InstantiatedPrefabIsACloneWithItsOwnReferences) {
  const GameObject* gate = files.prefab("prefabs/gate.json");
  ASSERT_NE(gate, nullptr);
  // An instance made in code gets "(Clone)" on its root's name, unlike one placed by a scene file;
  // the children keep their names.
  GameObject& a = scene.instantiate(*gate);
  GameObject& b = scene.instantiate(*gate, {5, 0, 0}, engine::eulerToQuat({0, 90, 0}));
  EXPECT_EQ(a.name(), "Gate(Clone)");
  EXPECT_EQ(b.name(), "Gate(Clone)");
  EXPECT_EQ(must(a.findChild("Light")).name(), "Light");

  for (GameObject* copy : {&a, &b}) {
    GameObject& light = must(copy->findChild("Light"));
    const Linker& outer = *copy->getComponent<Linker>();
    const Linker& inner = *light.getComponent<Linker>();
    EXPECT_EQ(outer.partner.get(), &light);
    EXPECT_EQ(inner.partner.get(), copy);
    // Woken after the whole copy was built and its references were moved onto it.
    EXPECT_TRUE(outer.awake && outer.sawLivePartner && outer.sawPartnerLinker);
    EXPECT_TRUE(inner.awake && inner.sawLivePartner && inner.sawPartnerLinker);
  }
  // The pose given to instantiate is already in place when the copy wakes.
  EXPECT_EQ(b.getComponent<Linker>()->awakePosition, glm::vec3(5, 0, 0));
  // The turn about Y leaves the height alone, so this checks that the copied root's scale already
  // applied to its child on waking.
  EXPECT_NEAR(must(b.findChild("Light")).getComponent<Linker>()->awakePosition.y, 12.0f, 1e-5f);  // 4 * scale 3

  // The template is untouched and never woke.
  const Linker& original = *gate->getComponent<Linker>();
  // Copying must redirect references in the copy alone; a change to the template would spoil the
  // copies made after it.
  EXPECT_EQ(original.partner.get(), gate->findChild("Light"));
  EXPECT_FALSE(original.awake);
  EXPECT_EQ(gate->name(), "Gate");
}

TEST_F(SceneFilesTest, InstantiatedNestedPrefabReferencesReachIntoTheNestedCopy) {
  const GameObject* tower = files.prefab("prefabs/tower.json");
  ASSERT_NE(tower, nullptr) << (log.errors().empty() ? "" : log.errors().front());
  GameObject& copy = scene.instantiate(*tower);
  GameObject& top = must(copy.findChild("Top"));
  GameObject& light = must(copy.findChild("Top/Light"));
  // The outer prefab's own reference reaches two levels down, into the part that came from another
  // prefab. The next two belong to that inner part. All three must end on objects of this copy.
  EXPECT_EQ(copy.getComponent<Linker>()->partner.get(), &light);
  EXPECT_EQ(top.getComponent<Linker>()->partner.get(), &light);
  EXPECT_EQ(light.getComponent<Linker>()->partner.get(), &top);
  EXPECT_EQ(top.transform().localPosition(), glm::vec3(0, 10, 0));
}

TEST_F(SceneFilesTest, FailedPrefabsLeaveNothingAmongTheTemplates) {
  const GameObject* gate = files.prefab("prefabs/gate.json");
  ASSERT_NE(gate, nullptr);
  // Each file is asked for twice, so that a half-built template kept from the first attempt would
  // show up as a result of the second.
  for (const char* file : {"prefabs/broken.json", "prefabs/bad_name.json", "prefabs/loop.json", "prefabs/loop_a.json"}) {
    EXPECT_EQ(files.prefab(file), nullptr) << file;
    EXPECT_EQ(files.prefab(file), nullptr) << file << " (asked again)";
  }
  // The working gate gives access to the scene that holds the templates. Its one root shows that
  // the failed files left no partly built objects behind.
  EXPECT_EQ(rootNames(gate->scene()), (std::vector<std::string>{"Gate"}));
}

// The class of the example in docs/scene-files.md.
class Beacon : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Beacon>& c) {
    // These names must match the settings used in the document's example; renaming one here makes
    // that example fail to load.
    c.field("period", &Beacon::period).field("colour", &Beacon::colour).field("partner", &Beacon::partner);
  }
  float period = 1.0f;
  glm::vec4 colour{1.0f};
  engine::ObjectHandle partner;
};

// The ```json blocks of a markdown file, in order.
std::vector<std::string> jsonBlocks(const std::string& markdown) {
  // Takes the text between an opening fence and the next closing one and goes on from there. With
  // no closing fence, `end` is npos: the block is the rest of the text, and the search from npos
  // then finds nothing, which ends the loop.
  std::vector<std::string> blocks;
  const std::string open = "```json\n";
  for (std::size_t at = markdown.find(open); at != std::string::npos; at = markdown.find(open, at)) {
    at += open.size();
    const std::size_t end = markdown.find("```", at);
    blocks.push_back(markdown.substr(at, end - at));
    at = end;
  }
  return blocks;
}

TEST(SceneFilesDoc, TheExampleLoadsAsDescribed) {
  std::ifstream in(SCENE_FILES_DOC);
  std::stringstream text;
  text << in.rdbuf();
  const std::vector<std::string> blocks = jsonBlocks(text.str());
  // A document that could not be opened gives empty text and no blocks, and stops here as well.
  ASSERT_EQ(blocks.size(), 2u) << "the example's prefab and scene";

  // The loader reads from a content folder, so the example is written out as one, under a name of
  // its own for this process.
  const std::filesystem::path content =
      std::filesystem::temp_directory_path() / ("propstorm-scene-doc-" + std::to_string(::getpid()));
  std::filesystem::create_directories(content / "prefabs");
  std::filesystem::create_directories(content / "scenes");
  // The blocks are taken by position, so the document must show the prefab before the scene. The
  // unnamed streams close at the end of their statements, which puts the text on disk before the
  // load.
  std::ofstream(content / "prefabs/gate.json") << blocks[0];
  std::ofstream(content / "scenes/example.json") << blocks[1];

  engine::Log log;
  log.setEcho(false);
  engine::BehaviourRegistry registry;
  registry.add<Beacon>("Beacon");
  engine::SceneFiles files(registry, content, log);
  // Declared after the loader and so destroyed before it, as the loader holds the prefab
  // templates. It has no catalog of its own; the load finds Beacon through the loader's registry.
  engine::Scene scene(log);
  const bool loaded = files.load(scene, "scenes/example.json");
  // The folder goes before the result is checked, since a failing ASSERT leaves the test at once.
  // The later checks use objects in memory.
  std::filesystem::remove_all(content);
  ASSERT_TRUE(loaded) << (log.errors().empty() ? "" : log.errors().front());

  for (const char* gatePath : {"Gates/Gate", "Gates/Gate_2"}) {
    SCOPED_TRACE(gatePath);
    GameObject& gate = must(byPath(scene, gatePath));
    GameObject& light = must(gate.findChild("Light"));
    EXPECT_EQ(gate.getComponent<Beacon>()->partner.get(), &light);
    EXPECT_EQ(light.getComponent<Beacon>()->partner.get(), &gate);
    EXPECT_EQ(light.getComponent<Beacon>()->period, 0.5f);
  }
  // This gate has two Beacons, so the whole list is needed to reach the second and check its
  // colour.
  const std::vector<Beacon*> second = must(byPath(scene, "Gates/Gate_2")).getComponents<Beacon>();
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[1]->colour, glm::vec4(0, 0, 1, 1));
  GameObject& board = must(byPath(scene, "Spectator_Board"));
  EXPECT_FALSE(board.activeSelf());
  // Here an inactive object refers to something under another root, inside a prefab instance.
  EXPECT_EQ(board.getComponent<Beacon>()->partner.get(), byPath(scene, "Gates/Gate_2/Light"));
}

// ---- load errors

struct ExpectedLine {
  std::string where;  // "file: /json/path: " that the line starts with
  std::string what;   // a part of the message
};

// Just one of `file` and `text` is used, and a non-empty `file` wins. `lines` gives the messages
// that must appear; the log may hold others besides.
struct ErrorCase {
  std::string name;
  std::string file;  // a fixture to load, or
  std::string text;  // a document loaded as "scenes/case.json"
  std::vector<ExpectedLine> lines;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of ErrorCase. Without
// it, failures would print the struct's raw bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

// A label for messages: the documents using it are handed over in memory and no file of this name
// is read.
const char* const kCase = "scenes/case.json";

// A document with one object "A" holding an AllSettings with these settings.
std::string withSettings(const std::string& settings) {
  // The argument is the inside of the settings object, without braces: "count": 1.5 becomes
  // {"count": 1.5}.
  return R"({"objects": [{"name": "A", "components": [{"class": "AllSettings", "settings": {)" + settings + "}}]}]}";
}

std::string settingAt(const std::string& name) {
  // The two zeros match the single object and single component that withSettings() writes, so the
  // two helpers must change together.
  return std::string(kCase) + ": /objects/0/components/0/settings/" + name + ": ";
}

// Places are given as JSON Pointers, in which "~" is written "~0" and "/" is written "~1", so the
// key "a/b~c" appears as "a~1b~0c". List elements count from 0: a bad second number in `offset` is
// reported at "offset/1".
std::vector<ErrorCase> errorCases() {
  // A failing prefab is usually expected to give a line at the fault in its own file and another
  // where it was asked for. The loop through a second prefab expects three: one in each prefab
  // file and one in the scene.
  const std::string objects = std::string(kCase) + ": /objects/0";
  // Several numbers sit where a careless conversion would pass unnoticed. 4294967296 is 2^32 and
  // would become 0 in 32 bits; 18446744073709551615 is 2^64 − 1 and would become −1. 1e39 and
  // 1e300 fit a double but exceed the largest float, about 3.4e38. 101, −1 and 0.25 fall just
  // outside the limits that AllSettings gives for `copies` and `radius`.
  return {
      {"BadJson", "scenes/bad_json.json", "", {{"scenes/bad_json.json: /: ", "invalid JSON at line 4, column 23"}}},
      {"MissingSceneFile", "scenes/nope.json", "", {{"scenes/nope.json: /: ", "cannot read"}}},
      {"NumberBeyondDouble", "scenes/number_overflow.json", "", {{"scenes/number_overflow.json: /: ", "number overflow"}}},
      {"NestedTooDeep", "scenes/deep.json", "", {{"scenes/deep.json: /: ", "nested deeper than 64 levels at line 1"}}},
      {"SceneIsAFolder", "scenes", "", {{"scenes: /: ", "not a regular file"}}},
      {"SceneOutsideTheContent", "../fixtures/scenes/race.json", "", {{"../fixtures/scenes/race.json: /: ", "\"..\""}}},
      {"PrefabOutsideTheContent", "", R"({"objects": [{"prefab": "prefabs/../../prefabs/gate.json"}]})",
       {{"prefabs/../../prefabs/gate.json: /: ", "not inside the content folder"}, {objects + "/prefab: ", "could not be loaded"}}},
      {"PrefabAbsolute", "", withSettings(R"("spawn": {"prefab": "/dev/zero"})"),
       {{"/dev/zero: /: ", "an absolute path"}, {settingAt("spawn"), "could not be loaded"}}},
      {"NotAnObject", "", "[1, 2]", {{std::string(kCase) + ": /: ", "expected a JSON object"}}},
      {"ObjectsNotAList", "", R"({"objects": {"name": "A"}})", {{std::string(kCase) + ": /objects: ", "list"}}},
      {"UnnamedObject", "", R"({"objects": [{"tag": "Gate"}]})", {{objects + ": ", "needs a \"name\""}}},
      {"NameNotText", "", R"({"objects": [{"name": 3}]})", {{objects + "/name: ", "text"}}},
      {"UnknownClass", "", R"({"objects": [{"name": "A", "components": [{"class": "Nope"}]}]})",
       {{objects + "/components/0/class: ", "unknown class \"Nope\""}}},
      {"UnknownSetting", "", withSettings(R"("spede": 1)"), {{settingAt("spede"), "unknown setting"}}},
      {"UnknownSettingNameEscaped", "", withSettings(R"("a/b~c": 1)"), {{settingAt("a~1b~0c"), "unknown setting"}}},
      {"IntGivenFraction", "", withSettings(R"("count": 1.5)"), {{settingAt("count"), "int"}}},
      {"IntGivenText", "", withSettings(R"("count": "7")"), {{settingAt("count"), "int"}}},
      {"IntTooLarge", "", withSettings(R"("count": 4294967296)"), {{settingAt("count"), "int"}}},
      {"IntWrapsAsUnsigned", "", withSettings(R"("count": 18446744073709551615)"), {{settingAt("count"), "int"}}},
      {"FloatGivenText", "", withSettings(R"("speed": "fast")"), {{settingAt("speed"), "float"}}},
      {"FloatOutOfRange", "", withSettings(R"("speed": 1e39)"), {{settingAt("speed"), "float"}}},
      {"CountAboveItsLimit", "", withSettings(R"("copies": 101)"), {{settingAt("copies"), "from 0 to 100"}}},
      {"CountBelowItsLimit", "", withSettings(R"("copies": -1)"), {{settingAt("copies"), "from 0 to 100"}}},
      {"SizeBelowItsLimit", "", withSettings(R"("radius": 0.25)"), {{settingAt("radius"), "from 0.5 to 10"}}},
      {"LimitedCountGivenText", "", withSettings(R"("copies": "many")"), {{settingAt("copies"), "int"}}},
      {"CopiesOfCopies", "", R"({"objects": [{"prefab": "prefabs/fan_a.json"}]})",
       {{"prefabs/fan_a.json: /children/", "more than 100000 objects"}, {objects + "/prefab: ", "could not be loaded"}}},
      {"BoolGivenNumber", "", withSettings(R"("armed": 1)"), {{settingAt("armed"), "true or false"}}},
      {"TextGivenNumber", "", withSettings(R"("label": 5)"), {{settingAt("label"), "text"}}},
      {"VectorTooShort", "", withSettings(R"("offset": [1, 2])"), {{settingAt("offset"), "3-vector"}}},
      {"VectorElementText", "", withSettings(R"("offset": [1, "x", 3])"), {{settingAt("offset/1"), "number"}}},
      {"VectorElementOutOfRange", "", withSettings(R"("colour": [1, 1, 1e300, 1])"), {{settingAt("colour/2"), "number"}}},
      {"Vector2GivenThree", "", withSettings(R"("size": [1, 2, 3])"), {{settingAt("size"), "2-vector"}}},
      {"RotationGivenText", "", withSettings(R"("turn": "north")"), {{settingAt("turn"), "Euler angles"}}},
      {"ObjectGivenBareName", "", withSettings(R"("target": "A")"), {{settingAt("target"), "object reference"}}},
      {"ObjectWithExtraKey", "", withSettings(R"("target": {"object": "A", "child": "B"})"),
       {{settingAt("target"), "object reference"}}},
      {"PrefabGivenBareFile", "", withSettings(R"("spawn": "prefabs/gate.json")"), {{settingAt("spawn"), "prefab reference"}}},
      {"ListGivenNumber", "", withSettings(R"("weights": 0.5)"), {{settingAt("weights"), "list"}}},
      {"ListElementWrong", "", withSettings(R"("weights": [0.5, "x"])"), {{settingAt("weights/1"), "float"}}},
      {"ObjectListElementWrong", "", withSettings(R"("targets": [null, {"objekt": "A"}])"),
       {{settingAt("targets/1"), "object reference"}}},
      {"EnumGivenName", "", withSettings(R"("mode": "High")"), {{settingAt("mode"), "int"}}},
      {"EnabledNotBool", "", R"({"objects": [{"name": "A", "components": [{"class": "Marker", "enabled": 0}]}]})",
       {{objects + "/components/0/enabled: ", "true or false"}}},
      {"LayerTooHigh", "", R"({"objects": [{"name": "A", "layer": 32}]})", {{objects + "/layer: ", "0 to 31"}}},
      {"LayerNegative", "", R"({"objects": [{"name": "A", "layer": -1}]})", {{objects + "/layer: ", "0 to 31"}}},
      {"LayerFraction", "", R"({"objects": [{"name": "A", "layer": 2.5}]})", {{objects + "/layer: ", "0 to 31"}}},
      {"ActiveNotBool", "", R"({"objects": [{"name": "A", "active": "no"}]})", {{objects + "/active: ", "true or false"}}},
      {"DanglingReference", "", withSettings(R"("target": {"object": "Nobody"})"), {{settingAt("target"), "dangling"}}},
      {"DanglingReferenceBelow", "", withSettings(R"("target": {"object": "A/Missing"})"), {{settingAt("target"), "dangling"}}},
      {"DanglingReferenceInList", "", withSettings(R"("targets": [{"object": "A"}, {"object": "B"}])"),
       {{settingAt("targets/1"), "dangling"}}},
      {"AmbiguousReference", "",
       R"({"objects": [{"name": "Twin"}, {"name": "Twin"},
           {"name": "A", "components": [{"class": "AllSettings", "settings": {"target": {"object": "Twin"}}}]}]})",
       {{std::string(kCase) + ": /objects/2/components/0/settings/target: ", "ambiguous"}}},
      {"AmbiguousReferenceBelow", "",
       R"({"objects": [{"name": "A", "children": [{"name": "Twin"}, {"name": "Twin"}],
           "components": [{"class": "AllSettings", "settings": {"target": {"object": "A/Twin"}}}]}]})",
       {{settingAt("target"), "ambiguous"}}},
      {"MissingPrefabFile", "", R"({"objects": [{"prefab": "prefabs/missing.json"}]})",
       {{"prefabs/missing.json: /: ", "cannot read"}, {objects + "/prefab: ", "could not be loaded"}}},
      {"MissingPrefabInSetting", "", withSettings(R"("spawn": {"prefab": "prefabs/missing.json"})"),
       {{settingAt("spawn"), "could not be loaded"}}},
      {"PrefabNotText", "", R"({"objects": [{"prefab": 7}]})", {{objects + "/prefab: ", "file name"}}},
      {"BrokenPrefab", "", R"({"objects": [{"name": "A", "children": [{"prefab": "prefabs/broken.json"}]}]})",
       {{"prefabs/broken.json: /children/0/components/0/class: ", "unknown class \"NoSuchClass\""},
        {objects + "/children/0/prefab: ", "could not be loaded"}}},
      {"PrefabContainsItself", "", R"({"objects": [{"prefab": "prefabs/loop.json"}]})",
       {{"prefabs/loop.json: /children/0/prefab: ", "could not be loaded"}, {objects + "/prefab: ", "could not be loaded"}}},
      {"PrefabContainsItselfThroughAnother", "", R"({"objects": [{"prefab": "prefabs/loop_a.json"}]})",
       {{"prefabs/loop_b.json: /children/0/prefab: ", "could not be loaded"},
        {"prefabs/loop_a.json: /children/0/prefab: ", "could not be loaded"},
        {objects + "/prefab: ", "could not be loaded"}}},
      {"PrefabSettingNamesItsOwnPrefab", "", R"({"objects": [{"prefab": "prefabs/spawner.json"}]})",
       {{"prefabs/spawner.json: /components/0/settings/spawn: ", "could not be loaded"},
        {objects + "/prefab: ", "could not be loaded"}}},
      {"UnknownTopLevelKey", "", R"({"objects": [], "lights": []})", {{std::string(kCase) + ": /lights: ", "unknown key"}}},
      {"UnknownObjectKey", "", R"({"objects": [{"name": "A", "colour": 1}]})", {{objects + "/colour: ", "unknown key"}}},
      {"UnknownTransformKey", "", R"({"objects": [{"name": "A", "transform": {"size": [1, 1, 1]}}]})",
       {{objects + "/transform/size: ", "unknown key"}}},
      {"UnknownComponentKey", "", R"({"objects": [{"name": "A", "components": [{"class": "Marker", "setings": {}}]}]})",
       {{objects + "/components/0/setings: ", "unknown key"}}},
      {"FaultDeepInTheTree", "",
       R"({"objects": [{"name": "A"}, {"name": "B", "children": [{"name": "C", "children": [
           {"name": "D", "transform": {"position": [0, 0, "up"]}}]}]}]})",
       {{std::string(kCase) + ": /objects/1/children/0/children/0/transform/position/2: ", "number"}}},
  };
}

// Combines the fixture's loader, scene and trace with one table entry per test, so each case
// starts from a fresh scene.
class SceneLoadErrors : public SceneFilesTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(SceneLoadErrors, LogTheFileAndPathAndLeaveTheSceneAsItWas) {
  const ErrorCase& c = GetParam();
  // Something must be in the scene beforehand, or "unchanged" would show no more than "empty". Its
  // Marker has already woken, so the trace copied below is not empty either.
  GameObject& resident = scene.createObject("Resident");
  resident.addComponent<Marker>();
  const Trace traceBefore = trace;
  // Leaves only messages from the load under test for the checks below.
  log.clear();

  bool loaded = true;
  if (!c.file.empty()) {
    loaded = files.load(scene, c.file);
  } else {
    // The text must be valid JSON, as a syntax error would throw here, outside the loader. Cases
    // about unreadable JSON therefore use fixture files.
    const json document = json::parse(c.text);
    loaded = files.load(scene, document, kCase);
  }

  EXPECT_FALSE(loaded);
  const std::vector<std::string> errors = log.errors();
  for (const ExpectedLine& expected : c.lines) {
    bool found = false;
    // A match needs both parts in the same line: the place at its start and the message somewhere
    // in it. The order of the lines is not checked.
    for (const std::string& line : errors)
      found = found || (line.rfind(expected.where, 0) == 0 && line.find(expected.what) != std::string::npos);
    EXPECT_TRUE(found) << "no error line " << expected.where << "..." << expected.what;
  }
  // Every line names a file first.
  for (const std::string& line : errors) {
    // "scenes" has no slash because one case loads the folder itself. Paths that lead outside the
    // content folder start with neither word and are accepted through the case's own expected
    // lines.
    bool named = line.rfind("scenes", 0) == 0 || line.rfind("prefabs/", 0) == 0;
    for (const ExpectedLine& expected : c.lines) named = named || line.rfind(expected.where, 0) == 0;
    EXPECT_TRUE(named) << line;
  }
  EXPECT_EQ(rootNames(scene), (std::vector<std::string>{"Resident"}));
  // Counts children too, which the root names alone would not show.
  EXPECT_EQ(scene.objectCount(), 1u);
  EXPECT_EQ(trace, traceBefore);
  // One frame gives anything left waiting by the failed load a chance to wake, which would then
  // show in the trace.
  scene.step(1.0f / 60.0f);
  EXPECT_EQ(trace, traceBefore);
}

// The case name becomes the end of the test's name, so it must be unique in the table and consist
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SceneLoadErrors, ::testing::ValuesIn(errorCases()),
                         [](const ::testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

}  // namespace
