#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/value.h"

namespace bd {

class GameObject;

// What went wrong when a field was written from text.
enum class WriteResult { Ok, Malformed, ReadOnly };

enum class FieldKind { Plain, Reference, Array };

struct FieldInfo {
  std::string name;
  FieldKind kind = FieldKind::Plain;
  std::function<Value(Component&)> get;                          // value and reference
  std::function<WriteResult(Component&, std::string_view)> set;  // empty when read-only
  std::function<size_t(Component&)> size;                        // arrays
  std::function<Value(Component&, size_t)> at;                   // arrays
  // Arrays of values; empty for arrays of references. The index is within `size`.
  std::function<WriteResult(Component&, size_t, std::string_view)> setAt;
};

struct OperationInfo {
  std::string name;
  bool takesArgument = false;
  // The argument is the text written in brackets; false when it does not read as the argument.
  std::function<bool(Component&, std::optional<std::string_view>)> call;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  const TypeInfo* base = nullptr;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  // Adds a fresh instance of the type to an object (the registration test and tools use it).
  std::function<Component&(GameObject&)> addTo;
  // Members that are not fields, such as an animation controller's `param.NAME`.
  std::function<std::optional<Value>(Component&, std::string_view)> extraMember;

  const FieldInfo* field(std::string_view fieldName) const;
  const OperationInfo* operation(std::string_view operationName) const;
  bool isA(const TypeInfo& other) const;
};

// Every component class registers its name, its fields and its public operations here, so that
// scenes and scripts can address them by name.
class TypeRegistry {
 public:
  TypeInfo& add(std::string name, std::type_index type, const TypeInfo* base);
  const TypeInfo* find(std::string_view name) const;
  const TypeInfo* find(std::type_index type) const;
  const TypeInfo* of(const Component& component) const;
  template <class T>
  const TypeInfo* of() const {
    return find(std::type_index(typeid(T)));
  }
  // Every registered type, in the order it was registered.
  const std::vector<std::unique_ptr<TypeInfo>>& all() const { return types_; }

 private:
  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::map<std::string, TypeInfo*, std::less<>> byName_;
  std::map<std::type_index, TypeInfo*> byType_;
};

}  // namespace bd
