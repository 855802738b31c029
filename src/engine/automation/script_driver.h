#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "engine/automation/script_parser.h"

namespace bd {
class Engine;
}

namespace bd::automation {

// Exit statuses of a scripted run.
inline constexpr int kAllHeld = 0;
inline constexpr int kChecksFailed = 1;
inline constexpr int kScriptFault = 2;

struct DriverOptions {
  float frameTime = 1.0f / 60.0f;
  // Writes the picture on screen; empty in a headless run, where screenshots are skipped.
  std::function<bool(const std::string& file)> screenshot;
  // Runs one frame; defaults to the engine's frame with `frameTime`. The window loop renders too.
  std::function<void()> frame;
  double settleLimitSeconds = 30.0;
};

// Plays a parsed script against a started engine whose first frame has run, printing FAIL lines
// and the closing `N passed, M failed` line to `out`. Returns the exit status.
//
// One rule sorts what goes wrong. A name the game does not have at all (a type, a field, an
// operation), a malformed value or a member that cannot be written is a fault in the script:
// an ERROR line, the script stops, status 2. Anything else that does not hold as the game stands
// (no active instance, no usable button, an index past a list, a value that differs) is a failed
// check: a FAIL line, counted in M, the script goes on, status 1. N counts the expect, click,
// press and release commands that held.
class ScriptDriver {
 public:
  ScriptDriver(Engine& engine, std::ostream& out, DriverOptions options);
  int run(const Script& script);

 private:
  enum class Outcome { Done, Stop, Fault };

  Outcome execute(const Command& command);
  Outcome runFrames(int count);
  Outcome settle();
  Outcome useButton(const Command& command);
  Outcome select(const Command& command);
  Outcome set(const Command& command);
  Outcome place(const Command& command);
  Outcome rotate(const Command& command);
  Outcome call(const Command& command);
  Outcome expect(const Command& command);
  Outcome print(const Command& command);
  Outcome dump();
  Outcome screenshot(const Command& command);

  void pass() { ++passed_; }
  void fail(const Command& command, const std::string& actual);
  // A command that could not act on the game as it stands (no active instance, no such entry):
  // a failed check, and the script goes on.
  Outcome notHeld(const Command& command, const std::string& why);
  // A script that names what the game does not have at all, or cannot be read: it stops.
  Outcome fault(const Command& command, const std::string& why);

  Engine& engine_;
  std::ostream& out_;
  DriverOptions options_;
  int passed_ = 0;
  int failed_ = 0;
};

// Reads, parses and plays a script file; a file that cannot be read or parsed gives kScriptFault
// before the game starts. `startGame` starts the engine and runs its first frame.
int runScriptText(const std::string& text, Engine& engine, std::ostream& out,
                  const DriverOptions& options, const std::function<void()>& startGame);

}  // namespace bd::automation
