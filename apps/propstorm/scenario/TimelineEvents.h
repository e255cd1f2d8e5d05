#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/input/Touch.h"
#include "foundation/SceneMessages.h"

namespace propstorm {

class ScenarioReader;
struct ScenarioContext;

// One type per timeline action. Each names the key that marks it (kAction) and its other keys
// besides "at" (kKeys), reads itself from the event object once (read: nothing after a fault,
// which the reader has logged) and acts on the running game (apply). A new action is one more
// type here and in TimelineEvent below.

/// Sets a virtual axis until changed.
struct AxisEvent {
  static constexpr std::string_view kAction = "axis";
  static constexpr std::array<std::string_view, 1> kKeys{"value"};
  std::string axis;
  float value = 0.0f;
  static std::optional<AxisEvent> read(ScenarioReader& r, const nlohmann::json& j, const std::string& path);
  void apply(ScenarioContext& run) const;
};

/// Holds or releases a virtual button.
struct ButtonEvent {
  static constexpr std::string_view kAction = "button";
  static constexpr std::array<std::string_view, 1> kKeys{"down"};
  std::string button;
  bool down = false;
  static std::optional<ButtonEvent> read(ScenarioReader& r, const nlohmann::json& j, const std::string& path);
  void apply(ScenarioContext& run) const;
};

/// Holds or releases a raw keyboard key.
struct KeyEvent {
  static constexpr std::string_view kAction = "key";
  static constexpr std::array<std::string_view, 1> kKeys{"down"};
  std::string key;
  bool down = false;
  static std::optional<KeyEvent> read(ScenarioReader& r, const nlohmann::json& j, const std::string& path);
  void apply(ScenarioContext& run) const;
};

/// A finger at pixels from the bottom-left corner.
struct TouchEvent {
  static constexpr std::string_view kAction = "touch";
  static constexpr std::array<std::string_view, 2> kKeys{"phase", "position"};
  int id = 0;
  engine::TouchPhase phase = engine::TouchPhase::Began;
  glm::vec2 position{0.0f};
  static std::optional<TouchEvent> read(ScenarioReader& r, const nlohmann::json& j, const std::string& path);
  void apply(ScenarioContext& run) const;
};

/// Sets raw controller axis N (1..28) until changed.
struct ControllerAxisEvent {
  static constexpr std::string_view kAction = "controllerAxis";
  static constexpr std::array<std::string_view, 1> kKeys{"value"};
  int axis = 1;
  float value = 0.0f;
  static std::optional<ControllerAxisEvent> read(ScenarioReader& r, const nlohmann::json& j, const std::string& path);
  void apply(ScenarioContext& run) const;
};

/// Holds or releases raw controller button N (0..19).
struct ControllerButtonEvent {
  static constexpr std::string_view kAction = "controllerButton";
  static constexpr std::array<std::string_view, 1> kKeys{"down"};
  int button = 0;
  bool down = false;
  static std::optional<ControllerButtonEvent> read(ScenarioReader& r, const nlohmann::json& j,
                                                   const std::string& path);
  void apply(ScenarioContext& run) const;
};

/// The names of the connected controllers.
struct ControllersEvent {
  static constexpr std::string_view kAction = "controllers";
  static constexpr std::array<std::string_view, 0> kKeys{};
  std::vector<std::string> names;
  static std::optional<ControllersEvent> read(ScenarioReader& r, const nlohmann::json& j, const std::string& path);
  void apply(ScenarioContext& run) const;
};

/// Moves the pointer and sets the held buttons (bits: 1 left, 2 right, 4 middle).
struct MouseEvent {
  static constexpr std::string_view kAction = "mouse";
  static constexpr std::array<std::string_view, 1> kKeys{"buttons"};
  glm::vec2 position{0.0f};
  unsigned buttons = 0;
  static std::optional<MouseEvent> read(ScenarioReader& r, const nlohmann::json& j, const std::string& path);
  void apply(ScenarioContext& run) const;
};

/// Scroll-wheel notches for the next frame (positive away from the user).
struct WheelEvent {
  static constexpr std::string_view kAction = "wheel";
  static constexpr std::array<std::string_view, 0> kKeys{};
  float notches = 0.0f;
  static std::optional<WheelEvent> read(ScenarioReader& r, const nlohmann::json& j, const std::string& path);
  void apply(ScenarioContext& run) const;
};

/// The screen size in pixels.
struct ScreenEvent {
  static constexpr std::string_view kAction = "screen";
  static constexpr std::array<std::string_view, 0> kKeys{};
  int width = 1280;
  int height = 720;
  static std::optional<ScreenEvent> read(ScenarioReader& r, const nlohmann::json& j, const std::string& path);
  void apply(ScenarioContext& run) const;
};

/// A message argument as the file gives it; an object is found by its path when sent.
struct MessageArgument {
  struct ObjectPath {
    std::string path;
  };
  struct Rotation {
    glm::vec3 euler;
  };
  std::variant<std::monostate, int, float, bool, std::string, glm::vec3, Rotation, ObjectPath> value;
};

/// Sends a scene message to the first object with a name or path.
struct MessageEvent {
  static constexpr std::string_view kAction = "send";
  static constexpr std::array<std::string_view, 4> kKeys{"to", "arg", "scope", "required"};
  std::string operation;
  std::string to;
  MessageArgument arg;
  foundation::Scope scope = foundation::Scope::Broadcast;
  foundation::Receiver receiver = foundation::Receiver::Required;
  std::string jsonPath;
  static std::optional<MessageEvent> read(ScenarioReader& r, const nlohmann::json& j, const std::string& path);
  void apply(ScenarioContext& run) const;
};

/// Moves, activates, or changes settings, components and the body of one object.
struct ChangeEvent {
  static constexpr std::string_view kAction = "set";
  static constexpr std::array<std::string_view, 0> kKeys{};
  struct Field {
    std::string className;
    std::string field;
    nlohmann::json value;  // in its scene-file form, read by the field itself
  };
  std::string object;
  std::optional<glm::vec3> position, rotation, scale, velocity, angularVelocity;
  std::optional<bool> active;
  std::vector<std::pair<std::string, bool>> enabled;  // class name, enabled
  std::vector<Field> fields;
  std::string jsonPath;
  static std::optional<ChangeEvent> read(ScenarioReader& r, const nlohmann::json& j, const std::string& path);
  void apply(ScenarioContext& run) const;
};

/// Writes store keys: before the scene loads (the top-level "store") or during the run.
struct StoreEvent {
  static constexpr std::string_view kAction = "store";
  static constexpr std::array<std::string_view, 0> kKeys{};
  std::vector<std::pair<std::string, std::variant<int, float, std::string>>> values;
  static std::optional<StoreEvent> read(ScenarioReader& r, const nlohmann::json& j, const std::string& path);
  void apply(ScenarioContext& run) const;
};

/// The coin balance and the owned parts (in the order granted, each selected or not) set before
/// the scene loads, as a recorded session started with them.
struct InventoryPreset {
  std::optional<int> coins;
  std::vector<std::pair<std::string, bool>> parts;
  /// Reads the top-level "coins" and "parts" of `document`.
  static std::optional<InventoryPreset> read(ScenarioReader& r, const nlohmann::json& document);
  void apply(ScenarioContext& run) const;
};

/// Makes a copy of a prefab at a place, optionally under a parent and with a name.
struct InstantiateEvent {
  static constexpr std::string_view kAction = "instantiate";
  static constexpr std::array<std::string_view, 4> kKeys{"position", "rotation", "parent", "name"};
  std::string prefab;
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};
  std::string parent;
  std::string name;
  std::string jsonPath;
  static std::optional<InstantiateEvent> read(ScenarioReader& r, const nlohmann::json& j, const std::string& path);
  void apply(ScenarioContext& run) const;
};

/// Loads another scene after the current frame.
struct SceneEvent {
  static constexpr std::string_view kAction = "loadScene";
  static constexpr std::array<std::string_view, 0> kKeys{};
  int index = 0;
  static std::optional<SceneEvent> read(ScenarioReader& r, const nlohmann::json& j, const std::string& path);
  void apply(ScenarioContext& run) const;
};

using TimelineEvent =
    std::variant<AxisEvent, ButtonEvent, KeyEvent, TouchEvent, ControllerAxisEvent, ControllerButtonEvent,
                 ControllersEvent, MouseEvent, WheelEvent, ScreenEvent, MessageEvent, ChangeEvent, StoreEvent, InstantiateEvent,
                 SceneEvent>;

}  // namespace propstorm
