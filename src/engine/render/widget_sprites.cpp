/*
 * Draws the engine's widget pictures from formulas instead of image files. Each recipe pairs a
 * name and a pixel size with a function that fills a canvas from distances, negative inside a
 * shape and positive outside. Shapes go on in order, later ones over earlier ones, and most
 * measures are fractions of the canvas, so a picture keeps its look at another size. Larger y is
 * higher up.
 */
#include "engine/render/widget_sprites.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_recipes.h"

namespace bd::render {

namespace {

constexpr Rgba kWhite{1, 1, 1, 1};

// Plain white so that an image's colour tints it.
void roundedFrame(PixelCanvas& canvas) {
  const Vec2 size = canvas.size();
  fillShape(canvas, kWhite, [&](Vec2 p) {
    return roundedBoxDistance(p, size * 0.5f, size * 0.5f - Vec2(1.0f), 12.0f);
  });
}

// A faint disc with a stronger ring just inside its edge. At 256 pixels r is 126; the ring is
// centred on radius 120.96 with a half-width of 4.41, so it ends at 125.37 and stays on the disc.
void joystickBase(PixelCanvas& canvas) {
  const Vec2 c = canvas.size() * 0.5f;
  const float r = shorterSide(canvas) * 0.5f - 2.0f;
  fillShape(canvas, {1, 1, 1, 0.22f}, [&](Vec2 p) { return circleDistance(p, c, r); });
  fillShape(canvas, {1, 1, 1, 0.7f},
            [&](Vec2 p) { return std::abs(circleDistance(p, c, r - r * 0.04f)) - r * 0.035f; });
}

void joystickKnob(PixelCanvas& canvas) {
  const Vec2 c = canvas.size() * 0.5f;
  const float r = shorterSide(canvas) * 0.5f - 2.0f;
  fillShaded(
      canvas, [&](Vec2 p) { return circleDistance(p, c, r); },
      [&](Vec2 p) {
        // Distance from a highlight up and to the left of the centre: 0 there, about 0.89 at the
        // opposite rim, so the darker colour is never quite reached.
        const float lit = glm::length(p - (c + Vec2(-r * 0.3f, r * 0.3f))) / (r * 1.6f);
        return mix({1, 1, 1, 0.95f}, {0.72f, 0.76f, 0.84f, 0.95f}, lit);
      });
  fillShape(canvas, {0.25f, 0.28f, 0.35f, 0.8f},
            [&](Vec2 p) { return std::abs(circleDistance(p, c, r - 2.0f)) - 1.5f; });
}

void wheel(PixelCanvas& canvas) {
  const Vec2 c = canvas.size() * 0.5f;
  const float r = shorterSide(canvas) * 0.5f;
  const Rgba rubber{0.16f, 0.16f, 0.18f, 1};
  fillShape(canvas, rubber,
            [&](Vec2 p) { return std::abs(circleDistance(p, c, r * 0.83f)) - r * 0.13f; });
  fillShape(canvas, {0.35f, 0.36f, 0.4f, 1}, [&](Vec2 p) {
    // The smallest distance joins the three spokes and the hub into one shape. Spokes run to 0.8
    // r, past the rim's inner edge at 0.7 r, so no gap shows.
    const float spokes = std::min({segmentDistance(p, c, c + Vec2(-r * 0.8f, 0), r * 0.07f),
                                   segmentDistance(p, c, c + Vec2(r * 0.8f, 0), r * 0.07f),
                                   segmentDistance(p, c, c + Vec2(0, -r * 0.8f), r * 0.07f)});
    return std::min(spokes, circleDistance(p, c, r * 0.22f));
  });
  // A mark at the top shows how far it is turned.
  fillShape(canvas, {0.9f, 0.2f, 0.15f, 1}, [&](Vec2 p) {
    // Same middle radius and half-width as the rim, so the mark crosses it from edge to edge.
    return roundedBoxDistance(p, c + Vec2(0, r * 0.83f), {r * 0.05f, r * 0.13f}, r * 0.02f);
  });
}

void arrow(PixelCanvas& canvas, bool pointsLeft) {
  const Vec2 size = canvas.size();
  const Vec2 c = size * 0.5f;
  const float m = shorterSide(canvas);
  fillShape(canvas, {0.05f, 0.08f, 0.15f, 0.45f},
            [&](Vec2 p) { return roundedBoxDistance(p, c, size * 0.5f - Vec2(2.0f), m * 0.2f); });
  const float dir = pointsLeft ? -1.0f : 1.0f;
  const Vec2 tip = c + Vec2(dir * m * 0.28f, 0);
  const Vec2 top = c + Vec2(-dir * m * 0.2f, m * 0.3f);
  const Vec2 bottom = c + Vec2(-dir * m * 0.2f, -m * 0.3f);
  // Taking 2 off the distance grows the triangle by two pixels and rounds its corners.
  fillShape(canvas, kWhite, [&](Vec2 p) { return triangleDistance(p, tip, top, bottom) - 2.0f; });
}

void caret(PixelCanvas& canvas) {
  const Vec2 s = canvas.size();
  fillShape(canvas, kWhite, [&](Vec2 p) {
    // With y upwards the single corner is the lowest, so the caret points down.
    return triangleDistance(p, {s.x * 0.5f, s.y * 0.25f}, {s.x * 0.15f, s.y * 0.72f},
                            {s.x * 0.85f, s.y * 0.72f});
  });
}

void disc(PixelCanvas& canvas) {
  const Vec2 c = canvas.size() * 0.5f;
  fillShape(canvas, kWhite,
            [&](Vec2 p) { return circleDistance(p, c, shorterSide(canvas) * 0.5f - 1.0f); });
}

}  // namespace

void addWidgetSprites(SpriteRecipes& recipes) {
  // The default first: it stands in for every name not known.
  recipes.add({std::string(kDefaultSprite), 64, 64, 14.0f, roundedFrame});
  recipes.add({"joystick_base", 256, 256, 0.0f, joystickBase});
  recipes.add({"joystick_knob", 128, 128, 0.0f, joystickKnob});
  recipes.add({"wheel", 256, 256, 0.0f, wheel});
  recipes.add({"arrow_left", 128, 128, 0.0f, [](PixelCanvas& c) { arrow(c, true); }});
  recipes.add({"arrow_right", 128, 128, 0.0f, [](PixelCanvas& c) { arrow(c, false); }});
  recipes.add({"dropdown_caret", 32, 32, 0.0f, caret});
  recipes.add({"disc", 64, 64, 0.0f, disc});
}

}  // namespace bd::render
