/*
 * Reads marked-up text once from left to right and cuts it into runs of one style each. Each '<'
 * is tested for a well-formed tag. When one is found, the plain text before it is stored in the
 * style in force so far, and only then does the tag change the style stack. That order matters,
 * since a tag must not restyle the letters in front of it.
 */
#include "engine/render/ui_rich_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "engine/core/number_chars.h"

namespace bd::render {

namespace {

// Counted from '<' to '>', so a stray '<' far ahead of a '>' stays text.
constexpr size_t kLongestTag = 64;
constexpr float kSmallestSize = 1.0f;
constexpr float kLargestSize = 512.0f;

// The name and value are views into the text being parsed and are valid only as long as it is. The
// length counts both brackets, so adding it to the tag's start gives the first character after it.
struct Tag {
  std::string_view name;
  std::string_view value;
  bool closing = false;
  size_t length = 0;
};

// The cast is needed because isalpha is undefined for negative values, which the bytes of
// non-ASCII letters can be where char is signed.
bool isLetter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// A tag at `at`: '<', an optional '/', a name of letters, an optional "=value", then '>'.
std::optional<Tag> tagAt(std::string_view text, size_t at) {
  const size_t end = text.find('>', at);
  if (end == std::string_view::npos || end - at > kLongestTag) {
    return std::nullopt;
  }
  std::string_view inner = text.substr(at + 1, end - at - 1);
  // In "1 < 2 <b>" the first '<' reaches the '>' only across a second '<'. Refusing it here leaves
  // it as text and lets the scan find the real tag.
  if (inner.find('<') != std::string_view::npos) {
    return std::nullopt;
  }
  Tag tag;
  tag.length = end - at + 1;
  if (!inner.empty() && inner.front() == '/') {
    tag.closing = true;
    inner.remove_prefix(1);
  }
  // Without an '=' the search gives npos, which min turns into the full length, so the whole
  // inside is the name.
  const size_t nameEnd = std::min(inner.find('='), inner.size());
  tag.name = inner.substr(0, nameEnd);
  if (tag.name.empty() || !std::all_of(tag.name.begin(), tag.name.end(), isLetter)) {
    return std::nullopt;
  }
  if (nameEnd < inner.size()) {
    tag.value = inner.substr(nameEnd + 1);
  }
  return tag;
}

std::string_view unquoted(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

std::optional<ui::Colour> readColour(std::string_view value) {
  value = unquoted(value);
  if (value.empty() || value.front() != '#' || (value.size() != 7 && value.size() != 9)) {
    return std::nullopt;
  }
  // Six digits leave alpha at 1, eight set it too: "#ff8000" gives 1, 128/255, 0 and alpha 1.
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i + 1 < value.size(); i += 2) {
    unsigned byte = 0;
    const char* first = value.data() + 1 + i;
    auto [end, error] = std::from_chars(first, first + 2, byte, 16);
    // Both characters must be used up: for "1g" from_chars succeeds after one digit, and only the
    // end pointer shows it.
    if (error != std::errc() || end != first + 2) {
      return std::nullopt;
    }
    channels[i / 2] = static_cast<float>(byte) / 255.0f;
  }
  return ui::Colour{channels[0], channels[1], channels[2], channels[3]};
}

// "150%" with a current size of 24 gives 36; the result is held between the smallest and largest
// size.
std::optional<float> readSize(std::string_view value, float current) {
  value = unquoted(value);
  const bool percent = !value.empty() && value.back() == '%';
  if (percent) {
    value.remove_suffix(1);
  }
  float number = 0;
  auto [end, error] = floatFromChars(value.data(), value.data() + value.size(), number);
  // The negated comparison turns away NaN along with zero and negative numbers.
  if (value.empty() || error != std::errc() || end != value.data() + value.size() ||
      !(number > 0.0f)) {
    return std::nullopt;
  }
  return std::clamp(percent ? current * number / 100.0f : number, kSmallestSize, kLargestSize);
}

// The styles in force while the text is read: each opening tag stacks, its closing tag unstacks.
class StyleStack {
 public:
  explicit StyleStack(const RunStyle& base) : base_(base) {}

  // Bold, colour and size are tracked apart, so tags of different kinds may close in any order.
  RunStyle current() const {
    RunStyle style = base_;
    style.bold = base_.bold || bold_ > 0;
    if (!colours_.empty()) {
      style.colour = colours_.back();
    }
    if (!sizes_.empty()) {
      style.size = sizes_.back();
    }
    return style;
  }

  void apply(const Tag& tag) {
    const RunStyle now = current();
    if (tag.name == "b") {
      // Stopping at zero keeps a surplus </b> from cancelling a later <b>.
      bold_ = tag.closing ? std::max(bold_ - 1, 0) : bold_ + 1;
    } else if (tag.name == "color") {
      if (tag.closing) {
        popFrom(colours_);
      } else {
        // An unreadable value still pushes an entry, so that its closing tag removes that one and
        // not an outer colour.
        colours_.push_back(readColour(tag.value).value_or(now.colour));
      }
    } else if (tag.name == "size") {
      if (tag.closing) {
        popFrom(sizes_);
      } else {
        sizes_.push_back(readSize(tag.value, now.size).value_or(now.size));
      }
    }
  }

 private:
  template <class T>
  static void popFrom(std::vector<T>& stack) {
    if (!stack.empty()) {
      stack.pop_back();
    }
  }

  RunStyle base_;
  int bold_ = 0;
  std::vector<ui::Colour> colours_;
  std::vector<float> sizes_;
};

// Neighbours of equal style are joined, so "a<i>b", whose tag changes nothing, gives the single
// run "ab".
void append(std::vector<TextRun>& runs, std::string_view text, const RunStyle& style) {
  if (text.empty()) {
    return;
  }
  if (!runs.empty()) {
    if (runs.back().style == style) {
      runs.back().text += text;
      return;
    }
  }
  runs.push_back({std::string(text), style});
}

}  // namespace

std::vector<TextRun> parseRichText(std::string_view text, const RunStyle& base) {
  std::vector<TextRun> runs;
  StyleStack styles(base);
  size_t plainFrom = 0;
  size_t at = 0;
  while ((at = text.find('<', at)) != std::string_view::npos) {
    const std::optional<Tag> tag = tagAt(text, at);
    if (!tag.has_value()) {
      // The start of the plain stretch is not moved, so this '<' is stored with the text around
      // it.
      ++at;
      continue;
    }
    append(runs, text.substr(plainFrom, at - plainFrom), styles.current());
    styles.apply(*tag);
    at += tag->length;
    plainFrom = at;
  }
  append(runs, text.substr(plainFrom), styles.current());
  return runs;
}

}  // namespace bd::render
