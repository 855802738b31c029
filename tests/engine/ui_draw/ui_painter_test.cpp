/*
 * Checks the triangles the interface would be drawn with, by reading vertices instead of a
 * rendered picture. A scene is filled with canvases and widgets, the draw order is worked out from
 * it, and a widget painter turns widgets into quads of six vertices each. The tests then look at
 * position, colour, fill and the source value, which tells letters, atlas sprites and greyed
 * sprites apart. Most paint without a font, so that text adds nothing to the counts; those about
 * labels load one and are skipped where it is missing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include <glm/common.hpp>

#include "../../support/interface_font.h"
#include "../core/engine_fixture.h"
#include "engine/math/euler.h"
#include "engine/render/font_finder.h"
#include "engine/render/font_layout.h"
#include "engine/render/font_set.h"
#include "engine/render/sprite_recipes.h"
#include "engine/render/ui_draw_order.h"
#include "engine/render/ui_widget_painter.h"

namespace bd::render {
namespace {

// What the interface would draw of a scene, without a graphics context (and without a font).
class UiPainting : public core_test::EngineTest {
 protected:
  // Starts with an empty scene; each test adds the objects it needs.
  void SetUp() override {
    startWith([](Scene&) {});
  }
  // Without a parent the canvas stands at the top of the scene; with one it is nested, which the
  // draw order treats apart.
  GameObject& canvas(const std::string& name, int sortOrder, GameObject* parent = nullptr) {
    GameObject& object = scene().create(name, parent);
    object.add<ui::Canvas>().sortOrder = sortOrder;
    return object;
  }
  // Makes a child object with this one component and returns the component; its object is reached
  // through gameObject().
  template <class T>
  T& widget(const std::string& name, GameObject& parent) {
    return scene().create(name, &parent).add<T>();
  }
  // Paints these widgets alone and gives back the triangles.
  UiQuads paint(const std::vector<ui::Widget*>& widgets) {
    // A null font leaves out text. The screen is 1280 by 720, so its centre, used in expected
    // positions below, is (640, 360).
    UiQuads quads;
    UiWidgetPainter painter(atlas, nullptr, quads, 1280, 720);
    // Has to come before the drawing: an image may stand ahead of its button in the list, and by
    // the time the button is reached the image would already have been drawn once.
    painter.skipImagesOfButtons(widgets);
    for (const ui::Widget* w : widgets) {
      painter.draw(*w);
    }
    return quads;
  }
  static std::vector<std::string> names(const std::vector<ui::Widget*>& widgets) {
    std::vector<std::string> out;
    for (const ui::Widget* w : widgets) {
      out.push_back(w->gameObject().name());
    }
    return out;
  }

  // A nine-sliced frame and a picture stretched whole, besides the engine's own sprites.
  static SpriteRecipes testSprites() {
    SpriteRecipes recipes;
    // A distance of -1 everywhere puts each pixel inside the shape, so the canvas is filled to its
    // edges.
    const SpritePainter white = [](PixelCanvas& canvas) {
      fillShape(canvas, {}, [](Vec2) { return -1.0f; });
    };
    // The border of 22 makes this sprite nine-sliced, nine quads for an image. "picture" has no
    // border and gives one quad, which keeps the counts in the tests simple.
    recipes.add({"frame", 128, 64, 22.0f, white});
    recipes.add({"picture", 128, 128, 0.0f, white});
    return recipes;
  }

  // Must stay above the atlas: members are initialised in the order they are declared, and the
  // atlas is built from these recipes.
  SpriteRecipes recipes = testSprites();
  SpriteAtlas atlas = SpriteAtlas::build(recipes);
};

using Names = std::vector<std::string>;

TEST_F(UiPainting, CanvasesDrawBySortOrderAndOnlyWhenShown) {
  GameObject& hud = canvas("hud", 2);
  GameObject& menu = canvas("menu", -1);
  GameObject& hidden = canvas("hidden", 0);
  // Two ways to be hidden, a disabled component here and an inactive object below. Both lie
  // between menu and hud in sort order, so either one would upset the expected places if it were
  // let through.
  hidden.get<ui::Canvas>()->setEnabled(false);
  GameObject& inactive = canvas("inactive", 0);
  inactive.setActive(false);
  GameObject& tie = canvas("tie", 2);
  const std::vector<const ui::Canvas*> order = canvasesInDrawOrder(scene());
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(&order[0]->gameObject(), &menu);
  EXPECT_EQ(&order[1]->gameObject(), &hud);
  EXPECT_EQ(&order[2]->gameObject(), &tie) << "ties keep scene order";
}

TEST_F(UiPainting, WidgetsDrawDepthFirstSkippingHiddenOnesAndNestedCanvases) {
  GameObject& root = canvas("root", 0);
  // An image on the canvas's own object belongs to the canvas and is drawn before its children.
  root.add<ui::Image>();
  auto& panel = widget<ui::Image>("panel", root);
  widget<ui::TextLabel>("caption", panel.gameObject());
  widget<ui::Image>("off", root).setEnabled(false);
  // A nested canvas has a list of its own, so "inNested" must be missing from the root's list and
  // alone in this one.
  GameObject& nested = canvas("nested", 5, &root);
  widget<ui::Image>("inNested", nested);
  // Has no widget itself, yet its child must still be found; the walk may not stop at an object
  // without one.
  GameObject& group = scene().create("group", &root);
  widget<ui::Image>("inGroup", group);
  GameObject& asleep = scene().create("asleep", &root);
  // The image under it is enabled, but an inactive parent hides what is below it.
  asleep.setActive(false);
  widget<ui::Image>("inAsleep", asleep);
  widget<ui::Button>("last", root);

  EXPECT_EQ(names(widgetsInDrawOrder(*root.get<ui::Canvas>())),
            (Names{"root", "panel", "caption", "inGroup", "last"}));
  EXPECT_EQ(names(widgetsInDrawOrder(*nested.get<ui::Canvas>())), (Names{"inNested"}));
}

// Gives -1 in each channel when nothing was drawn, as front() on an empty vector is undefined.
glm::vec4 firstColour(const UiQuads& quads) {
  return quads.vertices().empty() ? glm::vec4(-1) : quads.vertices().front().colour;
}

// Extent of the drawn vertices along x, in screen pixels. The bounds start inverted so that the
// first vertex sets both.
float width(const UiQuads& quads) {
  float lo = 1e9f;
  float hi = -1e9f;
  for (const UiVertex& v : quads.vertices()) {
    lo = std::min(lo, v.position.x);
    hi = std::max(hi, v.position.x);
  }
  return hi - lo;
}

// A label holding a whole book costs no more to draw than the part of it a label lays out, and
// the painter names the label that was cut.
TEST_F(UiPainting, ALabelLaysOutNoMoreThanTheMostCharacters) {
  const bd::testing::InterfaceFont font = bd::testing::loadInterfaceFont();
  // A missing font skips the test, but one that is not reported missing and still gave no fonts
  // fails at the assertion below.
  if (!font.missing.empty()) {
    GTEST_SKIP() << font.missing;
  }
  ASSERT_NE(font.fonts, nullptr) << font.error;
  GameObject& root = canvas("root", 0);
  auto& label = widget<ui::TextLabel>("book", root);
  // A new painter for each text, so the label reported as cut belongs to this drawing and not to
  // an earlier one.
  const auto painted = [&](const std::string& text) {
    label.text = text;
    UiQuads quads;
    UiWidgetPainter painter(atlas, font.fonts.get(), quads, 1280, 720);
    painter.draw(label);
    return std::make_pair(quads.vertices().size(), painter.cutTextOf());
  };
  // Exactly at the limit: drawn in full and not reported, so the limit itself is still allowed.
  const auto [most, mostCut] = painted(std::string(kMostLaidOutCharacters, 'x'));
  EXPECT_GT(most, 0u);
  EXPECT_EQ(mostCut, nullptr);
  const auto [book, bookCut] = painted(std::string(200000, 'x'));
  // The same number of vertices as at the limit, although the text is far longer: the rest was
  // never laid out.
  EXPECT_EQ(book, most);
  EXPECT_EQ(bookCut, &label);
}

// A label with a backdrop draws a plate first, around its letters and inside its place; one
// without draws letters only.
TEST_F(UiPainting, ALabelsBackdropHugsItsLettersInsideItsPlace) {
  const bd::testing::InterfaceFont font = bd::testing::loadInterfaceFont();
  if (!font.missing.empty()) {
    GTEST_SKIP() << font.missing;
  }
  ASSERT_NE(font.fonts, nullptr) << font.error;
  GameObject& root = canvas("root", 0);
  auto& label = widget<ui::TextLabel>("hint", root);
  label.text = "Hi";
  // A place of 600 by 200 centred on the screen, so x runs from 340 to 940 and y from 260 to 460.
  // The bounds at the end of the test come from this.
  label.layout = {{0.0f, 0.0f}, {640.0f, 360.0f}, {600.0f, 200.0f}};
  label.fontSize = 40.0f;
  const auto painted = [&] {
    UiQuads quads;
    UiWidgetPainter painter(atlas, font.fonts.get(), quads, 1280, 720);
    painter.draw(label);
    return quads.vertices();
  };
  const std::vector<UiVertex> plain = painted();
  ASSERT_FALSE(plain.empty());
  // Letters carry source 1, which is how they are told from the plate below.
  EXPECT_TRUE(std::ranges::all_of(plain, [](const UiVertex& v) { return v.source == 1.0f; }));
  label.backdrop = {0.0f, 0.0f, 0.0f, 0.5f};
  const std::vector<UiVertex> backed = painted();
  ASSERT_GT(backed.size(), plain.size());
  // The text is the same in both drawings, so the vertices added by the backdrop are the plate's.
  // They come first, as the letters have to lie on top.
  const size_t plate = backed.size() - plain.size();
  Vec2 low(1e9f);
  Vec2 high(-1e9f);
  for (size_t i = 0; i < plate; ++i) {
    // From the atlas, or in the colour alone where the plate is all one colour.
    EXPECT_TRUE(backed[i].source == 0.0f || backed[i].source == 3.0f) << backed[i].source;
    EXPECT_FLOAT_EQ(backed[i].colour.a, 0.5f);
    low = glm::min(low, backed[i].position);
    high = glm::max(high, backed[i].position);
  }
  Vec2 lettersLow(1e9f);
  Vec2 lettersHigh(-1e9f);
  for (const UiVertex& v : plain) {
    lettersLow = glm::min(lettersLow, v.position);
    lettersHigh = glm::max(lettersHigh, v.position);
  }
  // The plate reaches past the letters on both sides, yet stays under half of the 600 the label
  // could use.
  EXPECT_LT(low.x, lettersLow.x);
  EXPECT_GT(high.x, lettersHigh.x);
  EXPECT_LT(high.x - low.x, 300.0f) << "much narrower than the label's place";
  // The label's place ends at 360 - 100 and 360 + 100; the hundredth allows for rounding.
  EXPECT_GE(low.y, 260.0f - 0.01f);
  EXPECT_LE(high.y, 460.0f + 0.01f);
}

// Asks for some vertices first, since all_of is true of an empty list and a button that drew
// nothing would pass as greyed.
bool allGreyed(const UiQuads& quads) {
  return !quads.vertices().empty() &&
         std::ranges::all_of(quads.vertices(), [](const UiVertex& v) { return v.source == 2.0f; });
}

// True of an empty list as well, so the button test below makes sure beforehand that something was
// drawn.
bool noneGreyed(const UiQuads& quads) {
  return std::ranges::none_of(quads.vertices(), [](const UiVertex& v) { return v.source == 2.0f; });
}

TEST_F(UiPainting, ButtonLooksPressedWhileHeldAndGreyedWhenNotUsable) {
  GameObject& root = canvas("root", 0);
  auto& b = widget<ui::Button>("b", root);
  const UiQuads idle = paint({&b});
  ASSERT_FALSE(idle.vertices().empty());
  EXPECT_TRUE(noneGreyed(idle));
  b.held = true;
  const UiQuads pressed = paint({&b});
  // Holding darkens and shrinks the button but leaves its alpha alone; the loss of alpha is kept
  // for a button that cannot be used.
  EXPECT_LT(firstColour(pressed).r, firstColour(idle).r);
  EXPECT_EQ(firstColour(pressed).a, firstColour(idle).a);
  EXPECT_LT(width(pressed), width(idle));
  EXPECT_TRUE(noneGreyed(pressed));
  // Unusable, held or not: in greys and see-through, at its full size.
  for (const bool held : {false, true}) {
    b.held = held;
    b.interactable = false;
    const UiQuads greyed = paint({&b});
    EXPECT_TRUE(allGreyed(greyed)) << "held " << held;
    EXPECT_LT(firstColour(greyed).a, firstColour(idle).a);
    EXPECT_FLOAT_EQ(width(greyed), width(idle));
  }
}

// A fill's cut is worked out only by the shader the quad is sent to: an image cut by a fill that
// went to the plain sprites' shader would show whole.
TEST_F(UiPainting, OnlyImagesCutByAFillGoToTheShaderThatCutsThem) {
  GameObject& root = canvas("root", 0);
  auto& picture = widget<ui::Image>("picture", root);
  picture.sprite = "picture";
  const struct {
    ui::FillMethod method;
    bool cut;
  } cases[] = {{ui::FillMethod::None, false},
               {ui::FillMethod::Horizontal, true},
               {ui::FillMethod::Radial, true}};
  for (const auto& c : cases) {
    picture.fillMethod = c.method;
    // Set for None as well, so the method alone decides which shader a quad goes to, not an amount
    // below 1.
    picture.fill = 0.4f;
    const UiQuads quads = paint({&picture});
    ASSERT_FALSE(quads.vertices().empty());
    // Six vertices make a quad, and its first one is asked for the source of the whole quad.
    for (size_t first = 0; first < quads.vertices().size(); first += 6) {
      EXPECT_EQ(sourceOfQuad(quads.vertices()[first]) == UiSource::FilledSprites, c.cut)
          << "fill method " << static_cast<int>(c.method);
    }
  }
}

// The day-one reward of a player who is offline: its picture and the coin on it are greyed, as
// a glance must tell it cannot be pressed; a usable button's coin is drawn as painted.
TEST_F(UiPainting, PicturesOnAnUnusableButtonAreGreyedWithIt) {
  GameObject& root = canvas("root", 0);
  GameObject& object = scene().create("reward", &root);
  // Image and button sit on one object and are tied by b.image. The coin is a child of that
  // object, while "elsewhere" hangs from the root and must keep its colours.
  auto& picture = object.add<ui::Image>();
  picture.sprite = "frame";
  auto& b = object.add<ui::Button>();
  b.image = &picture;
  auto& coin = widget<ui::Image>("coin", object);
  coin.sprite = "picture";
  auto& elsewhere = widget<ui::Image>("elsewhere", root);
  elsewhere.sprite = "picture";
  const std::vector<ui::Widget*> all{&picture, &b, &coin, &elsewhere};
  EXPECT_TRUE(noneGreyed(paint(all)));
  b.interactable = false;
  EXPECT_TRUE(allGreyed(paint({&picture, &b})));
  // Painted without the button in the list, so the grey has to come from the coin's place under
  // the button and not from the button having been drawn before it.
  EXPECT_TRUE(allGreyed(paint({&coin})));
  EXPECT_TRUE(noneGreyed(paint({&elsewhere})));
}

TEST_F(UiPainting, ACaptionOnAnUnusableButtonIsGrey) {
  const bd::testing::InterfaceFont font = bd::testing::loadInterfaceFont();
  if (!font.missing.empty()) {
    GTEST_SKIP() << font.missing;
  }
  ASSERT_NE(font.fonts, nullptr) << font.error;
  GameObject& root = canvas("root", 0);
  auto& b = widget<ui::Button>("reward", root);
  auto& caption = widget<ui::TextLabel>("Caption", b.gameObject());
  caption.text = "50";
  caption.colour = {1.0f, 0.9f, 0.2f, 1.0f};
  // Draws the caption alone; the button's state must reach it through the scene, as the button
  // itself is not passed to the painter.
  const auto captionColour = [&] {
    UiQuads quads;
    UiWidgetPainter painter(atlas, font.fonts.get(), quads, 1280, 720);
    painter.draw(caption);
    return firstColour(quads);
  };
  // Compared exactly: on a usable button the caption's colour goes through unchanged.
  EXPECT_EQ(captionColour(), glm::vec4(1.0f, 0.9f, 0.2f, 1.0f));
  b.interactable = false;
  const glm::vec4 grey = captionColour();
  EXPECT_FLOAT_EQ(grey.r, grey.g) << "no colour of its own";
  EXPECT_FLOAT_EQ(grey.g, grey.b);
  EXPECT_LT(grey.a, 1.0f);
}

// A panel that dims what lies behind lays a see-through shade over the whole screen first.
TEST_F(UiPainting, APanelThatDimsDrawsAShadeOverTheWholeScreenUnderItself) {
  GameObject& root = canvas("root", 0);
  auto& panel = widget<ui::Image>("panel", root);
  panel.sprite = "picture";
  panel.layout = {{0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 300.0f}, false};
  // The reference: without dimming, the panel is one quad.
  EXPECT_EQ(paint({&panel}).vertices().size(), 6u);
  panel.dimsBehind = true;
  const UiQuads quads = paint({&panel});
  // More than two quads: the shade, the panel drawn beneath, and the panel itself on top.
  ASSERT_GT(quads.vertices().size(), 12u);
  const std::vector<UiVertex>& v = quads.vertices();
  // Leaves out the last quad, the panel itself. The panel is 400 wide and centred, from 440 to
  // 840, so reaching 0 and 1280 must be the work of the shade.
  const auto [lowX, highX] =
      std::ranges::minmax(v | std::views::take(v.size() - 6) |
                          std::views::transform([](const UiVertex& c) { return c.position.x; }));
  EXPECT_LE(lowX, 0.0f);
  EXPECT_GE(highX, 1280.0f);
  EXPECT_EQ(v.front().colour.r, 0.0f);
  EXPECT_GT(v.front().colour.a, 0.3f);
  EXPECT_LT(v.front().colour.a, 1.0f) << "what lies behind still shows";
  EXPECT_EQ(v.back().colour, glm::vec4(1.0f)) << "the panel itself, drawn last";
  // Seven from the end is the last vertex of the quad before the final one, which must be the
  // panel's white and not the shade's black.
  EXPECT_EQ(v[v.size() - 7].colour, glm::vec4(1.0f)) << "and under itself, so it hides the menu";
}

TEST_F(UiPainting, ButtonDrawsItsImageOnceInItsOwnStateAndTintedByIt) {
  GameObject& root = canvas("root", 0);
  GameObject& object = scene().create("play", &root);
  auto& picture = object.add<ui::Image>();
  picture.sprite = "frame";
  picture.colour = {0.5f, 1.0f, 1.0f, 1.0f};
  auto& b = object.add<ui::Button>();
  b.image = &picture;
  b.held = true;
  // Both are passed, as a scene's draw order would hold them. Nine quads and not eighteen show
  // that the image was left to its button.
  const UiQuads quads = paint({&picture, &b});
  EXPECT_EQ(quads.vertices().size(), 9u * 6u) << "one nine-sliced picture";
  // The held button's tint of 0.78 multiplies the image's colour: 0.5 * 0.78 = 0.39 in red, and 1
  // * 0.78 in green.
  EXPECT_FLOAT_EQ(firstColour(quads).r, 0.5f * 0.78f);
  EXPECT_FLOAT_EQ(firstColour(quads).g, 0.78f);
  // A disabled button no longer draws it, so the picture is drawn as it is.
  b.setEnabled(false);
  // The button is still held, yet red is back at 0.5: the darkening belongs to the button's
  // drawing and goes with it.
  const UiQuads alone = paint({&picture});
  EXPECT_EQ(alone.vertices().size(), 9u * 6u);
  EXPECT_FLOAT_EQ(firstColour(alone).r, 0.5f);
}

struct FillCase {
  ui::FillMethod method;
  float amount;
  // x tells the method, 0 for none, 1 for horizontal and 2 for radial; y is the part that is
  // shown.
  Vec2 expected;
};

TEST_F(UiPainting, ImageFillReachesTheShader) {
  GameObject& root = canvas("root", 0);
  auto& bar = widget<ui::Image>("bar", root);
  bar.sprite = "picture";  // stretched whole: one quad
  // The amount is held between 0 and 1, so 7 becomes 1 and -1 becomes 0. Without a method the 0.3
  // is ignored and the image counts as full.
  const FillCase cases[] = {
      {ui::FillMethod::None, 0.3f, {0, 1}},        {ui::FillMethod::Horizontal, 0.25f, {1, 0.25f}},
      {ui::FillMethod::Radial, 0.75f, {2, 0.75f}}, {ui::FillMethod::Horizontal, 7.0f, {1, 1}},
      {ui::FillMethod::Radial, -1.0f, {2, 0}},
  };
  for (const FillCase& c : cases) {
    bar.fillMethod = c.method;
    bar.fill = c.amount;
    const UiQuads quads = paint({&bar});
    ASSERT_EQ(quads.vertices().size(), 6u);
    EXPECT_EQ(quads.vertices()[0].fill, c.expected);
    // Local coordinates span the whole image, so the cut is measured across all of it.
    EXPECT_EQ(quads.vertices()[0].local, Vec2(0, 0));
    // Vertices 0 and 2 are opposite corners of the quad, so these two checks cover both axes.
    EXPECT_EQ(quads.vertices()[2].local, Vec2(1, 1));
  }
}

// A dial's needle is an image turned about the screen's axis: it is drawn turned, clockwise for a
// positive angle, about its centre.
TEST_F(UiPainting, AnImageTurnedAboutTheScreensAxisIsDrawnTurned) {
  GameObject& root = canvas("root", 0);
  auto& needle = widget<ui::Image>("needle", root);
  needle.sprite = "picture";
  needle.layout = {{0.5f, 0.5f}, {0.0f, 0.0f}, {20.0f, 100.0f}};
  // A quarter turn swaps the needle's 20 and 100 in the bounds. Both directions give the same
  // bounds, so the tip is needed to tell clockwise from the other way.
  const struct {
    float degrees;
    Vec2 size;     // of the drawn quad's bounds
    Vec2 tipSide;  // where the picture's top middle went, from the centre
  } cases[] = {
      {0.0f, {20.0f, 100.0f}, {0.0f, 1.0f}},
      {90.0f, {100.0f, 20.0f}, {1.0f, 0.0f}},
      {-90.0f, {100.0f, 20.0f}, {-1.0f, 0.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.degrees);
    needle.gameObject().setLocalRotation(math::fromEuler({0.0f, 0.0f, c.degrees}));
    const UiQuads quads = paint({&needle});
    ASSERT_EQ(quads.vertices().size(), 6u);
    Vec2 low(1e9f);
    Vec2 high(-1e9f);
    // The picture's top edge, local y 1: its corners appear in both triangles.
    Vec2 topLow(1e9f);
    Vec2 topHigh(-1e9f);
    for (const UiVertex& v : quads.vertices()) {
      low = glm::min(low, v.position);
      high = glm::max(high, v.position);
      // Picks the top edge by its local coordinate, which stays with the picture's corner however
      // the quad is turned. An exact comparison will do, as the value is a corner's and not a
      // computed one.
      if (v.local.y == 1.0f) {
        topLow = glm::min(topLow, v.position);
        topHigh = glm::max(topHigh, v.position);
      }
    }
    EXPECT_NEAR(high.x - low.x, c.size.x, 0.01f);
    EXPECT_NEAR(high.y - low.y, c.size.y, 0.01f);
    // The middle of the top edge, measured from the screen's centre. Half the needle's length is
    // 50, so at 90 degrees the tip should be at (690, 360).
    const Vec2 tip = (topLow + topHigh) * 0.5f - Vec2(640.0f, 360.0f);
    EXPECT_NEAR(tip.x, c.tipSide.x * 50.0f, 0.01f);
    EXPECT_NEAR(tip.y, c.tipSide.y * 50.0f, 0.01f);
  }
}

TEST_F(UiPainting, NineSliceKeepsCornersAtTheirPixelSize) {
  GameObject& root = canvas("root", 0);
  auto& panel = widget<ui::Image>("panel", root);
  panel.sprite = "frame";
  // Far larger than the sprite's 128 by 64, and stretched by different amounts along x and y, so a
  // corner that was scaled with the image would be noticed.
  panel.layout.size = {600, 400};
  const UiQuads quads = paint({&panel});
  ASSERT_EQ(quads.vertices().size(), 54u);
  // Read from the recipe, 22 here: the corner must measure 22 by 22 on the screen.
  const float border = recipes.recipeOf("frame").border;
  // The first quad is the bottom left corner.
  EXPECT_FLOAT_EQ(quads.vertices()[2].position.x - quads.vertices()[0].position.x, border);
  EXPECT_FLOAT_EQ(quads.vertices()[2].position.y - quads.vertices()[0].position.y, border);
}

TEST_F(UiPainting, OpenDropdownListShowsARowPerOption) {
  GameObject& root = canvas("root", 0);
  auto& d = widget<ui::Dropdown>("d", root);
  d.options = {"en", "tr", "az"};
  // Draws the open list alone, not the closed dropdown, so that the count holds nothing but the
  // rows.
  const auto listed = [&] {
    UiQuads quads;
    UiWidgetPainter painter(atlas, nullptr, quads, 1280, 720);
    painter.drawOpenList(d);
    return quads.vertices().size();
  };
  const size_t three = listed();
  d.options = {"en"};
  const size_t one = listed();
  EXPECT_GT(one, 0u);
  // An exact multiple: anything drawn once for the whole list, such as a frame, would break it.
  EXPECT_EQ(three, 3u * one) << "a row each; no text without a font";
}

}  // namespace
}  // namespace bd::render
