/*
 * Paints the menus' frames and icons. plate() is the shared base of the button, the panel and the
 * loading bar, which differ in radius, colours and rim, while the coin and the lock stack their
 * own shapes. Distances are negative inside a shape and y grows upwards, so gradients mix from a
 * bottom colour to a top one.
 */
#include <algorithm>
#include <cmath>

#include "scenes/art/painters.h"

namespace bd::scenes::art {

using namespace render;

namespace {

// A rounded plate with a vertical gradient and a darker rim, the look of buttons and panels.
void plate(PixelCanvas& canvas, float radius, Rgba top, Rgba bottom, Rgba rim, float rimWidth) {
  const Vec2 size = canvas.size();
  const Vec2 half = size * 0.5f - Vec2(1.0f);
  auto distance = [&](Vec2 p) { return roundedBoxDistance(p, size * 0.5f, half, radius); };
  fillShaded(canvas, distance, [&](Vec2 p) {
    // Picks the points less than rimWidth inside the edge for the rim; the rest is shaded by
    // height.
    return distance(p) > -rimWidth ? rim : mix(bottom, top, p.y / size.y);
  });
}

}  // namespace

void button(PixelCanvas& canvas) {
  // The cap holds the corners at 20 on taller buttons: at 64 high the 0.35 alone would give 22.4.
  plate(canvas, std::min(canvas.size().y * 0.35f, 20.0f), {0.38f, 0.64f, 0.98f, 1},
        {0.13f, 0.36f, 0.80f, 1}, {0.06f, 0.18f, 0.45f, 1}, 3.0f);
  // A soft gloss along the top half.
  const Vec2 size = canvas.size();
  fillShaded(
      canvas,
      [&](Vec2 p) {
        return roundedBoxDistance(p, {size.x * 0.5f, size.y * 0.72f},
                                  {size.x * 0.5f - 6.0f, size.y * 0.2f}, 10.0f);
      },
      [&](Vec2 p) {
        // The gloss spans 0.52 to 0.92 of the height, so its alpha rises from 0.13 to 0.23.
        return Rgba{1, 1, 1, 0.25f * (p.y / size.y)};
      });
}

void panel(PixelCanvas& canvas) {
  plate(canvas, 26.0f, {0.16f, 0.19f, 0.27f, 0.94f}, {0.09f, 0.10f, 0.15f, 0.94f},
        {0.55f, 0.65f, 0.85f, 0.95f}, 3.0f);
}

void coin(PixelCanvas& canvas) {
  const Vec2 c = canvas.size() * 0.5f;
  const float r = shorterSide(canvas) * 0.47f;
  fillShape(canvas, {0.72f, 0.48f, 0.06f, 1}, [&](Vec2 p) { return circleDistance(p, c, r); });
  fillShaded(
      canvas, [&](Vec2 p) { return circleDistance(p, c, r * 0.8f); },
      [&](Vec2 p) {
        // Maps height to 0 to 1 across the whole coin; the face reaches only 0.8 * r, so its mix
        // runs from 0.1 to 0.9.
        return mix({0.95f, 0.68f, 0.1f, 1}, {1.0f, 0.9f, 0.35f, 1}, (p.y - c.y) / r * 0.5f + 0.5f);
      });
  // The mark stamped on it: a raised bar with a notch.
  fillShape(canvas, {0.78f, 0.52f, 0.05f, 1}, [&](Vec2 p) {
    return roundedBoxDistance(p, c, {r * 0.14f, r * 0.45f}, r * 0.08f);
  });
  fillShape(canvas, {1.0f, 1.0f, 0.85f, 0.6f},
            [&](Vec2 p) { return circleDistance(p, c + Vec2(-r * 0.42f, r * 0.42f), r * 0.12f); });
}

void lock(PixelCanvas& canvas) {
  const Vec2 size = canvas.size();
  const float m = shorterSide(canvas);
  const Vec2 shackleCentre{size.x * 0.5f, size.y * 0.58f};
  fillShape(canvas, {0.75f, 0.78f, 0.82f, 1}, [&](Vec2 p) {
    // The arch only: the body covers everything of the ring below its centre.
    const float ring = std::abs(circleDistance(p, shackleCentre, m * 0.22f)) - m * 0.06f;
    // The 2 pixels kept below the centre run behind the body, whose top on a square canvas is at
    // the same 0.58 of the height, so no gap shows.
    return p.y >= shackleCentre.y - 2.0f ? ring : 1.0f;
  });
  const Vec2 bodyCentre{size.x * 0.5f, size.y * 0.32f};
  fillShaded(
      canvas,
      [&](Vec2 p) {
        return roundedBoxDistance(p, bodyCentre, {m * 0.34f, m * 0.26f}, m * 0.06f);
      },
      [&](Vec2 p) {
        return mix({0.75f, 0.5f, 0.08f, 1}, {0.98f, 0.78f, 0.2f, 1}, p.y / (size.y * 0.58f));
      });
  fillShape(canvas, {0.2f, 0.12f, 0.02f, 1}, [&](Vec2 p) {
    return std::min(circleDistance(p, bodyCentre + Vec2(0, m * 0.05f), m * 0.06f),
                    segmentDistance(p, bodyCentre, bodyCentre - Vec2(0, m * 0.12f), m * 0.025f));
  });
}

void loadingBar(PixelCanvas& canvas) {
  const Vec2 size = canvas.size();
  // Half the height as radius makes the ends fully round.
  plate(canvas, size.y * 0.5f, {0.45f, 0.92f, 0.4f, 1}, {0.12f, 0.62f, 0.18f, 1},
        {0.06f, 0.36f, 0.1f, 1}, 2.0f);
}

}  // namespace bd::scenes::art
