/*
 * Turns the words of one script line into a Command by finding the first word in a table of
 * command shapes and handing the rest to that shape's parse function. The parse functions pull
 * words from one shared cursor, fill only the Command fields their kind uses, and return a Problem
 * at the first word they cannot accept. After the parse function returns, the cursor's state and
 * that Problem together decide which single error, if any, is reported.
 */
#include "engine/automation/script_line.h"

#include "engine/automation/script_operation.h"
#include "engine/automation/script_word_reader.h"

namespace bd::automation {

namespace {

// Takes no words, so anything written after `settle` or `dump` is still in the cursor and
// parseCommandWords reports it as extra.
Problem parseNothing(WordCursor&, Command&) {
  return std::nullopt;
}

Problem parseFrames(WordCursor& in, Command& c) {
  return readWhole(in, c.count);
}

Problem parseWait(WordCursor& in, Command& c) {
  if (Problem p = readNumberWord(in, c.number)) {
    return p;
  }
  // readNumberWord sets no lower bound, so the sign is checked here; `wait 0` is accepted.
  return c.number < 0 ? Problem("wait takes seconds >= 0") : std::nullopt;
}

Problem parseScene(WordCursor& in, Command& c) {
  return readName(in, c.subject, "scene name");
}

// Shared by click, press and release. Only the form of the operation is checked at this stage,
// since no type registry is at hand; unknownButtonOperation does the check against real types.
Problem parseButton(WordCursor& in, Command& c) {
  return readOperation(in, c.subject, buttonOperationProblem);
}

Problem parseSelect(WordCursor& in, Command& c) {
  if (Problem p = readSubject(in, c.subject)) {
    return p;
  }
  return readWhole(in, c.count);
}

Problem parseAxis(WordCursor& in, Command& c) {
  if (Problem p = readName(in, c.subject, "axis name")) {
    return p;
  }
  return readNumberWord(in, c.number);
}

Problem parseTap(WordCursor& in, Command& c) {
  if (Problem p = readNumberWord(in, c.x)) {
    return p;
  }
  return readNumberWord(in, c.y);
}

Problem parseKey(WordCursor& in, Command& c) {
  return readKey(in, c.subject);
}

Problem parseSet(WordCursor& in, Command& c) {
  if (Problem p = readSubject(in, c.subject)) {
    return p;
  }
  return readWord(in, c.value);
}

Problem parsePlace(WordCursor& in, Command& c) {
  if (Problem p = readSubject(in, c.subject)) {
    return p;
  }
  if (Problem p = readKeyword(in, "at")) {
    return p;
  }
  // Fills either `vec` or `target`, depending on whether the word is a position or names a
  // subject.
  return readPlaceTarget(in, c);
}

Problem parseRotate(WordCursor& in, Command& c) {
  if (Problem p = readSubject(in, c.subject)) {
    return p;
  }
  if (Problem p = readKeyword(in, "to")) {
    return p;
  }
  return readPosition(in, c.vec);
}

Problem parseCall(WordCursor& in, Command& c) {
  return readOperation(in, c.subject, callOperationProblem);
}

Problem parseExpect(WordCursor& in, Command& c) {
  if (Problem p = readSubject(in, c.subject)) {
    return p;
  }
  if (Problem p = readOperator(in, c.op)) {
    return p;
  }
  return readExpected(in, c);
}

Problem parsePrint(WordCursor& in, Command& c) {
  return readSubject(in, c.subject);
}

Problem parseScreenshot(WordCursor& in, Command& c) {
  return readName(in, c.subject, "file name");
}

// One row per command. `usage` is shown to the script's writer when the word count is wrong, so it
// has to match what `parse` reads.
struct CommandShape {
  std::string_view name;
  CommandKind kind;
  std::string_view usage;
  Problem (*parse)(WordCursor&, Command&);
};

constexpr CommandShape kCommands[] = {
    {"frames", CommandKind::Frames, "frames N", parseFrames},
    {"wait", CommandKind::Wait, "wait S", parseWait},
    {"scene", CommandKind::Scene, "scene NAME", parseScene},
    {"settle", CommandKind::Settle, "settle", parseNothing},
    {"click", CommandKind::Click, "click OP", parseButton},
    {"press", CommandKind::Press, "press OP", parseButton},
    {"release", CommandKind::Release, "release OP", parseButton},
    {"select", CommandKind::Select, "select SUBJECT INDEX", parseSelect},
    {"axis", CommandKind::Axis, "axis NAME VALUE", parseAxis},
    {"tap", CommandKind::Tap, "tap X Y", parseTap},
    {"key", CommandKind::Key, "key K", parseKey},
    {"set", CommandKind::Set, "set SUBJECT VALUE", parseSet},
    {"place", CommandKind::Place, "place SUBJECT at TARGET", parsePlace},
    {"rotate", CommandKind::Rotate, "rotate SUBJECT to X,Y,Z", parseRotate},
    {"call", CommandKind::Call, "call SUBJECT.Operation", parseCall},
    {"expect", CommandKind::Expect, "expect SUBJECT OPERATOR VALUE", parseExpect},
    {"print", CommandKind::Print, "print SUBJECT", parsePrint},
    {"dump", CommandKind::Dump, "dump", parseNothing},
    {"screenshot", CommandKind::Screenshot, "screenshot FILE", parseScreenshot},
};

// Exact match against the table. The pointer refers to the constant table, so it stays valid for
// the whole run.
const CommandShape* findCommand(std::string_view name) {
  for (const CommandShape& shape : kCommands) {
    if (shape.name == name) {
      return &shape;
    }
  }
  return nullptr;
}

// `extra` is null when words are missing. For `wait 1 2` the message is: wrong number of words:
// expected 'wait S' (extra '2').
std::string wrongCount(const CommandShape& shape, const Word* extra) {
  std::string message = "wrong number of words: expected '" + std::string(shape.usage) + "'";
  if (extra != nullptr) {
    message += " (extra " + quote(extra->text) + ")";
  }
  return message;
}

}  // namespace

std::variant<Command, ParseError> parseCommandWords(const std::vector<Word>& words) {
  if (words.empty()) {
    return ParseError{0, "no command"};
  }
  const std::string& name = words.front().text;
  const CommandShape* shape = findCommand(name);
  if (shape == nullptr) {
    return ParseError{0, "unknown command " + quote(name)};
  }
  Command command;
  command.kind = shape->kind;
  // The cursor has to start past the command name: `dump` reads nothing, so a cursor still on the
  // name would report `dump` itself as extra.
  WordCursor in(words);
  const Problem problem = shape->parse(in, command);
  // Tested before `problem`, because a reader that runs out of words also returns a Problem, and
  // the usage text tells the writer more than its bare "missing word".
  if (in.ranShort()) {
    return ParseError{0, wrongCount(*shape, nullptr)};
  }
  if (problem.has_value()) {
    return ParseError{0, *problem};
  }
  // Reached only when the parse function succeeded: `frames 3 4` is refused here for the 4, while
  // `frames x 4` has already failed on the x.
  if (const Word* extra = in.peek()) {
    return ParseError{0, wrongCount(*shape, extra)};
  }
  return command;
}

}  // namespace bd::automation
