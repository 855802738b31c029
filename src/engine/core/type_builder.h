/*
 * Builds run-time descriptions of component classes, so that code holding only a Component& can
 * read fields, write them from text and call operations. FieldTraits decides by member type how a
 * field becomes a Value and whether text can write it. TypeBuilder wraps each member pointer in
 * lambdas that cast the Component back to T and go through those traits. registerType drives the
 * whole: the free describe adds a TypeInfo to the registry, then the class's own describe fills it
 * through the builder. A member type with no FieldTraits specialisation does not compile.
 */
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"

namespace bd {

// How a field of a given C++ type reads as a Value and is written from script text.
template <class M, class = void>
struct FieldTraits;

namespace detail {
// Each tells by its result whether the text parsed. The numeric callers below use `out` only on
// true, and they do the range check against the field's own type themselves.
bool parseInt64(std::string_view text, int64_t& out);
bool parseDouble(std::string_view text, double& out);
bool parseVec3(std::string_view text, Vec3& out);
}  // namespace detail

template <>
struct FieldTraits<bool> {
  static constexpr FieldKind kind = FieldKind::Plain;
  static Value read(const bool& v) { return v; }
  static bool write(bool& v, std::string_view text) {
    // Matching is exact and case-sensitive: "True" is refused and the field keeps its value.
    if (text == "true" || text == "1") {
      v = true;
    } else if (text == "false" || text == "0") {
      v = false;
    } else {
      return false;
    }
    return true;
  }
};

template <class I>
struct FieldTraits<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
  static constexpr FieldKind kind = FieldKind::Plain;
  // Widened so that every integer type lands in the one int64_t alternative of Value. A char
  // counts as an integer here: 'A' reads as 65.
  static Value read(const I& v) { return static_cast<int64_t>(v); }
  static bool write(I& v, std::string_view text) {
    int64_t parsed = 0;
    // The text is parsed at full width before narrowing. For an 8-bit unsigned field, 300 parses
    // but exceeds 255, so the write fails and the field keeps its value instead of wrapping to 44.
    if (!detail::parseInt64(text, parsed) || parsed < std::numeric_limits<I>::min() ||
        parsed > std::numeric_limits<I>::max()) {
      return false;
    }
    v = static_cast<I>(parsed);
    return true;
  }
};

template <class F>
struct FieldTraits<F, std::enable_if_t<std::is_floating_point_v<F>>> {
  static constexpr FieldKind kind = FieldKind::Plain;
  static Value read(const F& v) { return v; }
  static bool write(F& v, std::string_view text) {
    // Parsed as a double whatever F is: 1e39 is finite as a double but not as a float, so a float
    // field refuses it and a double field can hold it.
    double parsed = 0;
    // A number beyond the field's range would turn into infinity.
    if (!detail::parseDouble(text, parsed) || !std::isfinite(static_cast<F>(parsed))) {
      return false;
    }
    v = static_cast<F>(parsed);
    return true;
  }
};

template <>
struct FieldTraits<std::string> {
  static constexpr FieldKind kind = FieldKind::Plain;
  static Value read(const std::string& v) { return v; }
  // Any text is taken as it stands, the empty one included.
  static bool write(std::string& v, std::string_view text) {
    v = std::string(text);
    return true;
  }
};

template <>
struct FieldTraits<Vec3> {
  static constexpr FieldKind kind = FieldKind::Plain;
  static Value read(const Vec3& v) { return v; }
  static bool write(Vec3& v, std::string_view text) { return detail::parseVec3(text, v); }
};

// There is no write here, nor for component references below, so kWritable is false and such
// fields get a getter but no setter.
template <>
struct FieldTraits<Ref<GameObject>> {
  static constexpr FieldKind kind = FieldKind::Reference;
  static Value read(const Ref<GameObject>& v) { return v.get(); }
};

template <class C>
struct FieldTraits<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static constexpr FieldKind kind = FieldKind::Reference;
  // The upcast puts the pointer in Value's Component* alternative whichever component class C is.
  static Value read(const Ref<C>& v) { return static_cast<Component*>(v.get()); }
};

// Only the kind is needed: TypeBuilder::field reads and writes list elements through the traits of
// E.
template <class E>
struct FieldTraits<std::vector<E>> {
  static constexpr FieldKind kind = FieldKind::Array;
};

// True when FieldTraits<M> has a write taking an M& and text. It is asked at compile time, so
// TypeBuilder::field can leave the setter out for a type that lacks one instead of failing to
// build.
template <class M>
constexpr bool kWritable = requires(M& m, std::string_view t) {
  FieldTraits<M>::write(m, t);
};

// Registers one component class: `types.describe<Money>("Money").field("currentMoney",
// &Money::currentMoney).operation("SaveMoney", &Money::SaveMoney);`
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // M is deduced from the member pointer. The lambdas capture that pointer and not the data, so
  // each call works on the current value in the component it is given. A list field fills size, at
  // and perhaps setAt; another field fills get and perhaps set.
  template <class M>
  TypeBuilder& field(std::string name, M T::*member) {
    FieldInfo f;
    f.name = std::move(name);
    f.kind = FieldTraits<M>::kind;
    if constexpr (FieldTraits<M>::kind == FieldKind::Array) {
      using E = typename M::value_type;
      f.size = [member](Component& c) { return (self(c).*member).size(); };
      // The vector's checked at() throws std::out_of_range for a bad index, whereas setAt below
      // reports it as Malformed.
      f.at = [member](Component& c, size_t i) {
        return FieldTraits<E>::read((self(c).*member).at(i));
      };
      if constexpr (kWritable<E>) {
        // Through a copy, so that a list of bools (whose elements are not bools) works too.
        f.setAt = [member](Component& c, size_t i, std::string_view text) {
          M& list = self(c).*member;
          E element{};
          // The list changes only when both index and text are good. In a list of three, index 3
          // is Malformed even if the text would parse.
          if (i >= list.size() || !FieldTraits<E>::write(element, text)) {
            return WriteResult::Malformed;
          }
          list[i] = std::move(element);
          return WriteResult::Ok;
        };
      }
    } else {
      f.get = [member](Component& c) { return FieldTraits<M>::read(self(c).*member); };
      if constexpr (kWritable<M>) {
        f.set = [member](Component& c, std::string_view text) {
          return FieldTraits<M>::write(self(c).*member, text) ? WriteResult::Ok
                                                              : WriteResult::Malformed;
        };
      }
    }
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // A read-only field computed on demand, such as a published singleton.
  template <class Get>
  TypeBuilder& computed(std::string name, FieldKind kind, Get get) {
    FieldInfo f;
    f.name = std::move(name);
    // The caller names the kind, since there is no member type to take it from.
    f.kind = kind;
    f.get = [get](Component& c) { return Value(get(self(c))); };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  TypeBuilder& operation(std::string name, void (T::*op)()) {
    OperationInfo o;
    o.name = std::move(name);
    o.call = [op](Component& c, std::optional<std::string_view> argument) {
      // An argument given to an operation that takes none is refused before the call, not ignored.
      if (argument.has_value()) {
        return false;
      }
      (self(c).*op)();
      return true;
    };
    info_.operations.push_back(std::move(o));
    return *this;
  }

  TypeBuilder& operation(std::string name, void (T::*op)(int)) {
    OperationInfo o;
    o.name = std::move(name);
    o.takesArgument = true;
    o.call = [op](Component& c, std::optional<std::string_view> argument) {
      int64_t value = 0;
      // The operation runs only with a number that fits an int. With a 32-bit int, 3000000000
      // parses as an int64_t but returns false without a call.
      if (!argument.has_value() || !detail::parseInt64(*argument, value) ||
          value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return false;
      }
      (self(c).*op)(static_cast<int>(value));
      return true;
    };
    info_.operations.push_back(std::move(o));
    return *this;
  }

  TypeInfo& info() { return info_; }

 private:
  // The cast is unchecked: the component passed to any of the lambdas must really be a T or derive
  // from it.
  static T& self(Component& c) { return static_cast<T&>(c); }
  // Held by reference, so the TypeInfo must stay in place for as long as the builder is used.
  TypeInfo& info_;
};

template <class T, class Base = Component>
TypeBuilder<T> describe(TypeRegistry& types, std::string name) {
  const TypeInfo* base = nullptr;
  // Component itself is not looked up; a class built directly on it is added with a null base.
  if constexpr (!std::is_same_v<Base, Component>) {
    base = types.of<Base>();
  }
  TypeInfo& info = types.add(std::move(name), std::type_index(typeid(T)), base);
  // A class that is abstract or needs constructor arguments gets no addTo. The branch is dropped
  // at compile time, so object.add<T>() is not instantiated for it.
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    info.addTo = [](GameObject& object) -> Component& { return object.add<T>(); };
  }
  return TypeBuilder<T>(info);
}

// Registers a component class by the description it keeps beside itself:
// `static void describe(TypeBuilder<Money>& type)` in the class, defined in the class's source.
// A base class is registered before the classes built on it.
template <class T, class Base = Component>
void registerType(TypeRegistry& types, std::string name) {
  // The entry is already in the registry when T::describe runs; that call only adds fields and
  // operations to it.
  TypeBuilder<T> builder = describe<T, Base>(types, std::move(name));
  T::describe(builder);
}

}  // namespace bd
