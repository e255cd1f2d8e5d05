#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/ClassCatalog.h"
#include "engine/core/Euler.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Prefab.h"

namespace engine {

/// A float as the shortest decimal that reads back as the same float (0.1f prints as 0.1).
nlohmann::json floatJson(float value);

/// The JSON form of an object reference: {"object": "Root/Child"}, or null for none.
nlohmann::json objectReferenceJson(const ObjectHandle& handle);
/// The path of names from the scene root down to `object`.
std::string objectPath(const GameObject& object);
/// The handle a copy map gives for `handle`, or `handle` itself when it was not copied.
ObjectHandle remapped(const ObjectHandle& handle, const CopyMap& copies);

/// How a setting of type T is read from and written to JSON, and how references inside it follow
/// a copy. Specialised for every type a behaviour's settings may have.
template <class T, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<int> {
  static constexpr const char* kType = "int";
  static bool read(const nlohmann::json& j, int& out, LoadContext&, const std::string&);
  static nlohmann::json write(int v) { return v; }
};

template <>
struct FieldCodec<float> {
  static constexpr const char* kType = "float";
  static bool read(const nlohmann::json& j, float& out, LoadContext&, const std::string&);
  static nlohmann::json write(float v) { return floatJson(v); }
};

template <>
struct FieldCodec<bool> {
  static constexpr const char* kType = "bool";
  static bool read(const nlohmann::json& j, bool& out, LoadContext&, const std::string&);
  static nlohmann::json write(bool v) { return v; }
};

template <>
struct FieldCodec<std::string> {
  static constexpr const char* kType = "text";
  static bool read(const nlohmann::json& j, std::string& out, LoadContext&, const std::string&);
  static nlohmann::json write(const std::string& v) { return v; }
};

template <>
struct FieldCodec<glm::vec2> {
  static constexpr const char* kType = "vector2";
  static bool read(const nlohmann::json& j, glm::vec2& out, LoadContext&, const std::string&);
  static nlohmann::json write(const glm::vec2& v) { return {floatJson(v.x), floatJson(v.y)}; }
};

template <>
struct FieldCodec<glm::vec3> {
  static constexpr const char* kType = "vector3";
  static bool read(const nlohmann::json& j, glm::vec3& out, LoadContext&, const std::string&);
  static nlohmann::json write(const glm::vec3& v) { return {floatJson(v.x), floatJson(v.y), floatJson(v.z)}; }
};

/// Colours and other four-component values: [r, g, b, a].
template <>
struct FieldCodec<glm::vec4> {
  static constexpr const char* kType = "vector4";
  static bool read(const nlohmann::json& j, glm::vec4& out, LoadContext&, const std::string&);
  static nlohmann::json write(const glm::vec4& v) {
    return {floatJson(v.x), floatJson(v.y), floatJson(v.z), floatJson(v.w)};
  }
};

/// Rotations as Euler angles in degrees: [x, y, z].
template <>
struct FieldCodec<glm::quat> {
  static constexpr const char* kType = "rotation";
  static bool read(const nlohmann::json& j, glm::quat& out, LoadContext&, const std::string&);
  static nlohmann::json write(const glm::quat& q);
};

template <>
struct FieldCodec<ObjectHandle> {
  static constexpr const char* kType = "object";
  static bool read(const nlohmann::json& j, ObjectHandle& out, LoadContext& ctx, const std::string& path);
  static nlohmann::json write(const ObjectHandle& h) { return objectReferenceJson(h); }
  static void remap(ObjectHandle& h, const CopyMap& copies) { h = remapped(h, copies); }
};

/// Prefabs as {"prefab": "prefabs/file.json"}, or null for none.
template <>
struct FieldCodec<Prefab> {
  static constexpr const char* kType = "prefab";
  static bool read(const nlohmann::json& j, Prefab& out, LoadContext& ctx, const std::string& path);
  static nlohmann::json write(const Prefab& p);
};

/// Enumerations are stored as their whole-number value.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static constexpr const char* kType = "int";
  static bool read(const nlohmann::json& j, E& out, LoadContext& ctx, const std::string& path) {
    int v = 0;
    if (!FieldCodec<int>::read(j, v, ctx, path)) return false;
    out = static_cast<E>(v);
    return true;
  }
  static nlohmann::json write(E v) { return static_cast<int>(v); }
};

template <class T>
concept HasReferences = requires(T& t, const CopyMap& m) { FieldCodec<T>::remap(t, m); };

/// Lists: a JSON array of the element's form.
template <class T>
struct FieldCodec<std::vector<T>> {
  static inline const std::string kTypeName = std::string("list of ") + FieldCodec<T>::kType;
  static constexpr const char* kType = "list";
  static bool read(const nlohmann::json& j, std::vector<T>& out, LoadContext& ctx, const std::string& path) {
    if (!j.is_array()) {
      ctx.error(path, "expected a list");
      return false;
    }
    // Sized before filling: references point into the elements until the load ends.
    out.assign(j.size(), T{});
    bool ok = true;
    for (std::size_t i = 0; i < j.size(); ++i)
      ok = FieldCodec<T>::read(j[i], out[i], ctx, path + "/" + std::to_string(i)) && ok;
    return ok;
  }
  static nlohmann::json write(const std::vector<T>& v) {
    nlohmann::json out = nlohmann::json::array();
    for (const T& item : v) out.push_back(FieldCodec<T>::write(item));
    return out;
  }
  static void remap(std::vector<T>& v, const CopyMap& copies)
    requires HasReferences<T>
  {
    for (T& item : v) FieldCodec<T>::remap(item, copies);
  }
};

template <class T>
std::string fieldTypeName() {
  if constexpr (requires { FieldCodec<T>::kTypeName; })
    return FieldCodec<T>::kTypeName;
  else
    return FieldCodec<T>::kType;
}

}  // namespace engine
