/*
 * Reads the arguments of a command from its words, with one small reader per kind of argument. The
 * readers share a WordCursor and move it on as they take words, so a caller must run them in the
 * order in which the words are written. Most report through Problem: nullopt for success,
 * otherwise a message that quotes the offending word. Subjects are checked with parseSubject
 * before they are stored, so a stored subject has already passed its syntax check.
 */
#include "engine/automation/script_word_reader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/automation/subject_path.h"

namespace bd::automation {

namespace {

constexpr const char* kMissing = "missing word";

// The whole word must match, so `=` or `=>` gives nullopt.
std::optional<CompareOp> compareOpOf(std::string_view text) {
  constexpr std::pair<std::string_view, CompareOp> kOps[] = {
      {"==", CompareOp::Eq}, {"!=", CompareOp::Ne}, {"<", CompareOp::Lt},   {"<=", CompareOp::Le},
      {">", CompareOp::Gt},  {">=", CompareOp::Ge}, {"~=", CompareOp::Near}};
  for (const auto& [name, op] : kOps) {
    if (name == text) {
      return op;
    }
  }
  return std::nullopt;
}

// `first` is the word already taken; the key or operation of a two-word root follows it.
Problem readSubjectFrom(std::string first, WordCursor& in, std::string& out) {
  // The second word is looked at with peek, so a lone `pref.int` does not mark the cursor as
  // having run short; parseSubject then judges the single word.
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

}  // namespace

std::string quote(std::string_view text) {
  return "'" + std::string(text) + "'";
}

// A failed take leaves the position alone and sets the flag that ranShort reports. The pointer
// refers into the caller's vector, which must outlive its use.
const Word* WordCursor::take() {
  if (next_ >= words_.size()) {
    ranShort_ = true;
    return nullptr;
  }
  return &words_[next_++];
}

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

// from_chars stops at the first character that is not a digit, so `12x` puts 12 in `out` and still
// fails because `stop` is short of the end. A caller must not use `out` after a Problem. The test
// for `-` also refuses `-0`.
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
    // The first two parts must be followed by a comma and the third must not. `1,2` fails at i =
    // 1, where no comma is left, and `1,2,3,4` fails at i = 2, where one still is.
    if ((comma == std::string_view::npos) != last) {
      return std::nullopt;  // not exactly three parts
    }
    // The scene holds floats: past their range the part would become infinity.
    const std::optional<double> part = readNumber(text.substr(0, comma));
    if (!part.has_value() || std::abs(*part) > std::numeric_limits<float>::max()) {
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
  // A malformed word also clears any position `out` held before.
  out = readVec3(word->text);
  if (!out.has_value()) {
    return "malformed position " + quote(word->text) + " (expected X,Y,Z without spaces)";
  }
  return std::nullopt;
}

// TARGET is X,Y,Z when it reads as three numbers, else a subject. A comma outside a tag or name
// can only be a mistyped position, which says more than a subject error would.
Problem readPlaceTarget(WordCursor& in, Command& out) {
  // Only peeked at, because the reader chosen below takes the word itself.
  const Word* word = in.peek();
  if (word == nullptr) {
    // Called for its failing take, which reports the missing word and marks the cursor as having
    // run short.
    return readPosition(in, out.vec);
  }
  const std::string& text = word->text;
  const bool namesObject = text.starts_with("tag:") || text.starts_with("name:");
  // `1,2` is no position but has a comma, so readPosition gets it and names the expected form,
  // while `tag:a,b` goes on to readSubject.
  if (readVec3(text) || (text.find(',') != std::string::npos && !namesObject)) {
    return readPosition(in, out.vec);
  }
  return readSubject(in, out.target);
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
  // The `@` is cut off first, so `@pref.int KEY` is recognised as a two-word root and takes KEY as
  // well.
  return readSubjectFrom(word->text.substr(1), in, out.value);
}

Problem readKey(WordCursor& in, std::string& out) {
  if (Problem p = readWord(in, out)) {
    return p;
  }
  // isIdentifierChar also accepts `_`, which is no key, so it is ruled out separately.
  const bool single = out.size() == 1 && isIdentifierChar(out[0]) && out[0] != '_';
  return single ? std::nullopt : Problem("key takes one letter or digit, got " + quote(out));
}

Problem readOperation(WordCursor& in, std::string& out, Problem (*check)(std::string_view)) {
  if (Problem p = readWord(in, out)) {
    return p;
  }
  return check(out);
}

}  // namespace bd::automation
