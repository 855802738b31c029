#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/automation/subject_path.h"
#include "engine/core/registry.h"
#include "engine/core/value.h"

namespace bd {
class Engine;
}

namespace bd::automation {

// A subject of a script, found in the running game: what it reads as, how it is written, and the
// scene object and component it stands on.
struct Target {
  Value value;
  std::function<WriteResult(std::string_view)> write;  // empty: cannot be written
  GameObject* object = nullptr;
  Component* component = nullptr;
};

// Why a subject could not be found. `fatal` marks a script fault (a type or field that does not
// exist at all), as opposed to a game state in which the subject is absent.
struct ResolveError {
  bool fatal = false;
  std::string message;
};

using Resolved = std::variant<Target, ResolveError>;

Resolved resolve(Engine& engine, const SubjectPath& path);
Resolved resolve(Engine& engine, std::string_view subjectText);

}  // namespace bd::automation
