/*
 * Turns a parsed script into actions on a running engine, one command at a time and in script
 * order. Commands that address the game turn their subject text into a target through `resolve`,
 * then read, write or call what it found. Each handler hands back an outcome: carry on, stop
 * because the game is quitting, or stop because the script itself is at fault. Failed checks
 * travel separately, through the counters that the closing line and the exit status are made from.
 * Game time moves when a command runs frames, so the effect of queued input shows after a later
 * command that does.
 */
#include "engine/automation/script_driver.h"

#include <array>
#include <chrono>
#include <cmath>
#include <optional>
#include <ostream>

#include "engine/automation/clipped_text.h"
#include "engine/automation/script_operation.h"
#include "engine/automation/subject_resolver.h"
#include "engine/automation/value_compare.h"
#include "engine/runtime/engine.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"

namespace bd::automation {

namespace {

// A subject the game cannot have at all, as opposed to one it does not show now.
const ResolveError* nameFault(const Resolved& resolved) {
  // Null covers both success and an absence that may be temporary, so a caller must still test for
  // a ResolveError before taking the Target out.
  const auto* error = std::get_if<ResolveError>(&resolved);
  return error != nullptr && error->fatal ? error : nullptr;
}

// Print, dump and both sides of an expect share this conversion, so a value is compared in the
// same text form in which it is printed.
std::string describe(const Value& value) {
  return toText(value);
}

ui::EventKind eventKind(CommandKind kind) {
  switch (kind) {
    case CommandKind::Press:
      return ui::EventKind::Press;
    case CommandKind::Release:
      return ui::EventKind::Release;
    default:
      return ui::EventKind::Click;
  }
}

// Walks the tree depth first, indenting two spaces a level: a root comes in at depth 1 and gets
// two spaces under the scene line, its child gets four. Inactive objects are listed too, marked as
// such.
void dumpObject(std::ostream& out, const Engine& engine, const GameObject& o, int depth) {
  out << std::string(static_cast<size_t>(depth) * 2, ' ') << o.name() << " [" << o.tag() << "] "
      << (o.activeSelf() ? "active" : "inactive") << " at " << describe(Value(o.position()));
  std::string list;
  for (const auto& c : o.components()) {
    // A component that is no longer alive can still be in the object's list, so it is passed over
    // here.
    if (!c->alive()) {
      continue;
    }
    const TypeInfo* info = engine.types().of(*c);
    // A component whose type is not registered still shows, as "?", so the list does not hide it.
    list += (list.empty() ? "" : ", ") + (info != nullptr ? info->name : std::string("?"));
  }
  out << " {" << list << "}\n";
  for (const GameObject* child : o.children()) {
    dumpObject(out, engine, *child, depth + 1);
  }
}

}  // namespace

ScriptDriver::ScriptDriver(Engine& engine, std::ostream& out, DriverOptions options)
    : engine_(engine), out_(out), options_(std::move(options)) {
  if (!options_.frame) {
    // The lambda holds `this` and reads the driver's own options at each call, so the driver must
    // stay at the same address for as long as it runs frames.
    options_.frame = [this] { engine_.runFrame(options_.frameTime); };
  }
}

int ScriptDriver::run(const Script& script) {
  int status = kAllHeld;
  for (const Command& command : script.commands) {
    // Asked before each command, so nothing acts on a game that is quitting. Commands left over
    // count neither as passed nor as failed.
    if (engine_.quitRequested()) {
      break;
    }
    const Outcome outcome = execute(command);
    if (outcome == Outcome::Fault) {
      status = kScriptFault;
      break;
    }
    if (outcome == Outcome::Stop) {
      break;
    }
  }
  // A fault outranks failed checks: with three passed, one failed and then a fault, the closing
  // line still reports 3 and 1, but the status is kScriptFault.
  if (status != kScriptFault && failed_ > 0) {
    status = kChecksFailed;
  }
  out_ << passed_ << " passed, " << failed_ << " failed\n";
  out_.flush();
  return status;
}

ScriptDriver::Outcome ScriptDriver::execute(const Command& command) {
  switch (command.kind) {
    case CommandKind::Frames:
      return runFrames(command.count);
    case CommandKind::Wait: {
      // Seconds become whole frames of `frameTime`. At 1/60, a wait of 0.5 gives 30 frames, while
      // 0.001 rounds to 0 and is raised to 1, so a wait moves the game on. The cap comes before
      // the cast because converting a double too large for an int is undefined.
      const double frames = std::round(command.number / options_.frameTime);
      return runFrames(std::max(1, static_cast<int>(std::min(frames, 1e9))));
    }
    case CommandKind::Scene:
      if (!engine_.requestLoad(command.subject)) {
        return fault(command, "there is no scene named '" + command.subject + "'");
      }
      // The load is carried out here, and one frame follows it, so the next command meets a scene
      // that has already been through a frame.
      engine_.loadRequestedNow();
      return runFrames(1);
    case CommandKind::Settle:
      return settle();
    case CommandKind::Click:
    case CommandKind::Press:
    case CommandKind::Release:
      return useButton(command);
    case CommandKind::Select:
      return select(command);
    case CommandKind::Axis:
      // Axis, tap and key just hand input over and run no frame themselves; a script needs a
      // command that runs frames before it checks the result.
      engine_.input().holdAxis(command.subject, static_cast<float>(command.number));
      return Outcome::Done;
    case CommandKind::Tap:
      engine_.input().queueTap(Vec2(static_cast<float>(command.x), static_cast<float>(command.y)));
      return Outcome::Done;
    case CommandKind::Key:
      engine_.input().queueKey(command.subject);
      return Outcome::Done;
    case CommandKind::Set:
      return set(command);
    case CommandKind::Place:
      return place(command);
    case CommandKind::Rotate:
      return rotate(command);
    case CommandKind::Call:
      return call(command);
    case CommandKind::Expect:
      return expect(command);
    case CommandKind::Print:
      return print(command);
    case CommandKind::Dump:
      return dump();
    case CommandKind::Screenshot:
      return screenshot(command);
  }
  // The switch has no default, which lets a compiler warn when a new CommandKind is left out of
  // it.
  return Outcome::Done;
}

// Quit is looked at before each frame and once more after the last, so a quit raised by the final
// frame is reported as Stop too. A count of zero runs nothing.
ScriptDriver::Outcome ScriptDriver::runFrames(int count) {
  for (int i = 0; i < count; ++i) {
    if (engine_.quitRequested()) {
      return Outcome::Stop;
    }
    options_.frame();
  }
  return engine_.quitRequested() ? Outcome::Stop : Outcome::Done;
}

ScriptDriver::Outcome ScriptDriver::settle() {
  // Web answers arrive in wall-clock time, so this is the one place that reads the wall clock.
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(options_.settleLimitSeconds);
  // The body comes first, so a frame has run before `busy` is asked, and work that starts in that
  // frame is waited for. Reaching the deadline ends the wait without a failed check.
  do {
    if (runFrames(1) == Outcome::Stop) {
      return Outcome::Stop;
    }
  } while (engine_.busy() && std::chrono::steady_clock::now() < deadline);
  // One more frame after the wait, which gives the game a turn with whatever arrived last.
  return runFrames(1);
}

ScriptDriver::Outcome ScriptDriver::useButton(const Command& command) {
  // The operation name is checked against the registered types before any button is looked for: an
  // unknown name is a fault, while a known one with no usable button now is a failed check.
  if (std::optional<std::string> unknown =
          unknownButtonOperation(engine_.types(), command.subject)) {
    return fault(command, *unknown);
  }
  ui::UiSystem& ui = engine_.ui();
  ui::Button* button =
      ui::UiSystem::findBound(engine_.scene(), eventKind(command.kind), command.subject);
  if (button == nullptr) {
    fail(command, "no usable button");
    return Outcome::Done;
  }
  // Finding a usable button is what counts as the pass, so a click that makes the game quit is
  // still counted.
  pass();
  switch (command.kind) {
    case CommandKind::Press:
      ui.press(*button);
      break;
    case CommandKind::Release:
      ui.release(*button);
      break;
    default:
      ui.click(*button);
      break;
  }
  return engine_.quitRequested() ? Outcome::Stop : Outcome::Done;
}

ScriptDriver::Outcome ScriptDriver::select(const Command& command) {
  Resolved found = resolve(engine_, command.subject);
  if (auto* e = std::get_if<ResolveError>(&found)) {
    return e->fatal ? fault(command, e->message) : notHeld(command, e->message);
  }
  const Target& target = std::get<Target>(found);
  ui::Dropdown* dropdown = target.object != nullptr ? target.object->get<ui::Dropdown>() : nullptr;
  if (dropdown == nullptr) {
    return notHeld(command, "no dropdown there");
  }
  // Entries count from 0: with three options, 2 picks the last and 3 is a failed check. A
  // successful pick adds nothing to the passed count.
  if (command.count >= static_cast<int>(dropdown->options.size())) {
    return notHeld(command,
                   "the dropdown has " + std::to_string(dropdown->options.size()) + " entries");
  }
  dropdown->pick(command.count);
  return Outcome::Done;
}

ScriptDriver::Outcome ScriptDriver::set(const Command& command) {
  Resolved found = resolve(engine_, command.subject);
  if (auto* e = std::get_if<ResolveError>(&found)) {
    return e->fatal ? fault(command, e->message) : notHeld(command, e->message);
  }
  const Target& target = std::get<Target>(found);
  // A target can refuse writing in two ways, by having no writer or by its writer answering
  // ReadOnly; both end in the same fault.
  if (!target.write) {
    return fault(command, command.subject + " cannot be written");
  }
  switch (target.write(command.value)) {
    case WriteResult::Ok:
      return Outcome::Done;
    case WriteResult::Malformed:
      return fault(command, "malformed value '" + command.value + "'");
    case WriteResult::ReadOnly:
      break;
  }
  return fault(command, command.subject + " cannot be written");
}

ScriptDriver::Outcome ScriptDriver::place(const Command& command) {
  Resolved found = resolve(engine_, command.subject);
  // A misspelt destination is a fault even when the subject is merely absent now, so it is looked
  // up before that absence is reported. When the subject's own name is at fault this is skipped,
  // and that fault is the one reported.
  if (!command.vec.has_value() && nameFault(found) == nullptr) {
    const Resolved there = resolve(engine_, command.target);
    if (const ResolveError* e = nameFault(there)) {
      return fault(command, e->message);
    }
  }
  if (auto* e = std::get_if<ResolveError>(&found)) {
    return e->fatal ? fault(command, e->message) : notHeld(command, e->message);
  }
  GameObject* object = std::get<Target>(found).object;
  if (object == nullptr) {
    return notHeld(command, command.subject + " is not on a scene object");
  }
  Vec3 at{0.0f};
  if (command.vec.has_value()) {
    at = Vec3(static_cast<float>(command.vec->x), static_cast<float>(command.vec->y),
              static_cast<float>(command.vec->z));
  } else {
    Resolved there = resolve(engine_, command.target);
    if (auto* e = std::get_if<ResolveError>(&there)) {
      return e->fatal ? fault(command, e->message) : notHeld(command, e->message);
    }
    const Target& t = std::get<Target>(there);
    // A destination that is itself a Vec3 value wins over the position of the object it sits on;
    // any other value falls back to that object's position.
    if (const auto* v = std::get_if<Vec3>(&t.value)) {
      at = *v;
    } else if (t.object != nullptr) {
      at = t.object->position();
    } else {
      return notHeld(command, command.target + " has no position");
    }
  }
  object->setPosition(at);
  // The engine is told after the position is set, so whatever it does in response sees the new
  // place.
  engine_.objectPlaced(*object);
  return Outcome::Done;
}

ScriptDriver::Outcome ScriptDriver::rotate(const Command& command) {
  Resolved found = resolve(engine_, command.subject);
  if (auto* e = std::get_if<ResolveError>(&found)) {
    return e->fatal ? fault(command, e->message) : notHeld(command, e->message);
  }
  GameObject* object = std::get<Target>(found).object;
  if (object == nullptr || !command.vec.has_value()) {
    return notHeld(command, command.subject + " is not on a scene object");
  }
  object->setEulerAngles(Vec3(static_cast<float>(command.vec->x),
                              static_cast<float>(command.vec->y),
                              static_cast<float>(command.vec->z)));
  // As in `place`, the notice follows the change, so the engine sees the new angles.
  engine_.objectPlaced(*object);
  return Outcome::Done;
}

ScriptDriver::Outcome ScriptDriver::call(const Command& command) {
  const std::optional<OperationRef> op = splitOperation(command.subject);
  if (!op.has_value()) {
    return fault(command, "malformed operation");
  }
  Resolved found = resolve(engine_, op->subject);
  if (auto* e = std::get_if<ResolveError>(&found)) {
    return e->fatal ? fault(command, e->message) : notHeld(command, e->message);
  }
  const Target& target = std::get<Target>(found);
  // On a scene object, the first component that has the operation runs it.
  std::vector<Component*> candidates;
  // A subject that names a component is the sole candidate; the object's other components are not
  // tried in its stead.
  if (target.component != nullptr) {
    candidates.push_back(target.component);
  } else if (target.object != nullptr) {
    for (const auto& c : target.object->components()) {
      candidates.push_back(c.get());
    }
  } else {
    return notHeld(command, op->subject + " is not a component");
  }
  for (Component* c : candidates) {
    const TypeInfo* info = engine_.types().of(*c);
    const OperationInfo* operation = info != nullptr ? info->operation(op->operation) : nullptr;
    // Components of unregistered types, those without the operation and those no longer alive are
    // passed over, and the search goes on in list order.
    if (operation == nullptr || !c->alive()) {
      continue;
    }
    // False from the operation is taken as an argument it could not read, which is the script's
    // fault and not a failed check.
    if (!operation->call(*c, op->argument)) {
      return fault(command, "malformed argument for " + op->operation);
    }
    return engine_.quitRequested() ? Outcome::Stop : Outcome::Done;
  }
  return fault(command, op->subject + " has no operation '" + op->operation + "'");
}

ScriptDriver::Outcome ScriptDriver::expect(const Command& command) {
  Resolved found = resolve(engine_, command.subject);
  // Both sides are asked first: a misspelt name on the right is a fault even when the left
  // is absent now.
  const std::optional<Resolved> other =
      command.valueIsSubject ? std::optional(resolve(engine_, command.value)) : std::nullopt;
  // The right side is null when the expected value is literal text, and both loops below skip it.
  const std::array<const Resolved*, 2> sides = {&found, other ? &*other : nullptr};
  for (const Resolved* side : sides) {
    if (const ResolveError* e = side != nullptr ? nameFault(*side) : nullptr) {
      return fault(command, e->message);
    }
  }
  // Reached once neither name is at fault. A side that is absent now fails the check whatever the
  // operator, and returning at the first one keeps it to a single FAIL line when both are absent.
  for (const Resolved* side : sides) {
    if (const auto* e = side != nullptr ? std::get_if<ResolveError>(side) : nullptr) {
      fail(command, e->message);
      return Outcome::Done;
    }
  }
  const std::string expected = other ? describe(std::get<Target>(*other).value) : command.value;
  const std::string actual = describe(std::get<Target>(found).value);
  // The actual value goes on the left of the operator and the expected one on the right; the order
  // matters for any operator that is not symmetric.
  if (compareValues(actual, command.op, expected)) {
    pass();
  } else {
    fail(command, actual);
  }
  return Outcome::Done;
}

// Leaves the counts alone when it succeeds; a subject that is absent now still counts as a failed
// check.
ScriptDriver::Outcome ScriptDriver::print(const Command& command) {
  Resolved found = resolve(engine_, command.subject);
  if (auto* e = std::get_if<ResolveError>(&found)) {
    return e->fatal ? fault(command, e->message) : notHeld(command, e->message);
  }
  out_ << command.subject << " = " << describe(std::get<Target>(found).value) << "\n";
  return Outcome::Done;
}

ScriptDriver::Outcome ScriptDriver::dump() {
  out_ << "scene " << engine_.scene().name() << "\n";
  for (const GameObject* root : engine_.scene().roots()) {
    dumpObject(out_, engine_, *root, 1);
  }
  return Outcome::Done;
}

ScriptDriver::Outcome ScriptDriver::screenshot(const Command& command) {
  // Skipping touches neither count, so a script with screenshots can still end with kAllHeld in a
  // headless run.
  if (!options_.screenshot) {
    out_ << "line " << command.line << ": screenshot " << command.subject
         << " skipped (headless)\n";
    return Outcome::Done;
  }
  if (!options_.screenshot(command.subject)) {
    return notHeld(command, "could not write " + command.subject);
  }
  return Outcome::Done;
}

// `actual` is either the value found or the reason there was none. Both it and the source line are
// clipped, so one long value cannot swamp the report.
void ScriptDriver::fail(const Command& command, const std::string& actual) {
  ++failed_;
  out_ << "FAIL line " << command.line << ": " << clipped(command.source)
       << " (actual: " << clipped(actual) << ")\n";
}

ScriptDriver::Outcome ScriptDriver::notHeld(const Command& command, const std::string& why) {
  fail(command, why);
  return Outcome::Done;
}

// Prints the reason but leaves `failed_` alone; `run` turns the returned outcome into the exit
// status and ends the script.
ScriptDriver::Outcome ScriptDriver::fault(const Command& command, const std::string& why) {
  out_ << "ERROR line " << command.line << ": " << clipped(command.source) << " (" << clipped(why)
       << ")\n";
  return Outcome::Fault;
}

int runScriptText(const std::string& text, Engine& engine, std::ostream& out,
                  const DriverOptions& options, const std::function<void()>& startGame) {
  auto parsed = parseScript(text);
  if (auto* e = std::get_if<ParseError>(&parsed)) {
    out << "ERROR line " << e->line << ": " << clipped(e->message) << "\n";
    // No driver exists yet to print the closing line, so it is written here, and output ends in
    // the same form as that of a script that ran.
    out << "0 passed, 0 failed\n";
    return kScriptFault;
  }
  startGame();
  // The driver keeps its own copy of the options, so the default frame function it may fill in
  // does not reach the caller's.
  ScriptDriver driver(engine, out, options);
  return driver.run(std::get<Script>(parsed));
}

}  // namespace bd::automation
