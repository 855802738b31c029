/*
 * Paints the interface pictures, from buttons and panels to the coin, padlock and steering wheel.
 * Each painter describes its shapes as distance functions, negative inside and positive outside,
 * and fills them one after another, so the order of the calls is the order of the layers from back
 * to front. Most measures are shares of the canvas, which lets a picture be made at different
 * sizes; margins and thin rims are fixed. The y axis points up, so a larger y is nearer the top.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/sprite_painters.h"

namespace bd::render::painters {

namespace {

constexpr Rgba kWhite{1, 1, 1, 1};

// Round pictures measure themselves by this, so they stay round and fit on a canvas that is not
// square.
float shorterSide(const PixelCanvas& canvas) {
  return std::min(canvas.size().x, canvas.size().y);
}

// A shape whose colour varies across it, such as a gradient.
template <class Distance, class ColourAt>
void fillShaded(PixelCanvas& canvas, Distance distance, ColourAt colourAt) {
  // The distance settles how much of the point is covered, and colourAt only its colour. colourAt
  // may be asked about points outside the shape, so it must give a colour there too.
  canvas.paint([&](Vec2 p, float& coverage) {
    coverage = coverageOf(distance(p));
    return colourAt(p);
  });
}

// A rounded plate with a vertical gradient and a darker rim, the look of buttons and panels.
void plate(PixelCanvas& canvas, float radius, Rgba top, Rgba bottom, Rgba rim, float rimWidth) {
  const Vec2 size = canvas.size();
  const Vec2 half = size * 0.5f - Vec2(1.0f);
  auto distance = [&](Vec2 p) { return roundedBoxDistance(p, size * 0.5f, half, radius); };
  fillShaded(canvas, distance, [&](Vec2 p) {
    // Points less than rimWidth inside the outline take the rim colour; deeper ones blend from
    // bottom to top by their height.
    return distance(p) > -rimWidth ? rim : mix(bottom, top, p.y / size.y);
  });
}

}  // namespace

void roundedFrame(PixelCanvas& canvas) {
  const Vec2 size = canvas.size();
  fillShape(canvas, kWhite, [&](Vec2 p) {
    return roundedBoxDistance(p, size * 0.5f, size * 0.5f - Vec2(1.0f), 12.0f);
  });
}

void button(PixelCanvas& canvas) {
  // The corner radius grows with the height up to a limit: 40 high gives 14, while 80 high would
  // give 28 and is held at 20.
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
        // The gloss spans 0.52 to 0.92 of the height, so its opacity climbs from 0.13 to 0.23.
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
        // Maps height to a blend from 0 at c.y - r to 1 at c.y + r. The inner face has radius 0.8
        // r, so it uses about 0.1 to 0.9 of that range.
        return mix({0.95f, 0.68f, 0.1f, 1}, {1.0f, 0.9f, 0.35f, 1}, (p.y - c.y) / r * 0.5f + 0.5f);
      });
  // The mark stamped on it: a raised bar with a notch.
  fillShape(canvas, {0.78f, 0.52f, 0.05f, 1}, [&](Vec2 p) {
    return roundedBoxDistance(p, c, {r * 0.14f, r * 0.45f}, r * 0.08f);
  });
  // A small glint at the upper left, painted last so that it lies over the face.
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
    // A distance of 1 counts as outside and cuts the ring off. The cut is 2 below the centre, so
    // that the body, painted next, overlaps it.
    return p.y >= shackleCentre.y - 2.0f ? ring : 1.0f;
  });
  // On a square canvas the body's top is at 0.32 + 0.26 = 0.58 of the height, just where the arch
  // has its centre. The two must move together or a gap opens.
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
    // The smaller of two distances joins both shapes: a round hole with a slot running down from
    // it.
    return std::min(circleDistance(p, bodyCentre + Vec2(0, m * 0.05f), m * 0.06f),
                    segmentDistance(p, bodyCentre, bodyCentre - Vec2(0, m * 0.12f), m * 0.025f));
  });
}

void joystickBase(PixelCanvas& canvas) {
  const Vec2 c = canvas.size() * 0.5f;
  const float r = shorterSide(canvas) * 0.5f - 2.0f;
  fillShape(canvas, {1, 1, 1, 0.22f}, [&](Vec2 p) { return circleDistance(p, c, r); });
  // The band runs from 0.925 r to 0.995 r, so it stays within the faint disc beneath.
  fillShape(canvas, {1, 1, 1, 0.7f},
            [&](Vec2 p) { return std::abs(circleDistance(p, c, r - r * 0.04f)) - r * 0.035f; });
}

void joystickKnob(PixelCanvas& canvas) {
  const Vec2 c = canvas.size() * 0.5f;
  const float r = shorterSide(canvas) * 0.5f - 2.0f;
  fillShaded(
      canvas, [&](Vec2 p) { return circleDistance(p, c, r); },
      [&](Vec2 p) {
        // Grows with the distance from a bright spot at the upper left, so 0 is the lightest. The
        // far edge is about 1.42 r away, which gives 0.89 and keeps the blend below 1.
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
    // Spokes go left, right and down, leaving the top open. They end at 0.8 r, beyond the tyre's
    // inner edge at 0.7 r, so no gap shows between them.
    const float spokes = std::min({segmentDistance(p, c, c + Vec2(-r * 0.8f, 0), r * 0.07f),
                                   segmentDistance(p, c, c + Vec2(r * 0.8f, 0), r * 0.07f),
                                   segmentDistance(p, c, c + Vec2(0, -r * 0.8f), r * 0.07f)});
    return std::min(spokes, circleDistance(p, c, r * 0.22f));
  });
  // A mark at the top shows how far it is turned.
  fillShape(canvas, {0.9f, 0.2f, 0.15f, 1}, [&](Vec2 p) {
    // Centred on the tyre's middle line with the same half width of 0.13 r, so it crosses the
    // rubber from edge to edge.
    return roundedBoxDistance(p, c + Vec2(0, r * 0.83f), {r * 0.05f, r * 0.13f}, r * 0.02f);
  });
}

void arrow(PixelCanvas& canvas, bool pointsLeft) {
  const Vec2 size = canvas.size();
  const Vec2 c = size * 0.5f;
  const float m = shorterSide(canvas);
  fillShape(canvas, {0.05f, 0.08f, 0.15f, 0.45f},
            [&](Vec2 p) { return roundedBoxDistance(p, c, size * 0.5f - Vec2(2.0f), m * 0.2f); });
  // The sign mirrors the triangle about the centre. With m = 100 the tip is 28 to one side and the
  // base 20 to the other.
  const float dir = pointsLeft ? -1.0f : 1.0f;
  const Vec2 tip = c + Vec2(dir * m * 0.28f, 0);
  const Vec2 top = c + Vec2(-dir * m * 0.2f, m * 0.3f);
  const Vec2 bottom = c + Vec2(-dir * m * 0.2f, -m * 0.3f);
  // Subtracting 2 pushes the outline out by that much all round.
  fillShape(canvas, kWhite, [&](Vec2 p) { return triangleDistance(p, tip, top, bottom) - 2.0f; });
}

void loadingBar(PixelCanvas& canvas) {
  const Vec2 size = canvas.size();
  plate(canvas, size.y * 0.5f, {0.45f, 0.92f, 0.4f, 1}, {0.12f, 0.62f, 0.18f, 1},
        {0.06f, 0.36f, 0.1f, 1}, 2.0f);
}

void caret(PixelCanvas& canvas) {
  const Vec2 s = canvas.size();
  fillShape(canvas, kWhite, [&](Vec2 p) {
    // The single corner is at the lower end, so the caret points down.
    return triangleDistance(p, {s.x * 0.5f, s.y * 0.25f}, {s.x * 0.15f, s.y * 0.72f},
                            {s.x * 0.85f, s.y * 0.72f});
  });
}

void disc(PixelCanvas& canvas) {
  const Vec2 c = canvas.size() * 0.5f;
  fillShape(canvas, kWhite,
            [&](Vec2 p) { return circleDistance(p, c, shorterSide(canvas) * 0.5f - 1.0f); });
}

}  // namespace bd::render::painters
