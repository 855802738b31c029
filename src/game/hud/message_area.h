#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets.h"
#include "game/hud/message_board.h"
#include "game/hud/player_mode.h"
#include "game/hud/player_mode_watch.h"

namespace bd::game {

// The one place on screen where the game's hints, results and notices appear, one under the
// other in the order they came, on a plate of their own. The rules go on showing and hiding
// their labels as they always did; the area gives each message its time on screen, takes every
// one away when the player's mode changes, and lays the ones that are up in its column, which
// sits under the read-outs at the top of the screen (in the plane, above its score).
class MessageArea : public Component {
 public:
  static void describe(TypeBuilder<MessageArea>& type);

  // By message, in the same order: the label a rule shows, its seconds on screen (0: as long as
  // its rule keeps it, until the mode changes), whether its rule shows it again and again, and
  // the message it belongs to (-1: none).
  std::vector<Ref<ui::TextLabel>> messages;
  std::vector<float> lifetimes;
  std::vector<bool> heldByRule;
  std::vector<int32_t> follows;
  Ref<PlayerModeWatch> modeWatch;
  Ref<ui::Image> backdrop;  // behind the lines that are up; on this object, over its lines

  int32_t mostLines = 3;
  float lineHeight = 36.0f;  // a row, in units of a screen 720 tall as every layout
  // The column's width: what the screen leaves with `sideClearance` kept clear at each side of
  // the plate, within `narrowest` and `widest`.
  float sideClearance = 340.0f;
  float narrowest = 284.0f;
  float widest = 640.0f;
  float fontSize = 26.0f;
  float top = -130.0f;  // from the top of the screen to the first line
  float topInPlane = -74.0f;
  // How far down the lines may reach, from the top of the screen: a line that would reach
  // further waits, its time standing still, until the lines over it go. The first line is
  // always drawn.
  float bottom = -290.0f;
  float bottomInPlane = -146.0f;
  float plateMargin = 12.0f;

  // What the player reads there now, a line at a time, joined by " | "; lines that wait for
  // room are not read.
  std::string onScreen() const;

  void onStart() override;
  void onLateFrame() override;

 private:
  bool modeChanged();
  void keepOutOfSight();
  void layOut();
  float columnWidth() const;
  int rowsFor(const std::string& text, float columnWide) const;

  std::optional<MessageBoard> board_;
  std::optional<PlayerMode> lastMode_;
  std::vector<size_t> drawn_;
};

}  // namespace bd::game
