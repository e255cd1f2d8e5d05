/*
 * Lets scene files hold render enumerations as readable names. EnumNames supplies a table of names
 * for each enumeration, NamedEnumCodec reads and writes through that table, and the FieldCodec
 * specialisations at the end plug it into the field system. A new enumeration needs both a table
 * and a specialisation.
 */
#pragma once

// Scene-file forms of the render enumerations: their names as text ("Box", "World"), or their
// whole-number value as for any enumeration. Included only where classes describe themselves.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

// Left undefined on purpose of the lookup: using the codec with an enumeration that has no table
// fails to compile.
template <class E>
struct EnumNames;

template <>
struct EnumNames<PrimitiveShape> {
  static constexpr std::array<std::string_view, 9> kNames{"Custom", "Box",  "Sphere", "Cylinder", "Capsule",
                                                          "Cone",   "Plane", "Tree",  "Rock"};
};
// A name's position is the enumerator's value, so the table must follow the order of the
// declaration: SolidColor is 1 here and in CameraClear.
template <>
struct EnumNames<CameraClear> {
  static constexpr std::array<std::string_view, 3> kNames{"Sky", "SolidColor", "DepthOnly"};
};
template <>
struct EnumNames<FogMode> {
  static constexpr std::array<std::string_view, 3> kNames{"Linear", "Exponential", "ExponentialSquared"};
};
template <>
struct EnumNames<ParticleSpace> {
  static constexpr std::array<std::string_view, 2> kNames{"Local", "World"};
};
template <>
struct EnumNames<ParticleShape> {
  static constexpr std::array<std::string_view, 2> kNames{"Cone", "Sphere"};
};
template <>
struct EnumNames<ParticleBlend> {
  static constexpr std::array<std::string_view, 2> kNames{"Alpha", "Additive"};
};

/// Reads an enumeration from its name or its number, refusing what names no enumerator.
template <class E>
struct NamedEnumCodec {
  static constexpr const char* kType = "name";
  static bool read(const nlohmann::json& j, E& out, LoadContext& ctx, const std::string& path) {
    const auto& names = EnumNames<E>::kNames;
    if (j.is_string()) {
      const std::string text = j.get<std::string>();
      // The match is exact, including case; a text that matches nothing falls through to the error
      // below.
      for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == text) {
          out = static_cast<E>(i);
          return true;
        }
    } else if (j.is_number_integer()) {
      const auto v = j.get<std::int64_t>();
      // For CameraClear 0 to 2 are accepted and 3 or -1 refused. A number with a fraction part,
      // such as 1.0, does not count as an integer and is refused as well.
      if (v >= 0 && v < static_cast<std::int64_t>(names.size())) {
        out = static_cast<E>(v);
        return true;
      }
    }
    // On failure out keeps its value, and the message lists the accepted names.
    std::string known;
    for (const auto& n : names) known += (known.empty() ? "" : ", ") + std::string(n);
    ctx.error(path, "expected one of " + known);
    return false;
  }
  static nlohmann::json write(E v) {
    // A negative value turns into a huge index here, so it fails the range test and is written as
    // a plain number, just like one past the end.
    const auto i = static_cast<std::size_t>(v);
    return i < EnumNames<E>::kNames.size() ? nlohmann::json(std::string(EnumNames<E>::kNames[i]))
                                           : nlohmann::json(static_cast<int>(v));
  }
};

template <>
struct FieldCodec<PrimitiveShape> : NamedEnumCodec<PrimitiveShape> {};
template <>
struct FieldCodec<CameraClear> : NamedEnumCodec<CameraClear> {};
template <>
struct FieldCodec<FogMode> : NamedEnumCodec<FogMode> {};
template <>
struct FieldCodec<ParticleSpace> : NamedEnumCodec<ParticleSpace> {};
template <>
struct FieldCodec<ParticleShape> : NamedEnumCodec<ParticleShape> {};
template <>
struct FieldCodec<ParticleBlend> : NamedEnumCodec<ParticleBlend> {};

}  // namespace engine
