#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/core/ClassCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/ClassName.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

/// Declares a class's settings and message operations; handed to T::describe.
template <class T>
class ClassBuilder {
public:
  explicit ClassBuilder(ClassInfo& info) : m_info(info) {}

  /// A setting: a public data member that scene files set and probes read by name.
  template <class F>
  ClassBuilder& field(std::string_view name, F T::*member);
  /// A setting kept behind a setter: `changed` runs after each write, as the setter would.
  template <class F>
  ClassBuilder& field(std::string_view name, F T::*member, void (T::*changed)());
  /// A setting that scene files may set only within [lowest, highest]: counts and sizes that
  /// decide how much the game builds, where an outsize value would hang it or exhaust memory.
  template <class F>
    requires std::is_arithmetic_v<F>
  ClassBuilder& field(std::string_view name, F T::*member, F lowest, F highest);
  /// A message operation: a public member function called by name (see Operation.h).
  template <class M>
  ClassBuilder& op(std::string_view name, M member) {
    if (!m_info.addOperation(makeOperation(name, member)))
      throw std::logic_error("operation " + std::string(name) + " registered twice on " + m_info.name);
    return *this;
  }

private:
  ClassInfo& m_info;
};

/// The table of behaviour classes: one registration per class gives its factory, its settings
/// and its message operations. Classes describe themselves in `static void describe(ClassBuilder<T>&)`.
class BehaviourRegistry : public ClassCatalog {
public:
  /// Registers T under `name` (the name scene files use). Registering a name or a type twice,
  /// or a class with settings that can't be copied, is a programming error and throws
  /// std::logic_error.
  template <class T>
  const ClassInfo& add(std::string_view name);
  /// Registers each class under its own name (className), in the order given.
  template <class... T>
  void addEach() {
    (add<T>(className<T>()), ...);
  }

  const ClassInfo* find(std::string_view name) const;
  const ClassInfo* classOf(std::type_index type) const override;
  void remapReferences(Behaviour& copy, const CopyMap& copies) const override;
  /// Every class, in the order registered.
  const std::deque<ClassInfo>& classes() const { return m_classes; }

private:
  std::deque<ClassInfo> m_classes;  // stable addresses: behaviours point at their ClassInfo
  std::unordered_map<std::string, const ClassInfo*> m_byName;
  std::unordered_map<std::type_index, const ClassInfo*> m_byType;
};

template <class T>
template <class F>
ClassBuilder<T>& ClassBuilder<T>::field(std::string_view name, F T::*member) {
  return field(name, member, nullptr);
}

template <class T>
template <class F>
ClassBuilder<T>& ClassBuilder<T>::field(std::string_view name, F T::*member, void (T::*changed)()) {
  if (m_info.findField(name)) throw std::logic_error("field " + std::string(name) + " registered twice on " + m_info.name);
  FieldInfo f;
  f.name = std::string(name);
  f.type = fieldTypeName<F>();
  f.read = [member, changed](Behaviour& b, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    T& t = static_cast<T&>(b);
    const bool read = FieldCodec<F>::read(j, t.*member, ctx, path);
    if (changed) (t.*changed)();  // also after a failed read, which may have written part of it
    return read;
  };
  f.write = [member](const Behaviour& b) { return FieldCodec<F>::write(static_cast<const T&>(b).*member); };
  if constexpr (HasReferences<F>)
    f.remap = [member](Behaviour& b, const CopyMap& copies) { FieldCodec<F>::remap(static_cast<T&>(b).*member, copies); };
  if constexpr (std::is_same_v<F, ObjectHandle>)
    f.reference = [member](const Behaviour& b) { return static_cast<const T&>(b).*member; };
  m_info.fields.push_back(std::move(f));
  return *this;
}

template <class T>
template <class F>
  requires std::is_arithmetic_v<F>
ClassBuilder<T>& ClassBuilder<T>::field(std::string_view name, F T::*member, F lowest, F highest) {
  field(name, member);
  FieldInfo& f = m_info.fields.back();
  f.read = [member, lowest, highest](Behaviour& b, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    F value{};
    if (!FieldCodec<F>::read(j, value, ctx, path)) return false;
    if (value < lowest || value > highest) {
      ctx.error(path, "expected a value from " + FieldCodec<F>::write(lowest).dump() + " to " +
                          FieldCodec<F>::write(highest).dump());
      return false;
    }
    static_cast<T&>(b).*member = value;
    return true;
  };
  return *this;
}

template <class T>
const ClassInfo& BehaviourRegistry::add(std::string_view name) {
  static_assert(std::is_base_of_v<Behaviour, T>);
  if (m_byName.count(std::string(name)) || m_byType.count(typeid(T)))
    throw std::logic_error("behaviour class " + std::string(name) + " registered twice");
  // Described before it joins the table, so that a describe that throws leaves no half class.
  ClassInfo described;
  described.name = std::string(name);
  described.type = typeid(T);
  described.factory = &GameObject::make<T>;
  described.clone = &GameObject::cloneAs<T>;
  if constexpr (requires(ClassBuilder<T>& b) { T::describe(b); }) {
    ClassBuilder<T> builder(described);
    T::describe(builder);
  }
  // Loaded objects and prefab copies are made with the copy constructor; without one a copy
  // would be default-made and silently lose its settings.
  if constexpr (!std::is_copy_constructible_v<T>)
    if (!described.fields.empty())
      throw std::logic_error("behaviour class " + std::string(name) +
                             " has settings but no copy constructor: its copies would lose them");
  ClassInfo& info = m_classes.emplace_back(std::move(described));
  m_byName.emplace(info.name, &info);
  m_byType.emplace(info.type, &info);
  return info;
}

}  // namespace engine
