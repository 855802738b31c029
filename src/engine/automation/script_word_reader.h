#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/automation/script_command.h"
#include "engine/automation/script_words.h"

namespace bd::automation {

// The words after the command name, taken in order. Running short is remembered so the caller
// can report the usage instead of a follow-on error.
class WordCursor {
 public:
  explicit WordCursor(const std::vector<Word>& words) : words_(words) {}

  const Word* take();  // nullptr when the words ran out
  const Word* peek() const { return next_ < words_.size() ? &words_[next_] : nullptr; }
  bool ranShort() const { return ranShort_; }

 private:
  const std::vector<Word>& words_;
  size_t next_ = 1;
  bool ranShort_ = false;
};

// Why the words do not make the command, or nullopt when they do.
using Problem = std::optional<std::string>;

std::string quote(std::string_view text);

Problem readWord(WordCursor& in, std::string& out);
// A word that must not be empty; `what` names it in the error.
Problem readName(WordCursor& in, std::string& out, std::string_view what);
Problem readNumberWord(WordCursor& in, double& out);
Problem readWhole(WordCursor& in, int& out);
// A subject is one word, or two for `pref.int KEY`, `pref.str KEY` and `clickable OP`; it is
// checked with parseSubject.
Problem readSubject(WordCursor& in, std::string& out);
// Exactly three numbers joined by commas: `1,-2.5,3`.
std::optional<Vec3Value> readVec3(std::string_view text);
Problem readKeyword(WordCursor& in, std::string_view keyword);
Problem readPosition(WordCursor& in, std::optional<Vec3Value>& out);
Problem readPlaceTarget(WordCursor& in, Command& out);
Problem readOperator(WordCursor& in, CompareOp& out);
// VALUE, or `@SUBJECT` when unquoted.
Problem readExpected(WordCursor& in, Command& out);
Problem readKey(WordCursor& in, std::string& out);
Problem readOperation(WordCursor& in, std::string& out, Problem (*check)(std::string_view));

}  // namespace bd::automation
