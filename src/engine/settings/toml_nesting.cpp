#include "engine/settings/toml_nesting.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace bd {

namespace {

// toml++ refuses arrays and inline tables nested deeper than this, so no more are kept track of.
constexpr size_t kMostBrackets = 256;

class NestingScanner {
 public:
  NestingScanner(std::string_view text, size_t limit) : text_(text), limit_(limit) {}

  TomlNesting run() {
    if (text_.starts_with("\xEF\xBB\xBF")) {
      at_ = 3;
    }
    while (at_ < text_.size() && !finished()) {
      step(text_[at_]);
    }
    return result_;
  }

 private:
  // Where the scan is in a statement: before it, in a table header, in a key, or in a value.
  enum class Place { LineStart, Header, Key, Value };
  // An open array or inline table, and its level.
  struct Bracket {
    bool table = false;
    size_t level = 0;
  };

  bool finished() const {
    return (result_.tooDeep() && place_ == Place::LineStart) || brackets_.size() > kMostBrackets;
  }

  void step(char c) {
    if (c == '\n') {
      endLine();
    } else if (c == '"' || c == '\'') {
      if (place_ == Place::LineStart) {
        startKey(Place::Key, tableLevel_);
      }
      if (place_ == Place::Key || place_ == Place::Header) {
        keyPart();
      }
      skipString(c);
      return;
    } else if (c == '#') {
      skipComment();
      return;
    } else if (c != ' ' && c != '\t' && c != '\r') {
      placed(c);
    }
    ++at_;
  }

  void placed(char c) {
    switch (place_) {
      case Place::LineStart:
        startStatement(c);
        return;
      case Place::Header:
        inHeader(c);
        return;
      case Place::Key:
        inKey(c);
        return;
      case Place::Value:
        inValue(c);
        return;
    }
  }

  void endLine() {
    ++line_;
    if (brackets_.empty()) {
      place_ = Place::LineStart;  // a multi-line array goes on past its lines
    }
  }

  void startStatement(char c) {
    if (c == '[') {
      const bool arrayOfTables = at_ + 1 < text_.size() && text_[at_ + 1] == '[';
      at_ += arrayOfTables ? 1 : 0;
      startKey(Place::Header, arrayOfTables ? 1 : 0);
      if (arrayOfTables) {
        note();
      }
      return;
    }
    startKey(Place::Key, tableLevel_);
    inKey(c);
  }

  void startKey(Place place, size_t level) {
    place_ = place;
    level_ = level;
    partDue_ = true;
  }

  // A character of a key: the first of each dotted part is a level deeper.
  void keyPart() {
    if (partDue_) {
      partDue_ = false;
      ++level_;
      note();
    }
  }

  void inHeader(char c) {
    if (c == ']') {
      tableLevel_ = level_;
      place_ = Place::Value;  // nothing but a comment may follow; anything else is refused
    } else if (c == '.') {
      partDue_ = true;
    } else {
      keyPart();
    }
  }

  void inKey(char c) {
    if (c == '=') {
      place_ = Place::Value;
    } else if (c == '.') {
      partDue_ = true;
    } else if (c == '}' && !brackets_.empty()) {
      close();  // an empty inline table, or a comma before its end
    } else {
      keyPart();
    }
  }

  // An inline table is at the level of its key and its keys one deeper; an array's entries are
  // one deeper than the array.
  void inValue(char c) {
    if (c == '{') {
      brackets_.push_back({true, level_});
      startKey(Place::Key, level_);
    } else if (c == '[') {
      brackets_.push_back({false, level_});
      ++level_;
      note();
    } else if ((c == '}' || c == ']') && !brackets_.empty()) {
      close();
    } else if (c == ',' && !brackets_.empty()) {
      const Bracket& open = brackets_.back();
      if (open.table) {
        startKey(Place::Key, open.level);
      } else {
        level_ = open.level + 1;
      }
    }
    // Anything else belongs to a number, a date or true or false, which nest nothing.
  }

  void close() {
    level_ = brackets_.back().level;
    brackets_.pop_back();
    place_ = Place::Value;
  }

  void note() {
    if (level_ > result_.deepest) {
      result_.deepest = level_;
    }
    if (level_ > limit_ && !result_.tooDeep()) {
      result_.line = line_;
    }
  }

  void skipComment() {
    while (at_ < text_.size() && text_[at_] != '\n') {
      ++at_;
    }
  }

  void skipString(char quote) {
    if (text_.substr(at_, 3) == std::string_view(quote == '"' ? "\"\"\"" : "'''")) {
      skipLongString(quote);
    } else {
      skipShortString(quote);
    }
  }

  // A one-line string ends at its quote or, refused by toml++, at the end of the line.
  void skipShortString(char quote) {
    ++at_;
    while (at_ < text_.size() && text_[at_] != '\n') {
      const char c = text_[at_++];
      if (c == quote) {
        return;
      }
      if (quote == '"' && c == '\\' && at_ < text_.size() && text_[at_] != '\n') {
        ++at_;
      }
    }
  }

  // A multi-line string ends at three quotes; up to two more before them belong to its text.
  void skipLongString(char quote) {
    at_ += 3;
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == quote) {
        size_t run = 0;
        while (at_ < text_.size() && text_[at_] == quote) {
          ++run;
          ++at_;
        }
        if (run >= 3) {
          return;
        }
        continue;
      }
      if (c == '\n') {
        ++line_;
      } else if (quote == '"' && c == '\\' && at_ + 1 < text_.size()) {
        ++at_;
        line_ += text_[at_] == '\n' ? 1 : 0;
      }
      ++at_;
    }
  }

  std::string_view text_;
  size_t limit_;
  size_t at_ = 0;
  size_t line_ = 1;
  Place place_ = Place::LineStart;
  size_t tableLevel_ = 0;  // the levels of the last table header
  size_t level_ = 0;
  bool partDue_ = false;
  std::vector<Bracket> brackets_;
  TomlNesting result_;
};

}  // namespace

TomlNesting measureTomlNesting(std::string_view text, size_t limit) {
  return NestingScanner(text, limit).run();
}

size_t builtTomlDepth(const toml::table& top) {
  size_t deepest = 0;
  std::vector<std::pair<const toml::node*, size_t>> open{{&top, 0}};
  while (!open.empty()) {
    const auto [node, depth] = open.back();
    open.pop_back();
    deepest = std::max(deepest, depth);
    if (const toml::table* table = node->as_table()) {
      for (const auto& [key, value] : *table) {
        open.emplace_back(&value, depth + 1);
      }
    } else if (const toml::array* array = node->as_array()) {
      for (const toml::node& entry : *array) {
        open.emplace_back(&entry, depth + 1);
      }
    }
  }
  return deepest;
}

}  // namespace bd
