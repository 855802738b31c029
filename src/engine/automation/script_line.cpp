#include "engine/automation/script_line.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/automation/script_operation.h"
#include "engine/automation/subject_path.h"

namespace bd::automation {

namespace {

// The words after the command name, taken in order. Running short is remembered so the caller
// can report the usage instead of a follow-on error.
class WordCursor {
 public:
  explicit WordCursor(const std::vector<Word>& words) : words_(words) {}

  const Word* take() {
    if (next_ >= words_.size()) {
      ranShort_ = true;
      return nullptr;
    }
    return &words_[next_++];
  }
  const Word* peek() const { return next_ < words_.size() ? &words_[next_] : nullptr; }
  bool ranShort() const { return ranShort_; }

 private:
  const std::vector<Word>& words_;
  size_t next_ = 1;
  bool ranShort_ = false;
};

// Why the words do not make the command, or nullopt when they do.
using Problem = std::optional<std::string>;
constexpr const char* kMissing = "missing word";

std::string quote(std::string_view text) { return "'" + std::string(text) + "'"; }

Problem readWord(WordCursor& in, std::string& out) {
  const Word* word = in.take();
  if (word == nullptr) {
    return kMissing;
  }
  out = word->text;
  return std::nullopt;
}

Problem readName(WordCursor& in, std::string& out, std::string_view what) {
  if (Problem p = readWord(in, out)) {
    return p;
  }
  return out.empty() ? Problem("empty " + std::string(what)) : std::nullopt;
}

Problem readNumberWord(WordCursor& in, double& out) {
  const Word* word = in.take();
  if (word == nullptr) {
    return kMissing;
  }
  const std::optional<double> number = readNumber(word->text);
  if (!number.has_value()) {
    return "malformed number " + quote(word->text);
  }
  out = *number;
  return std::nullopt;
}

Problem readWhole(WordCursor& in, int& out) {
  const Word* word = in.take();
  if (word == nullptr) {
    return kMissing;
  }
  const std::string& text = word->text;
  const char* end = text.data() + text.size();
  auto [stop, ec] = std::from_chars(text.data(), end, out);
  if (text.empty() || text.front() == '-' || ec != std::errc() || stop != end) {
    return "expected a whole number >= 0, got " + quote(text);
  }
  return std::nullopt;
}

// A subject is one word, or two for `pref.int KEY`, `pref.str KEY` and `clickable OP`.
Problem readSubjectFrom(std::string first, WordCursor& in, std::string& out) {
  if ((first == "pref.int" || first == "pref.str" || first == "clickable") && in.peek()) {
    first += " " + in.take()->text;
  }
  auto parsed = parseSubject(first);
  if (auto* error = std::get_if<ParseError>(&parsed)) {
    return error->message;
  }
  out = std::move(first);
  return std::nullopt;
}

Problem readSubject(WordCursor& in, std::string& out) {
  const Word* word = in.take();
  if (word == nullptr) {
    return kMissing;
  }
  return readSubjectFrom(word->text, in, out);
}

std::optional<Vec3Value> readVec3(std::string_view text) {
  double parts[3] = {};
  for (int i = 0; i < 3; ++i) {
    const size_t comma = text.find(',');
    const bool last = i == 2;
    if ((comma == std::string_view::npos) != last) {
      return std::nullopt;  // not exactly three parts
    }
    const std::optional<double> part = readNumber(text.substr(0, comma));
    if (!part.has_value()) {
      return std::nullopt;
    }
    parts[i] = *part;
    text.remove_prefix(last ? text.size() : comma + 1);
  }
  return Vec3Value{parts[0], parts[1], parts[2]};
}

Problem readKeyword(WordCursor& in, std::string_view keyword) {
  const Word* word = in.take();
  if (word == nullptr) {
    return kMissing;
  }
  if (word->text != keyword) {
    return "expected " + quote(keyword) + " after the subject, got " + quote(word->text);
  }
  return std::nullopt;
}

Problem readPosition(WordCursor& in, std::optional<Vec3Value>& out) {
  const Word* word = in.take();
  if (word == nullptr) {
    return kMissing;
  }
  out = readVec3(word->text);
  if (!out.has_value()) {
    return "malformed position " + quote(word->text) + " (expected X,Y,Z without spaces)";
  }
  return std::nullopt;
}

// TARGET is X,Y,Z when it reads as three numbers, else a subject. A comma outside a tag or name
// can only be a mistyped position, which says more than a subject error would.
Problem readPlaceTarget(WordCursor& in, Command& out) {
  const Word* word = in.peek();
  if (word == nullptr) {
    return readPosition(in, out.vec);
  }
  const std::string& text = word->text;
  const bool namesObject = text.starts_with("tag:") || text.starts_with("name:");
  if (readVec3(text) || (text.find(',') != std::string::npos && !namesObject)) {
    return readPosition(in, out.vec);
  }
  return readSubject(in, out.target);
}

std::optional<CompareOp> compareOpOf(std::string_view text) {
  constexpr std::pair<std::string_view, CompareOp> kOps[] = {
      {"==", CompareOp::Eq}, {"!=", CompareOp::Ne}, {"<", CompareOp::Lt},  {"<=", CompareOp::Le},
      {">", CompareOp::Gt},  {">=", CompareOp::Ge}, {"~=", CompareOp::Near}};
  for (const auto& [name, op] : kOps) {
    if (name == text) {
      return op;
    }
  }
  return std::nullopt;
}

Problem readOperator(WordCursor& in, CompareOp& out) {
  const Word* word = in.take();
  if (word == nullptr) {
    return kMissing;
  }
  const std::optional<CompareOp> op = compareOpOf(word->text);
  if (!op.has_value()) {
    return "bad operator " + quote(word->text) + " (expected ==, !=, <, <=, >, >= or ~=)";
  }
  out = *op;
  return std::nullopt;
}

Problem readExpected(WordCursor& in, Command& out) {
  const Word* word = in.take();
  if (word == nullptr) {
    return kMissing;
  }
  out.valueIsSubject = !word->quoted && word->text.starts_with('@');
  if (!out.valueIsSubject) {
    out.value = word->text;
    return std::nullopt;
  }
  return readSubjectFrom(word->text.substr(1), in, out.value);
}

Problem readKey(WordCursor& in, std::string& out) {
  if (Problem p = readWord(in, out)) {
    return p;
  }
  const bool single = out.size() == 1 && isIdentifierChar(out[0]) && out[0] != '_';
  return single ? std::nullopt : Problem("key takes one letter or digit, got " + quote(out));
}

Problem readOperation(WordCursor& in, std::string& out, Problem (*check)(std::string_view)) {
  if (Problem p = readWord(in, out)) {
    return p;
  }
  return check(out);
}

Problem buttonOperation(std::string_view text) { return buttonOperationProblem(text); }
Problem callOperation(std::string_view text) { return callOperationProblem(text); }

Problem parseNothing(WordCursor&, Command&) { return std::nullopt; }
Problem parseFrames(WordCursor& in, Command& c) { return readWhole(in, c.count); }
Problem parseWait(WordCursor& in, Command& c) {
  if (Problem p = readNumberWord(in, c.number)) {
    return p;
  }
  return c.number < 0 ? Problem("wait takes seconds >= 0") : std::nullopt;
}
Problem parseScene(WordCursor& in, Command& c) { return readName(in, c.subject, "scene name"); }
Problem parseButton(WordCursor& in, Command& c) {
  return readOperation(in, c.subject, buttonOperation);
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
Problem parseKey(WordCursor& in, Command& c) { return readKey(in, c.subject); }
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
Problem parseCall(WordCursor& in, Command& c) { return readOperation(in, c.subject, callOperation); }
Problem parseExpect(WordCursor& in, Command& c) {
  if (Problem p = readSubject(in, c.subject)) {
    return p;
  }
  if (Problem p = readOperator(in, c.op)) {
    return p;
  }
  return readExpected(in, c);
}
Problem parsePrint(WordCursor& in, Command& c) { return readSubject(in, c.subject); }
Problem parseScreenshot(WordCursor& in, Command& c) {
  return readName(in, c.subject, "file name");
}

struct CommandSpec {
  std::string_view name;
  CommandKind kind;
  std::string_view usage;
  Problem (*parse)(WordCursor&, Command&);
};

constexpr CommandSpec kCommands[] = {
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

const CommandSpec* findCommand(std::string_view name) {
  for (const CommandSpec& spec : kCommands) {
    if (spec.name == name) {
      return &spec;
    }
  }
  return nullptr;
}

std::string wrongCount(const CommandSpec& spec, const Word* extra) {
  std::string message = "wrong number of words: expected '" + std::string(spec.usage) + "'";
  if (extra != nullptr) {
    message += " (extra " + quote(extra->text) + ")";
  }
  return message;
}

}  // namespace

std::variant<Command, ParseError> parseCommandWords(const std::vector<Word>& words) {
  const std::string& name = words.front().text;
  const CommandSpec* spec = findCommand(name);
  if (spec == nullptr) {
    return ParseError{0, "unknown command " + quote(name)};
  }
  Command command;
  command.kind = spec->kind;
  WordCursor in(words);
  const Problem problem = spec->parse(in, command);
  if (in.ranShort()) {
    return ParseError{0, wrongCount(*spec, nullptr)};
  }
  if (problem.has_value()) {
    return ParseError{0, *problem};
  }
  if (const Word* extra = in.peek()) {
    return ParseError{0, wrongCount(*spec, extra)};
  }
  return command;
}

}  // namespace bd::automation
