/*
 * Owns the type descriptions and indexes them by name and by C++ type. Lookups of fields,
 * operations and ancestry start at the type itself and climb its base links.
 */
#include "engine/core/registry.h"

#include <typeinfo>

#include "engine/core/component.h"

namespace bd {

const FieldInfo* TypeInfo::field(std::string_view fieldName) const {
  for (const TypeInfo* t = this; t != nullptr; t = t->base) {
    // The nearest type wins, so a derived field hides a base field of the same name.
    for (const FieldInfo& f : t->fields) {
      if (f.name == fieldName) {
        return &f;
      }
    }
  }
  return nullptr;
}

const OperationInfo* TypeInfo::operation(std::string_view operationName) const {
  for (const TypeInfo* t = this; t != nullptr; t = t->base) {
    for (const OperationInfo& op : t->operations) {
      if (op.name == operationName) {
        return &op;
      }
    }
  }
  return nullptr;
}

// A type counts as itself, and descriptions are compared by address.
bool TypeInfo::isA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t != nullptr; t = t->base) {
    if (t == &other) {
      return true;
    }
  }
  return false;
}

TypeInfo& TypeRegistry::add(std::string name, std::type_index type, const TypeInfo* base) {
  // Adding a type again returns its first description; the new name and base are ignored.
  if (auto found = byType_.find(type); found != byType_.end()) {
    return *found->second;
  }
  auto info = std::make_unique<TypeInfo>();
  info->name = std::move(name);
  info->type = type;
  info->base = base;
  TypeInfo& stored = *info;
  byName_[stored.name] = &stored;
  byType_[type] = &stored;
  types_.push_back(std::move(info));
  return stored;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
  auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
  auto found = byType_.find(type);
  return found == byType_.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::of(const Component& component) const {
  // typeid gives the object's dynamic type, and the match is exact: an unregistered subclass
  // yields null, not its base.
  return find(std::type_index(typeid(component)));
}

}  // namespace bd
