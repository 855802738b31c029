/*
 * Cuts one script line into words in a single forward pass. After skipping blanks, a small cursor
 * class looks at the next character to choose between the quoted and the plain reader. The first
 * error ends the pass, so the result holds either the word list or that one error, never a partial
 * list. An empty or all-blank line gives an empty list, not an error.
 */
#include "engine/automation/script_words.h"

namespace bd::automation {

namespace {

ParseError wordError(std::string message) {
  return {0, std::move(message)};
}

class WordSplitter {
 public:
  explicit WordSplitter(std::string_view line) : line_(line) {}

  std::variant<std::vector<Word>, ParseError> run() {
    std::vector<Word> words;
    while (skipBlanks()) {
      auto word = line_[pos_] == '"' ? quoted() : plain();
      if (auto* error = std::get_if<ParseError>(&word)) {
        return *error;
      }
      words.push_back(std::move(std::get<Word>(word)));
    }
    return words;
  }

 private:
  bool atEnd() const { return pos_ >= line_.size(); }

  // Returns whether a word starts at pos_, which is what lets run() read line_[pos_] without a
  // bounds check of its own.
  bool skipBlanks() {
    while (!atEnd() && isBlank(line_[pos_])) {
      ++pos_;
    }
    return !atEnd();
  }

  std::variant<Word, ParseError> plain() {
    const size_t start = pos_;
    while (!atEnd() && !isBlank(line_[pos_])) {
      if (line_[pos_] == '"') {
        // Half-quoted words would split somewhere the writer did not mean.
        return wordError("a quote inside a word: write the whole value in quotes");
      }
      ++pos_;
    }
    return Word{std::string(line_.substr(start, pos_ - start)), false};
  }

  std::variant<Word, ParseError> quoted() {
    Word word{"", true};
    ++pos_;
    while (!atEnd() && line_[pos_] != '"') {
      if (line_[pos_] == '\\') {
        if (pos_ + 1 >= line_.size()) {
          break;
        }
        const char escaped = line_[pos_ + 1];
        if (escaped != '"' && escaped != '\\') {
          return wordError(std::string("unknown escape '\\") + escaped +
                           "' in quotes (only \\\" and \\\\)");
        }
        // Only the escaped character is kept and both are stepped over, so `\"` adds a quote to
        // the text without ending the word.
        word.text += escaped;
        pos_ += 2;
        continue;
      }
      word.text += line_[pos_++];
    }
    if (atEnd()) {
      return wordError("unterminated quote");
    }
    ++pos_;
    // Without this check `"a"b` would split into the two words `a` and `b`.
    if (!atEnd() && !isBlank(line_[pos_])) {
      return wordError("a space must follow the closing quote");
    }
    return word;
  }

  std::string_view line_;
  size_t pos_ = 0;
};

}  // namespace

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

std::variant<std::vector<Word>, ParseError> splitWords(std::string_view line) {
  return WordSplitter(line).run();
}

}  // namespace bd::automation
