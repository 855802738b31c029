/*
 * Turns the text of a subject into a root kind, a root name and a list of members, by syntax
 * alone: whether a type or member exists is not asked here. The root forms are tried in a fixed
 * order, and a form that does not recognise the text returns nullopt to let the next one try,
 * while a form that does recognise it answers with a path or an error. The two-word roots come
 * first because they alone may hold blanks, and a type name comes last because it has no mark of
 * its own. Whatever follows a type, tag or name root goes through one shared member reader.
 */
#include "engine/automation/subject_path.h"

#include <charconv>
#include <optional>

#include "engine/automation/script_operation.h"

namespace bd::automation {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

bool hasBlank(std::string_view text) {
  return text.find_first_of(" \t") != std::string_view::npos;
}

// The first character must be a digit because from_chars would accept a leading minus. The whole
// text must be used up, so `1x` fails, and a number too large for an int fails through ec instead
// of wrapping.
std::optional<int> readIndex(std::string_view digits) {
  int value = 0;
  if (digits.empty() || !isDigit(digits.front())) {
    return std::nullopt;
  }
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return value;
}

// Reads the `.member[i]...` chain after a root; returns why it is malformed, or "" when it is not.
class MemberReader {
 public:
  explicit MemberReader(std::string_view text) : text_(text) {}

  // Each pass takes one dot, one name and any indices after it. `.charsLock[1].active` adds
  // charsLock with the index 1, then active with none. Empty text adds nothing and is not an
  // error.
  std::string readInto(std::vector<Member>& members) {
    while (pos_ < text_.size()) {
      // Text that follows a root or a `]` without a dot ends up here, such as the `x` in `.a[0]x`.
      if (text_[pos_] != '.') {
        return "unexpected '" + std::string(text_.substr(pos_)) + "'";
      }
      ++pos_;
      Member member;
      if (std::string why = readName(member.name); !why.empty()) {
        return why;
      }
      if (std::string why = readIndices(member); !why.empty()) {
        return why;
      }
      members.push_back(std::move(member));
    }
    return "";
  }

 private:
  std::string readName(std::string& name) {
    const size_t start = pos_;
    while (pos_ < text_.size() && isIdentifierChar(text_[pos_])) {
      ++pos_;
    }
    name = std::string(text_.substr(start, pos_ - start));
    if (name.empty()) {
      return "empty member";
    }
    // The scan above accepts a leading digit, so `.2x` is read whole and refused here with its
    // full text in the message.
    if (!isIdentifier(name)) {
      return "'" + name + "' is not a member name";
    }
    return "";
  }

  std::string readIndices(Member& member) {
    while (pos_ < text_.size() && text_[pos_] == '[') {
      const size_t close = text_.find(']', pos_);
      if (close == std::string_view::npos) {
        return "unclosed '['";
      }
      // For `[12]` with pos_ at 0, close is 3 and the inside is the 2 characters from position 1.
      // `[]` gives empty text, which readIndex() refuses.
      const std::string_view inside = text_.substr(pos_ + 1, close - pos_ - 1);
      const std::optional<int> index = readIndex(inside);
      if (!index.has_value()) {
        return "'[" + std::string(inside) + "]' needs a whole number >= 0";
      }
      member.indices.push_back(*index);
      pos_ = close + 1;
    }
    return "";
  }

  std::string_view text_;
  size_t pos_ = 0;
};

using SubjectResult = std::variant<SubjectPath, ParseError>;

ParseError malformed(std::string_view text, const std::string& why) {
  return {0, "malformed subject '" + std::string(text) + "': " + why};
}

SubjectResult withMembers(std::string_view text, SubjectPath path, std::string_view rest) {
  if (std::string why = MemberReader(rest).readInto(path.members); !why.empty()) {
    return malformed(text, why);
  }
  return path;
}

// `pref.int KEY`, `pref.str KEY`, `clickable OP`: everything after the first word belongs to the
// root, so keys and operations may hold dots.
std::optional<SubjectResult> twoWordRoot(std::string_view text) {
  // With no blank, substr(0, npos) makes the whole text the head. A bare `pref.int` is thus
  // recognised here and told that it needs a key, instead of being read as a type `pref`.
  const size_t blank = text.find_first_of(" \t");
  const std::string_view head = text.substr(0, blank);
  RootKind root{};
  if (head == "pref.int") {
    root = RootKind::PrefInt;
  } else if (head == "pref.str") {
    root = RootKind::PrefStr;
  } else if (head == "clickable") {
    root = RootKind::Clickable;
  } else {
    return std::nullopt;
  }
  const size_t restStart =
      blank == std::string_view::npos ? text.size() : text.find_first_not_of(" \t", blank);
  // find_first_not_of() gives npos when only blanks follow the head, and substr(npos) would throw,
  // so that case becomes an empty rest by hand.
  std::string_view rest = restStart == std::string_view::npos ? "" : text.substr(restStart);
  // Only blanks at the end are cut; those inside stay, so `pref.int my key ` has the key `my key`.
  while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) {
    rest.remove_suffix(1);
  }
  if (rest.empty()) {
    return malformed(text, std::string(head) + (root == RootKind::Clickable ? " needs an operation"
                                                                            : " needs a key"));
  }
  if (root == RootKind::Clickable) {
    if (auto why = buttonOperationProblem(rest)) {
      return malformed(text, *why);
    }
  }
  return SubjectPath{root, std::string(rest), 0, {}};
}

// `tag:TAG`, `name:NAME` and `count:Type` run to the next dot.
std::optional<SubjectResult> prefixedRoot(std::string_view text) {
  const size_t colon = text.find(':');
  const size_t dot = text.find('.');
  // A colon after the first dot is not a root prefix. `A.b:c` is left to typeRoot(), whose member
  // reader then reports the stray `:c`.
  if (colon == std::string_view::npos || (dot != std::string_view::npos && dot < colon)) {
    return std::nullopt;
  }
  const std::string_view prefix = text.substr(0, colon);
  const std::string_view rest = text.substr(colon + 1);
  // `tag:Player.position.x` gives the name `Player` and the members `.position.x`. The cut at the
  // first dot means that a tag or object name holding a dot cannot be written this way.
  const std::string_view name = rest.substr(0, rest.find('.'));
  const std::string_view members = rest.substr(name.size());
  RootKind root{};
  if (prefix == "tag") {
    root = RootKind::Tag;
  } else if (prefix == "name") {
    root = RootKind::Name;
  } else if (prefix == "count") {
    root = RootKind::Count;
  } else {
    return malformed(text, "unknown root '" + std::string(prefix) + ":'");
  }
  if (name.empty()) {
    return malformed(text, std::string(prefix) + ": needs a name");
  }
  if (root == RootKind::Count) {
    if (!isIdentifier(name)) {
      return malformed(text, "'" + std::string(name) + "' is not a type name");
    }
    if (!members.empty()) {
      return malformed(text, "a count has no members");
    }
  }
  return withMembers(text, SubjectPath{root, std::string(name), 0, {}}, members);
}

SubjectResult typeRoot(std::string_view text) {
  size_t end = 0;
  while (end < text.size() && isIdentifierChar(text[end])) {
    ++end;
  }
  const std::string_view name = text.substr(0, end);
  if (!isIdentifier(name)) {
    return malformed(text, name.empty() ? "missing type name"
                                        : "'" + std::string(name) + "' is not a type name");
  }
  SubjectPath path{RootKind::Type, std::string(name), 0, {}};
  std::string_view rest = text.substr(end);
  if (!rest.empty() && rest.front() == '#') {
    // The dot's position counts the `#` as well, hence the minus 1: in `#12.pos` the dot is at 3
    // and the digits are the 2 characters `12`. With no dot the count is huge and substr() cuts it
    // to what is left.
    const std::string_view digits = rest.substr(1, rest.find('.') - 1);
    const std::optional<int> index = readIndex(digits);
    if (!index.has_value()) {
      return malformed(text, "'#" + std::string(digits) + "' needs a whole number >= 0");
    }
    path.root = RootKind::TypeIndex;
    path.index = *index;
    rest = rest.substr(1 + digits.size());
  }
  return withMembers(text, std::move(path), rest);
}

}  // namespace

bool isIdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '_';
}

bool isIdentifier(std::string_view text) {
  if (text.empty() || isDigit(text.front())) {
    return false;
  }
  for (const char c : text) {
    if (!isIdentifierChar(c)) {
      return false;
    }
  }
  return true;
}

std::variant<SubjectPath, ParseError> parseSubject(std::string_view text) {
  if (text.empty()) {
    return ParseError{0, "empty subject"};
  }
  // Must come before the blank check below, which would refuse these roots.
  if (auto twoWords = twoWordRoot(text)) {
    return *twoWords;
  }
  if (hasBlank(text)) {
    return malformed(text, "a subject has no spaces");
  }
  if (text == "scene" || text == "timescale") {
    return SubjectPath{text == "scene" ? RootKind::Scene : RootKind::TimeScale, "", 0, {}};
  }
  for (const std::string_view word : {std::string_view("scene"), std::string_view("timescale")}) {
    // The index is in range because a text equal to the word has already returned, so this one is
    // longer. `scene.name` is refused here, while `sceneRoot` goes on to be read as a type name.
    if (text.starts_with(word) && !isIdentifierChar(text[word.size()])) {
      return malformed(text, std::string(word) + " has no members");
    }
  }
  if (auto prefixed = prefixedRoot(text)) {
    return *prefixed;
  }
  return typeRoot(text);
}

}  // namespace bd::automation
