#include "game/hud/message_area.h"

#include <algorithm>
#include <cmath>

#include "engine/core/type_builder.h"
#include "engine/runtime/engine.h"

namespace bd::game {

void MessageArea::describe(TypeBuilder<MessageArea>& type) {
  type.field("messages", &MessageArea::messages)
      .field("lifetimes", &MessageArea::lifetimes)
      .field("heldByRule", &MessageArea::heldByRule)
      .field("follows", &MessageArea::follows)
      .field("modeWatch", &MessageArea::modeWatch)
      .field("backdrop", &MessageArea::backdrop)
      .field("mostLines", &MessageArea::mostLines)
      .field("lineHeight", &MessageArea::lineHeight)
      .field("sideClearance", &MessageArea::sideClearance)
      .field("narrowest", &MessageArea::narrowest)
      .field("widest", &MessageArea::widest)
      .field("fontSize", &MessageArea::fontSize)
      .field("top", &MessageArea::top)
      .field("topInPlane", &MessageArea::topInPlane)
      .field("bottom", &MessageArea::bottom)
      .field("bottomInPlane", &MessageArea::bottomInPlane)
      .field("plateMargin", &MessageArea::plateMargin)
      .computed("onScreen", FieldKind::Plain, [](MessageArea& c) { return c.onScreen(); });
}

namespace {

// A letter's width as a share of the font size, a little over what the interface's font averages
// in the shipped languages, so that a message given the rows its letters need is not wrapped onto
// one more.
constexpr float kLetterWidth = 0.5f;

template <class T>
T entry(const std::vector<T>& list, size_t i, T otherwise) {
  return i < list.size() ? list[i] : otherwise;
}

}  // namespace

void MessageArea::onStart() {
  std::vector<MessageRule> rules;
  for (size_t i = 0; i < messages.size(); ++i) {
    rules.push_back(
        {entry(lifetimes, i, 0.0f), entry(heldByRule, i, false), entry(follows, i, int32_t{-1})});
  }
  board_.emplace(std::move(rules), static_cast<size_t>(std::max(mostLines, int32_t{1})));
}

void MessageArea::onLateFrame() {
  if (!board_) {
    return;
  }
  std::vector<MessageBoard::Seen> seen;
  for (const Ref<ui::TextLabel>& label : messages) {
    // A label waiting for its translation says nothing yet.
    const bool shown = label && label->gameObject().activeInHierarchy() && !label->text.empty();
    seen.push_back({shown, shown ? std::string_view(label->text) : std::string_view()});
  }
  board_->update(seen, engine().clock().unscaledDelta, modeChanged());
  keepOutOfSight();
  layOut();
}

bool MessageArea::modeChanged() {
  const PlayerMode now = modeWatch ? modeWatch->mode() : PlayerMode{};
  const bool changed = lastMode_.has_value() && *lastMode_ != now;
  lastMode_ = now;
  return changed;
}

// A label its rule shows once is hidden as the rule would hide it, so that the rule's next
// showing is a new message. One the rule shows again and again stays shown by the rule and is
// only not drawn, until the rule lets it go.
void MessageArea::keepOutOfSight() {
  for (size_t i = 0; i < messages.size(); ++i) {
    ui::TextLabel* label = messages[i].get();
    if (label == nullptr) {
      continue;
    }
    if (!board_->keptOut(i)) {
      label->setEnabled(true);
    } else if (board_->rule(i).heldByRule) {
      label->setEnabled(false);
    } else {
      label->gameObject().setActive(false);
    }
  }
}

// As wide as the screen leaves between its top corners' widgets, its plate's margin kept, within
// bounds; a message longer than a row takes as many rows as its letters need.
float MessageArea::columnWidth() const {
  const float unit = ui::pixelsPerUnit(engine().screenHeight(), engine().uiScale());
  const float screenWide = static_cast<float>(engine().screenWidth()) / unit;
  return std::clamp(screenWide - 2.0f * sideClearance - plateMargin, narrowest, widest);
}

int MessageArea::rowsFor(const std::string& text, float columnWide) const {
  const auto letters = static_cast<float>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  const float perRow = std::max(1.0f, std::floor(columnWide / (kLetterWidth * fontSize)));
  return std::max(1, static_cast<int>(std::ceil(letters / perRow)));
}

void MessageArea::layOut() {
  const bool flying = modeWatch && modeWatch->mode().seat == Seat::Plane;
  const float columnWide = columnWidth();
  const float lowest = flying ? bottomInPlane : bottom;
  float y = flying ? topInPlane : top;
  const float first = y;
  drawn_.clear();
  for (size_t i : board_->lines()) {
    ui::TextLabel& label = *messages[i];
    const float height = lineHeight * static_cast<float>(rowsFor(label.text, columnWide));
    if (!drawn_.empty() && y - height < lowest) {
      label.setEnabled(false);
      board_->wait(i);
      continue;
    }
    label.layout = {{0.5f, 1.0f}, {0.0f, y - height * 0.5f}, {columnWide, height}};
    label.fontSize = fontSize;
    drawn_.push_back(i);
    y -= height;
  }
  if (!backdrop) {
    return;
  }
  const float height = first - y;
  backdrop->layout = {
      {0.5f, 1.0f}, {0.0f, first - height * 0.5f}, {columnWide + plateMargin, height}};
  backdrop->setEnabled(!drawn_.empty());
}

std::string MessageArea::onScreen() const {
  std::string text;
  if (!board_) {
    return text;
  }
  for (size_t i : drawn_) {
    const ui::TextLabel* label = messages[i].get();
    if (label == nullptr) {
      continue;
    }
    text += (text.empty() ? "" : " | ") + label->text;
  }
  return text;
}

}  // namespace bd::game
