#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/automation/script_error.h"

namespace bd::automation {

enum class RootKind {
  Type,
  TypeIndex,
  Tag,
  Name,
  PrefInt,
  PrefStr,
  Scene,
  TimeScale,
  Clickable,
  Count
};

// One `.name[i][j]` step of a subject.
struct Member {
  std::string name;
  std::vector<int> indices;
};

struct SubjectPath {
  RootKind root{};
  // Type name, tag, object name, pref key, operation (clickable) or counted type.
  std::string rootName;
  int index = 0;  // Type#N
  std::vector<Member> members;
};

// Reads a subject such as `Money.currentMoney`, `BuySystem.charsLock[1].active`,
// `tag:Player.position.x` or `pref.int prefMoney`. The error's line is left 0.
std::variant<SubjectPath, ParseError> parseSubject(std::string_view text);

// Letters, digits and `_`, not starting with a digit.
bool isIdentifier(std::string_view text);
bool isIdentifierChar(char c);

}  // namespace bd::automation
