/*
 * Splits operation text into subject, operation name and optional argument, and explains in words
 * why a text is unacceptable. Splitting works from the end of the text backwards, because the
 * subject may contain dots of its own. The checks for buttons and for `call` look at form alone,
 * while the registry check goes on to ask whether the type and operation exist.
 */
#include "engine/automation/script_operation.h"

#include <variant>

#include "engine/automation/subject_path.h"
#include "engine/core/registry.h"

namespace bd::automation {

namespace {

// The index of the `(` matching the final `)`, so an argument may itself hold brackets and dots.
std::optional<size_t> argumentOpen(std::string_view text) {
  // Scanning backwards over `T.Op(a(b).c)`, the depth goes 1, 2, 1, 0, which ends at the bracket
  // after `Op`. The caller guarantees a final `)`, so the depth is 1 before any `(` is met.
  int depth = 0;
  for (size_t i = text.size(); i-- > 0;) {
    if (text[i] == ')') {
      ++depth;
    } else if (text[i] == '(' && --depth == 0) {
      return i;
    }
  }
  return std::nullopt;
}

std::string malformedOperation(std::string_view text, std::string_view expected) {
  return "malformed operation '" + std::string(text) + "' (expected " + std::string(expected) + ")";
}

}  // namespace

std::optional<OperationRef> splitOperation(std::string_view text) {
  OperationRef ref;
  size_t nameEnd = text.size();
  if (!text.empty() && text.back() == ')') {
    const std::optional<size_t> open = argumentOpen(text);
    if (!open.has_value()) {
      return std::nullopt;
    }
    // The 2 takes off both brackets: for `T.Op(x)` the size is 7 and the open bracket is at 4, so
    // one character is kept from index 5.
    const std::string_view argument = text.substr(*open + 1, text.size() - *open - 2);
    if (!argument.empty()) {
      ref.argument = std::string(argument);
    }
    nameEnd = *open;
  }
  size_t nameStart = nameEnd;
  while (nameStart > 0 && isIdentifierChar(text[nameStart - 1])) {
    --nameStart;
  }
  ref.operation = std::string(text.substr(nameStart, nameEnd - nameStart));
  // Below 2 there is no room for a subject character and the dot, so `.Op` is refused. Testing
  // this first also keeps the index from going below zero.
  if (!isIdentifier(ref.operation) || nameStart < 2 || text[nameStart - 1] != '.') {
    return std::nullopt;
  }
  ref.subject = std::string(text.substr(0, nameStart - 1));
  return ref;
}

std::optional<std::string> buttonOperationProblem(std::string_view text) {
  const std::optional<OperationRef> ref = splitOperation(text);
  // A button's subject has to be one plain identifier, unlike that of `call`, which may be
  // anything parseSubject accepts.
  if (!ref.has_value() || !isIdentifier(ref->subject)) {
    return malformedOperation(text, "Type.Operation or Type.Operation(arg)");
  }
  return std::nullopt;
}

std::optional<std::string> unknownButtonOperation(const TypeRegistry& types,
                                                  std::string_view text) {
  const std::optional<OperationRef> ref = splitOperation(text);
  if (!ref.has_value()) {
    return malformedOperation(text, "Type.Operation or Type.Operation(arg)");
  }
  const TypeInfo* type = types.find(ref->subject);
  if (type == nullptr) {
    return "there is no type '" + ref->subject + "'";
  }
  const OperationInfo* operation = type->operation(ref->operation);
  if (operation == nullptr) {
    return ref->subject + " has no operation '" + ref->operation + "'";
  }
  // The argument must be present exactly when the operation takes one. Since `T.Op()` splits to no
  // argument, it is refused for an operation that needs one.
  if (operation->takesArgument != ref->argument.has_value()) {
    return ref->subject + "." + ref->operation +
           (operation->takesArgument ? " takes an argument in brackets" : " takes no argument");
  }
  return std::nullopt;
}

std::optional<std::string> callOperationProblem(std::string_view text) {
  const std::optional<OperationRef> ref = splitOperation(text);
  if (!ref.has_value()) {
    return malformedOperation(text, "SUBJECT.Operation or SUBJECT.Operation(arg)");
  }
  auto subject = parseSubject(ref->subject);
  if (auto* error = std::get_if<ParseError>(&subject)) {
    return error->message;
  }
  return std::nullopt;
}

}  // namespace bd::automation
