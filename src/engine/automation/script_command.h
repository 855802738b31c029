#pragma once

#include <optional>
#include <string>

#include "engine/automation/value_compare.h"

namespace bd::automation {

enum class CommandKind {
  Frames,
  Wait,
  Scene,
  Settle,
  Click,
  Press,
  Release,
  Select,
  Axis,
  Tap,
  Key,
  Set,
  Place,
  Rotate,
  Call,
  Expect,
  Print,
  Dump,
  Screenshot
};

struct Vec3Value {
  double x = 0, y = 0, z = 0;
};

// Every member has an initializer so commands can be written with designated initializers.
struct Command {
  CommandKind kind{};
  int line = 0;          // 1-based line in the file
  std::string source{};  // the line as written, trimmed, for FAIL lines
  // SUBJECT (set/place/rotate/expect/print/select), OP (click/press/release), the whole
  // `SUBJECT.Operation(arg)` text (call), NAME (scene, axis), FILE (screenshot), K (key).
  // Two-word subjects are kept with one space: "pref.int prefMoney".
  std::string subject{};
  std::string value{};             // set VALUE, expect VALUE unquoted (the subject text after `@`)
  bool valueIsSubject = false;     // expect ... @SUBJECT
  std::string target{};            // place ... at TARGET when TARGET is a subject
  std::optional<Vec3Value> vec{};  // place ... at X,Y,Z / rotate ... to X,Y,Z
  CompareOp op = CompareOp::Eq;
  int count = 0;        // frames N, select INDEX
  double number = 0;    // wait S, axis VALUE
  double x = 0, y = 0;  // tap X Y
};

}  // namespace bd::automation
