#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bd {
class TypeRegistry;
}

namespace bd::automation {

// `SUBJECT.Operation` or `SUBJECT.Operation(arg)`, split at the last `.` before the operation.
struct OperationRef {
  std::string subject;
  std::string operation;
  std::optional<std::string> argument;  // empty brackets count as no argument
};

// nullopt when the text does not end in `.Operation` or `.Operation(arg)` after a non-empty
// subject. The subject itself is not checked here; parseSubject does that.
std::optional<OperationRef> splitOperation(std::string_view text);

// Why `text` cannot name a button operation (`Type.Operation` or `Type.Operation(arg)`), or
// nullopt when it can.
std::optional<std::string> buttonOperationProblem(std::string_view text);
// Why the button operation `text` names something the game does not have: a type, an operation of
// that type, or an operation with (or without) an argument that it does not take. nullopt when it
// names a real one, so that whether a button offers it is a question of the game's state alone.
std::optional<std::string> unknownButtonOperation(const TypeRegistry& types, std::string_view text);
// Why `text` cannot name an operation for `call`, whose subject may be any subject.
std::optional<std::string> callOperationProblem(std::string_view text);

}  // namespace bd::automation
