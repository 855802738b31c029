/*
 * Looks an operation up in the target's type information once, when binding, and leaves the event
 * a handler that calls it directly.
 */
#include "engine/ui/bind.h"

#include <stdexcept>

#include "engine/core/registry.h"
#include "engine/core/scene.h"

namespace bd::ui {

void bindOperation(UiEvent& event, Component& target, std::string_view operation,
                   std::optional<std::string> argument) {
  const TypeInfo* info = target.scene().types().of(target);
  const OperationInfo* op = info != nullptr ? info->operation(operation) : nullptr;
  // An argument must be given exactly when the operation takes one.
  if (op == nullptr || op->takesArgument != argument.has_value()) {
    throw std::logic_error("cannot bind " + std::string(operation) + " to a button");
  }
  std::string name = info->name + "." + std::string(operation);
  if (argument.has_value()) {
    name += "(" + *argument + ")";
  }
  Component* bound = &target;
  // The handler holds a plain pointer, so the target goes along too: the event skips the handler
  // once it is destroyed.
  event.bind(std::move(name), bound, [bound, op, argument] {
    op->call(*bound,
             argument.has_value() ? std::optional<std::string_view>(*argument) : std::nullopt);
  });
}

}  // namespace bd::ui
