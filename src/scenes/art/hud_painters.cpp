/*
 * Each painter composes its picture from signed distances, negative inside a shape and positive
 * outside, and y points up. Taking the min of distances joins shapes, max keeps their overlap, and
 * abs(distance) minus h leaves a band reaching h to either side of the outline. Later fills cover
 * earlier ones, so the order of the calls is the order of the layers. Sizes are mainly fractions
 * of the shorter side, which lets a picture scale with its canvas. The painters keep no state
 * between calls; the animated ones work from the frame number alone.
 */
#include <algorithm>
#include <cmath>

#include "scenes/art/painters.h"

// The pictures of the city's on-screen controls and pickups.
namespace bd::scenes::art {

using namespace render;

namespace {

constexpr Rgba kHudWhite{1, 1, 1, 1};
constexpr Rgba kShadow{0.05f, 0.07f, 0.12f, 0.55f};
constexpr float kHudPi = 3.14159265f;

// The dark round plate that every weapon picture sits on, so it reads over any scenery.
void roundPlate(PixelCanvas& canvas) {
  // On a 128 pixel canvas the plate's radius is 62 and the light ring covers 57 to 61, just inside
  // the plate's edge.
  const Vec2 c = canvas.size() * 0.5f;
  const float r = shorterSide(canvas) * 0.5f - 2.0f;
  fillShape(canvas, kShadow, [&](Vec2 p) { return circleDistance(p, c, r); });
  fillShape(canvas, {1, 1, 1, 0.8f},
            [&](Vec2 p) { return std::abs(circleDistance(p, c, r - 3.0f)) - 2.0f; });
}

}  // namespace

void weaponBomb(PixelCanvas& canvas) {
  roundPlate(canvas);
  const float m = shorterSide(canvas);
  // The body sits a little low and to the left, which leaves room on the plate for the fuse and
  // spark at the upper right.
  const Vec2 c = canvas.size() * 0.5f + Vec2(-m * 0.04f, -m * 0.05f);
  fillShape(canvas, {0.12f, 0.12f, 0.14f, 1},
            [&](Vec2 p) { return circleDistance(p, c, m * 0.24f); });
  fillShape(canvas, {0.7f, 0.7f, 0.75f, 0.7f},
            [&](Vec2 p) { return circleDistance(p, c + Vec2(-m * 0.08f, m * 0.08f), m * 0.05f); });
  // About 0.234m from the body's centre, just within its radius of 0.24m, so the fuse starts in
  // the body with no gap.
  const Vec2 neck = c + Vec2(m * 0.15f, m * 0.18f);
  fillShape(canvas, {0.55f, 0.45f, 0.3f, 1}, [&](Vec2 p) {
    return segmentDistance(p, neck, neck + Vec2(m * 0.1f, m * 0.1f), m * 0.025f);
  });
  fillShape(canvas, {1.0f, 0.7f, 0.1f, 1}, [&](Vec2 p) {
    return circleDistance(p, neck + Vec2(m * 0.12f, m * 0.12f), m * 0.05f);
  });
}

void weaponFist(PixelCanvas& canvas) {
  roundPlate(canvas);
  const float m = shorterSide(canvas);
  const Vec2 c = canvas.size() * 0.5f;
  const Rgba skin{0.93f, 0.76f, 0.6f, 1};
  fillShape(canvas, skin, [&](Vec2 p) {
    return roundedBoxDistance(p, c + Vec2(0, -m * 0.06f), {m * 0.2f, m * 0.15f}, m * 0.06f);
  });
  for (int finger = 0; finger < 4; ++finger) {
    // The centres lie at -0.15m, -0.05m, 0.05m and 0.15m. With a radius of 0.055m neighbours
    // overlap slightly, and each finger covers a sliver of the outline before it, so fill and
    // outline must stay in the same pass.
    const Vec2 at = c + Vec2((static_cast<float>(finger) - 1.5f) * m * 0.1f, m * 0.12f);
    fillShape(canvas, skin, [&](Vec2 p) { return circleDistance(p, at, m * 0.055f); });
    fillShape(canvas, {0.6f, 0.42f, 0.3f, 1},
              [&](Vec2 p) { return std::abs(circleDistance(p, at, m * 0.055f)) - 1.0f; });
  }
}

void weaponPistol(PixelCanvas& canvas) {
  roundPlate(canvas);
  const float m = shorterSide(canvas);
  const Vec2 c = canvas.size() * 0.5f;
  const Rgba steel{0.78f, 0.8f, 0.85f, 1};
  fillShape(canvas, steel, [&](Vec2 p) {
    return roundedBoxDistance(p, c + Vec2(m * 0.02f, m * 0.08f), {m * 0.27f, m * 0.07f}, m * 0.02f);
  });
  // The grip starts inside the barrel's box and has the same colour, so the two read as one piece.
  fillShape(canvas, steel, [&](Vec2 p) {
    return segmentDistance(p, c + Vec2(-m * 0.14f, m * 0.04f), c + Vec2(-m * 0.2f, -m * 0.22f),
                           m * 0.065f);
  });
  fillShape(canvas, {0.3f, 0.3f, 0.34f, 1}, [&](Vec2 p) {
    return std::abs(circleDistance(p, c + Vec2(-m * 0.02f, -m * 0.04f), m * 0.06f)) - m * 0.015f;
  });
}

void crosshair(PixelCanvas& canvas) {
  const Vec2 c = canvas.size() * 0.5f;
  const float m = shorterSide(canvas);
  const Rgba red{1.0f, 0.25f, 0.2f, 0.95f};
  fillShape(canvas, red,
            [&](Vec2 p) { return std::abs(circleDistance(p, c, m * 0.3f)) - m * 0.025f; });
  // One fill draws all four arms. They run from 0.12m to 0.46m, crossing the ring at 0.3m and
  // leaving a gap round the centre dot.
  fillShape(canvas, red, [&](Vec2 p) {
    const float arm = m * 0.46f;
    const float gap = m * 0.12f;
    return std::min({segmentDistance(p, c + Vec2(gap, 0), c + Vec2(arm, 0), m * 0.02f),
                     segmentDistance(p, c - Vec2(gap, 0), c - Vec2(arm, 0), m * 0.02f),
                     segmentDistance(p, c + Vec2(0, gap), c + Vec2(0, arm), m * 0.02f),
                     segmentDistance(p, c - Vec2(0, gap), c - Vec2(0, arm), m * 0.02f)});
  });
  fillShape(canvas, red, [&](Vec2 p) { return circleDistance(p, c, m * 0.03f); });
}

void lifeBar(PixelCanvas& canvas) {
  const Vec2 size = canvas.size();
  const Vec2 half = size * 0.5f - Vec2(1.0f);
  // Painted directly because the colour changes with height, from dark red at the bottom to light
  // red at the top, and fillShape is given a single colour.
  canvas.paint([&](Vec2 p, float& coverage) {
    coverage = coverageOf(roundedBoxDistance(p, size * 0.5f, half, size.y * 0.45f));
    return mix({0.75f, 0.08f, 0.08f, 1}, {1.0f, 0.4f, 0.35f, 1}, p.y / size.y);
  });
}

void heart(PixelCanvas& canvas) {
  const Vec2 c = canvas.size() * 0.5f;
  const float m = shorterSide(canvas);
  fillShape(canvas, {0.9f, 0.12f, 0.15f, 1}, [&](Vec2 p) {
    // The lobes' centres are 0.16m either side of the middle with a radius of 0.2m, so they meet
    // there; the triangle below overlaps both and forms the tip.
    const float lobes = std::min(circleDistance(p, c + Vec2(-m * 0.16f, m * 0.1f), m * 0.2f),
                                 circleDistance(p, c + Vec2(m * 0.16f, m * 0.1f), m * 0.2f));
    const float point = triangleDistance(p, c + Vec2(-m * 0.35f, m * 0.03f),
                                         c + Vec2(m * 0.35f, m * 0.03f), c + Vec2(0, -m * 0.38f));
    return std::min(lobes, point);
  });
}

void deathTint(PixelCanvas& canvas) {
  const Vec2 size = canvas.size();
  fillShape(canvas, {0.35f, 0.0f, 0.0f, 0.55f},
            [&](Vec2 p) { return roundedBoxDistance(p, size * 0.5f, size * 0.5f, 0.0f); });
}

void skull(PixelCanvas& canvas) {
  const Vec2 c = canvas.size() * 0.5f;
  const float m = shorterSide(canvas);
  const Rgba bone{0.95f, 0.93f, 0.88f, 1};
  // The jaw's top, at -0.1m, reaches above the cranium's lowest point, at -0.19m, which joins
  // them. The eyes and nose are not cut out but painted over the bone, so they must come after it.
  fillShape(canvas, bone, [&](Vec2 p) {
    return std::min(
        circleDistance(p, c + Vec2(0, m * 0.06f), m * 0.25f),
        roundedBoxDistance(p, c + Vec2(0, -m * 0.2f), {m * 0.14f, m * 0.1f}, m * 0.03f));
  });
  const Rgba hollow{0.15f, 0.02f, 0.02f, 1};
  for (float side : {-1.0f, 1.0f}) {
    fillShape(canvas, hollow, [&](Vec2 p) {
      return circleDistance(p, c + Vec2(side * m * 0.1f, m * 0.05f), m * 0.065f);
    });
  }
  fillShape(canvas, hollow, [&](Vec2 p) {
    return triangleDistance(p, c + Vec2(0, -m * 0.04f), c + Vec2(-m * 0.03f, -m * 0.1f),
                            c + Vec2(m * 0.03f, -m * 0.1f));
  });
}

void keyIcon(PixelCanvas& canvas) {
  const Vec2 c = canvas.size() * 0.5f;
  const float m = shorterSide(canvas);
  const Rgba gold{1.0f, 0.8f, 0.2f, 1};
  // The ring's band runs from 0.09m to 0.19m and the shaft starts at 0.18m, inside it, so changing
  // one radius means checking the other.
  const Vec2 ring = c + Vec2(-m * 0.2f, 0);
  fillShape(canvas, gold,
            [&](Vec2 p) { return std::abs(circleDistance(p, ring, m * 0.14f)) - m * 0.05f; });
  fillShape(canvas, gold, [&](Vec2 p) {
    return std::min(
        {segmentDistance(p, ring + Vec2(m * 0.18f, 0), c + Vec2(m * 0.4f, 0), m * 0.045f),
         segmentDistance(p, c + Vec2(m * 0.28f, 0), c + Vec2(m * 0.28f, -m * 0.14f), m * 0.04f),
         segmentDistance(p, c + Vec2(m * 0.38f, 0), c + Vec2(m * 0.38f, -m * 0.1f), m * 0.04f)});
  });
}

void meal(PixelCanvas& canvas) {
  roundPlate(canvas);
  const Vec2 c = canvas.size() * 0.5f;
  const float m = shorterSide(canvas);
  // A burger: two buns with the filling between.
  fillShape(canvas, {0.85f, 0.55f, 0.2f, 1}, [&](Vec2 p) {
    const float top = circleDistance(p, c + Vec2(0, -m * 0.02f), m * 0.24f);
    return std::max(top, c.y + m * 0.04f - p.y);
  });
  fillShape(canvas, {0.3f, 0.7f, 0.2f, 1}, [&](Vec2 p) {
    return roundedBoxDistance(p, c + Vec2(0, -m * 0.0f), {m * 0.26f, m * 0.03f}, m * 0.02f);
  });
  // The patty and the lower bun each overlap the layer above by 0.005m and are painted after it,
  // so no plate shows between them.
  fillShape(canvas, {0.45f, 0.22f, 0.1f, 1}, [&](Vec2 p) {
    return roundedBoxDistance(p, c + Vec2(0, -m * 0.07f), {m * 0.25f, m * 0.045f}, m * 0.02f);
  });
  fillShape(canvas, {0.85f, 0.55f, 0.2f, 1}, [&](Vec2 p) {
    return roundedBoxDistance(p, c + Vec2(0, -m * 0.16f), {m * 0.24f, m * 0.05f}, m * 0.04f);
  });
}

void shootButton(PixelCanvas& canvas) {
  const Vec2 c = canvas.size() * 0.5f;
  // Here the ring and dot are fractions of the disc's radius, not of the canvas side: at a radius
  // of 62 the ring covers about 30 to 38.
  const float r = shorterSide(canvas) * 0.5f - 2.0f;
  fillShape(canvas, {0.85f, 0.15f, 0.12f, 0.85f}, [&](Vec2 p) { return circleDistance(p, c, r); });
  fillShape(canvas, kHudWhite,
            [&](Vec2 p) { return std::abs(circleDistance(p, c, r * 0.55f)) - r * 0.06f; });
  fillShape(canvas, kHudWhite, [&](Vec2 p) { return circleDistance(p, c, r * 0.12f); });
}

void mapFrame(PixelCanvas& canvas) {
  const Vec2 size = canvas.size();
  // The outline lies 1 to 7 pixels in from the edge, and the inside is left unpainted apart from
  // the arrow.
  fillShape(canvas, {0.9f, 0.92f, 1.0f, 0.9f}, [&](Vec2 p) {
    return std::abs(roundedBoxDistance(p, size * 0.5f, size * 0.5f - Vec2(4.0f), 10.0f)) - 3.0f;
  });
  // The player's arrow in the middle: the map turns with the player, so it always points up.
  const Vec2 c = size * 0.5f;
  const float m = shorterSide(canvas);
  fillShape(canvas, {1.0f, 0.85f, 0.1f, 1}, [&](Vec2 p) {
    return triangleDistance(p, c + Vec2(0, m * 0.06f), c + Vec2(-m * 0.04f, -m * 0.04f),
                            c + Vec2(m * 0.04f, -m * 0.04f));
  });
}

// A bright ring round a dot: where the car is, over any scenery.
void waypoint(PixelCanvas& canvas) {
  const float m = shorterSide(canvas);
  const Vec2 c = canvas.size() * 0.5f;
  fillShape(canvas, kShadow, [&](Vec2 p) { return circleDistance(p, c, m * 0.48f); });
  // The ring covers 0.30m to 0.42m, which leaves a dark margin out to the plate's edge at 0.48m.
  fillShape(canvas, {1.0f, 0.8f, 0.15f, 1},
            [&](Vec2 p) { return std::abs(circleDistance(p, c, m * 0.36f)) - m * 0.06f; });
  fillShape(canvas, kHudWhite, [&](Vec2 p) { return circleDistance(p, c, m * 0.14f); });
}

void coinSpin(PixelCanvas& canvas, int frame, int frames) {
  // A coin turning about its upright axis: its width follows the cosine of the turn.
  const float turn = 2.0f * kHudPi * static_cast<float>(frame) / static_cast<float>(frames);
  // The floor keeps the division below away from zero when the coin is edge on. With 18 frames the
  // turn goes in steps of 20 degrees: frame 4, at 80 degrees, is about 0.17 wide, and frame 9 is
  // full width again.
  const float width = std::max(0.08f, std::abs(std::cos(turn)));
  const Vec2 c = canvas.size() * 0.5f;
  const float r = shorterSide(canvas) * 0.46f;
  canvas.paint([&](Vec2 p, float& coverage) {
    // Stretches the point sideways so it can be tested against a round coin: at width 0.5, a pixel
    // 10 from the middle is tested at 20. The rim is tested the same way and so narrows with the
    // coin.
    const Vec2 q{c.x + (p.x - c.x) / width, p.y};
    // Multiplying by the width undoes the sideways stretch in the distance, so the coin's left and
    // right edges are softened in canvas pixels.
    coverage = coverageOf(circleDistance(q, c, r) * width);
    const bool rim = circleDistance(q, c, r * 0.8f) > 0.0f;
    return rim ? Rgba{0.75f, 0.5f, 0.06f, 1} : Rgba{1.0f, 0.82f, 0.25f, 1};
  });
}

void tapHint(PixelCanvas& canvas, int frame, int frames) {
  // A ring that widens and fades, the usual "tap here" pulse.
  const float t = static_cast<float>(frame) / static_cast<float>(frames - 1);
  const Vec2 c = canvas.size() * 0.5f;
  const float m = shorterSide(canvas);
  // The last frame reaches t = 1, so there must be at least two frames. Of 11, frame 5 gives t =
  // 0.5: a radius of 0.27m and an opacity of 0.6. At the end the ring's outer edge is at 0.45m,
  // still on the canvas.
  fillShape(canvas, {1, 1, 1, 1.0f - 0.8f * t}, [&](Vec2 p) {
    return std::abs(circleDistance(p, c, m * (0.12f + 0.3f * t))) - m * 0.03f;
  });
  fillShape(canvas, {1, 1, 1, 0.9f}, [&](Vec2 p) { return circleDistance(p, c, m * 0.08f); });
}

}  // namespace bd::scenes::art
