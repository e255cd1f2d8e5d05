/*
 * Converts settings between JSON and C++ values. Reads check the JSON's shape first; a mismatch is
 * reported to the load context under its JSON path and returns false, so loading can go on and
 * collect further faults. Object and prefab references share one parser, after which an object
 * path is handed to the context together with the handle's address, while a prefab is requested at
 * once. Writes use null where there is nothing to express, such as an empty handle.
 */
#include "engine/scene/FieldCodec.h"

#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/scene/JsonNumber.h"

namespace engine {
namespace {

// `out` must point at n floats in a row, which the callers get from the address of a vector's x.
// Values are stored as they are read, so [1, 2, "x"] sets the first two, then fails with the error
// at path/2.
bool readNumbers(const nlohmann::json& j, float* out, std::size_t n, LoadContext& ctx, const std::string& path,
                 const char* what) {
  if (!j.is_array() || j.size() != n) {
    ctx.error(path, std::string("expected ") + what + " (a list of " + std::to_string(n) + " numbers)");
    return false;
  }
  for (std::size_t i = 0; i < n; ++i) {
    const std::optional<float> v = floatNumber(j[i]);
    if (!v) {
      ctx.error(path + "/" + std::to_string(i), "expected a number");
      return false;
    }
    out[i] = *v;
  }
  return true;
}

}  // namespace

// Goes through the shortest text that identifies the float, so that 0.1f is written as 0.1; a
// direct cast to double would give 0.10000000149011612.
nlohmann::json floatJson(float value) {
  if (!std::isfinite(value)) return nullptr;  // JSON has no NaN or infinity
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  double widened = 0.0;
  std::from_chars(buffer, result.ptr, widened);  // not strtod: the locale must not change the point
  return widened;
}

// Climbs from the object to its root and puts each parent's name in front: Gun below Drone below
// Squad becomes "Squad/Drone/Gun".
std::string objectPath(const GameObject& object) {
  std::string path = object.name();
  for (const GameObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

nlohmann::json objectReferenceJson(const ObjectHandle& handle) {
  const GameObject* o = handle.get();
  if (!o) return nullptr;
  // The inner pair starts with a string, so the JSON library builds an object here, not a nested
  // list.
  return {{"object", objectPath(*o)}};
}

ObjectHandle remapped(const ObjectHandle& handle, const CopyMap& copies) { return copies.copyOf(handle); }

bool FieldCodec<int>::read(const nlohmann::json& j, int& out, LoadContext& ctx, const std::string& path) {
  const std::optional<int> v = wholeNumber<int>(j);
  if (!v) {
    ctx.error(path, "expected a whole number (int)");
    return false;
  }
  // Reached only with a valid number, so a faulty one leaves the field's earlier value in place.
  out = *v;
  return true;
}

bool FieldCodec<float>::read(const nlohmann::json& j, float& out, LoadContext& ctx, const std::string& path) {
  const std::optional<float> v = floatNumber(j);
  if (!v) {
    ctx.error(path, "expected a number (float)");
    return false;
  }
  out = *v;
  return true;
}

bool FieldCodec<bool>::read(const nlohmann::json& j, bool& out, LoadContext& ctx, const std::string& path) {
  // No conversion is made: 0, 1 and "true" are all faults.
  if (!j.is_boolean()) {
    ctx.error(path, "expected true or false (bool)");
    return false;
  }
  out = j.get<bool>();
  return true;
}

bool FieldCodec<std::string>::read(const nlohmann::json& j, std::string& out, LoadContext& ctx,
                                   const std::string& path) {
  if (!j.is_string()) {
    ctx.error(path, "expected a text");
    return false;
  }
  out = j.get<std::string>();
  return true;
}

bool FieldCodec<glm::vec2>::read(const nlohmann::json& j, glm::vec2& out, LoadContext& ctx, const std::string& path) {
  return readNumbers(j, &out.x, 2, ctx, path, "a 2-vector");
}

bool FieldCodec<glm::vec3>::read(const nlohmann::json& j, glm::vec3& out, LoadContext& ctx, const std::string& path) {
  return readNumbers(j, &out.x, 3, ctx, path, "a 3-vector");
}

bool FieldCodec<glm::vec4>::read(const nlohmann::json& j, glm::vec4& out, LoadContext& ctx, const std::string& path) {
  return readNumbers(j, &out.x, 4, ctx, path, "a 4-vector");
}

bool FieldCodec<glm::quat>::read(const nlohmann::json& j, glm::quat& out, LoadContext& ctx, const std::string& path) {
  // Read into a local first, so a list that fails halfway leaves the rotation untouched, unlike
  // the plain vectors above.
  glm::vec3 euler;
  if (!readNumbers(j, &euler.x, 3, ctx, path, "a rotation as Euler angles in degrees")) return false;
  out = eulerToQuat(euler);
  return true;
}

// Written as Euler angles, the form read takes, so the output can be loaded again.
nlohmann::json FieldCodec<glm::quat>::write(const glm::quat& q) { return FieldCodec<glm::vec3>::write(quatToEuler(q)); }

namespace {

// References are {"<key>": "text"} or null; anything else is reported as faulty.
enum class Reference { None, Named, Faulty };
Reference readReference(const nlohmann::json& j, const char* key, const char* example, std::string& name,
                        LoadContext& ctx, const std::string& path) {
  if (j.is_null()) return Reference::None;
  // The order of the tests matters: j[key] on a constant JSON value needs the key to exist, so
  // contains comes before it. A second key beside the expected one also makes the reference
  // faulty.
  if (!j.is_object() || j.size() != 1 || !j.contains(key) || !j[key].is_string()) {
    ctx.error(path, std::string(key) + " reference expected: {\"" + key + "\": \"" + example + "\"} or null");
    return Reference::Faulty;
  }
  name = j[key].get<std::string>();
  return Reference::Named;
}

}  // namespace

bool FieldCodec<ObjectHandle>::read(const nlohmann::json& j, ObjectHandle& out, LoadContext& ctx,
                                    const std::string& path) {
  std::string objectPath;
  const Reference r = readReference(j, "object", "Path/To/Object", objectPath, ctx, path);
  if (r == Reference::Faulty) return false;
  // Emptied for null and named references alike, so no earlier target survives; a faulty one has
  // already returned and keeps it.
  out = {};
  // The context receives the address of the handle, which therefore has to stay in place for as
  // long as the context may write through it.
  if (r == Reference::Named) ctx.referObject(path, objectPath, &out);
  return true;
}

bool FieldCodec<Prefab>::read(const nlohmann::json& j, Prefab& out, LoadContext& ctx, const std::string& path) {
  std::string file;
  const Reference r = readReference(j, "prefab", "prefabs/file.json", file, ctx, path);
  if (r == Reference::Faulty) return false;
  out = {};
  if (r == Reference::None) return true;
  out.file = file;
  out.root = ctx.prefab(path, out.file);
  // The read fails if no root came back, although `out.file` already holds the name by then.
  return static_cast<bool>(out.root);
}

nlohmann::json FieldCodec<Prefab>::write(const Prefab& p) {
  // Null is also what read accepts as no prefab, so an empty one survives writing and loading.
  if (!p.get()) return nullptr;
  return {{"prefab", p.file}};
}

}  // namespace engine
