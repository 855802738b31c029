#pragma once

#include <set>
#include <string_view>

#include "engine/render/font_set.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/ui_quads.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/widgets.h"

namespace bd::render {

// Turns widgets into the triangles of a frame. Needs no graphics context, so the look of each
// widget can be checked on its own.
class UiWidgetPainter {
 public:
  // `fonts` may be null: then no text is drawn.
  UiWidgetPainter(const SpriteAtlas& sprites, FontSet* fonts, UiQuads& out, int screenWidth,
                  int screenHeight);

  // Images that a visible button draws in its own state are not drawn again on their own.
  void skipImagesOfButtons(const std::vector<ui::Widget*>& widgets);
  void draw(const ui::Widget& widget);
  // The list of an open dropdown, over everything else.
  void drawOpenList(const ui::Dropdown& dropdown);
  // Text that belongs to no widget, such as the frame-rate counter.
  void drawText(const std::string& text, const ui::Rect& box, float size,
                ui::TextAlign align = ui::TextAlign::Left, ui::Colour colour = {});
  // The first widget drawn whose text was longer than what is laid out, or null.
  const ui::Widget* cutTextOf() const { return cutTextOf_; }

 private:
  struct Look {
    ui::Colour tint;
    float shrink = 0.0f;
    Tone tone = Tone::AsPainted;
  };
  static Look unusableLook();
  void shadeScreen();
  ui::Rect rectOf(const ui::Widget& widget) const;
  void image(const ui::Image& image, Look look);
  void label(const ui::Label& label);
  void backdrop(const ui::Label& label, bool rich, float size);
  void text(std::string_view text, bool rich, const RunStyle& style, const ui::Rect& box,
            ui::TextAlign align, const ui::Widget* owner = nullptr);
  void button(const ui::Button& button);
  void slider(const ui::Slider& slider);
  void dropdown(const ui::Dropdown& dropdown);
  void joystick(const ui::Joystick& stick);
  void wheel(const ui::SteeringWheel& wheel);

  const SpriteAtlas& sprites_;
  FontSet* fonts_;
  UiQuads& out_;
  int width_;
  int height_;
  std::set<const ui::Image*> drawnByButtons_;
  const ui::Widget* cutTextOf_ = nullptr;
};

}  // namespace bd::render
