/*
 * Paints the driving controls from code: each painter layers filled shapes on a canvas, and later
 * fills cover earlier ones. A shape is a function from a point to a signed distance, negative
 * inside, so abs(d) - w turns an outline into a band 2w wide. Y grows upwards, and most sizes are
 * fractions of the shorter side, so a picture keeps its proportions at other resolutions. The
 * round buttons start from roundPlate, while the two pedals and the two direction arrows each
 * share a helper.
 */
#include <algorithm>
#include <cmath>

#include "scenes/art/painters.h"

// The pictures of the driving controls: pedals, the steering controls, the speedometer dial
// and the car's buttons.
namespace bd::scenes::art {

using namespace render;

namespace {

constexpr Rgba kWhite{1, 1, 1, 1};
constexpr Rgba kPlate{0.05f, 0.07f, 0.12f, 0.6f};
constexpr float kPi = 3.14159265f;

// The dark round plate of the car's buttons, so each reads over any scenery.
void roundPlate(PixelCanvas& canvas, Rgba rim) {
  const Vec2 c = canvas.size() * 0.5f;
  const float r = shorterSide(canvas) * 0.5f - 2.0f;
  fillShape(canvas, kPlate, [&](Vec2 p) { return circleDistance(p, c, r); });
  // The rim is a band 5 pixels wide centred 3 inside the plate's edge: on a 128-pixel canvas r is
  // 62, so it runs from 56.5 to 61.5 and stays on the plate.
  fillShape(canvas, rim, [&](Vec2 p) { return std::abs(circleDistance(p, c, r - 3.0f)) - 2.5f; });
}

// A tall pedal plate with grooves across it.
void pedal(PixelCanvas& canvas, Rgba face) {
  const Vec2 size = canvas.size();
  const Vec2 c = size * 0.5f;
  fillShape(canvas, kPlate,
            [&](Vec2 p) { return roundedBoxDistance(p, c, size * 0.5f - Vec2(2.0f), 14.0f); });
  fillShape(canvas, face,
            [&](Vec2 p) { return roundedBoxDistance(p, c, size * 0.5f - Vec2(10.0f), 10.0f); });
  for (int groove = 0; groove < 5; ++groove) {
    // Grooves sit at 0.22, 0.36, 0.50, 0.64 and 0.78 of the height, symmetric about the middle;
    // another count needs a new start or step.
    const float y = size.y * (0.22f + 0.14f * static_cast<float>(groove));
    fillShape(canvas, {0.1f, 0.1f, 0.12f, 0.8f}, [&](Vec2 p) {
      return segmentDistance(p, {size.x * 0.25f, y}, {size.x * 0.75f, y}, 3.0f);
    });
  }
}

// Draws an arrow, not a letter, on a green or orange plate; both directions share one shape
// mirrored by the sign s.
void letter(PixelCanvas& canvas, bool forward) {
  roundPlate(canvas, forward ? Rgba{0.3f, 0.9f, 0.4f, 1} : Rgba{1.0f, 0.55f, 0.2f, 1});
  const float m = shorterSide(canvas);
  const Vec2 c = canvas.size() * 0.5f;
  // An arrow up for forward, down for reverse.
  const float s = forward ? 1.0f : -1.0f;
  fillShape(canvas, kWhite, [&](Vec2 p) {
    return triangleDistance(p, c + Vec2(0, s * m * 0.26f), c + Vec2(-m * 0.2f, s * m * 0.02f),
                            c + Vec2(m * 0.2f, s * m * 0.02f));
  });
  // The shaft starts at 0.05 * m, inside the head, whose base is at 0.02 * m, so no gap shows at
  // the join.
  fillShape(canvas, kWhite, [&](Vec2 p) {
    return segmentDistance(p, c + Vec2(0, s * m * 0.05f), c - Vec2(0, s * m * 0.24f), m * 0.06f);
  });
}

}  // namespace

void gasPedal(PixelCanvas& canvas) {
  pedal(canvas, {0.35f, 0.75f, 0.35f, 1});
}

void brakePedal(PixelCanvas& canvas) {
  pedal(canvas, {0.85f, 0.3f, 0.25f, 1});
}

void driveForward(PixelCanvas& canvas) {
  letter(canvas, true);
}

void driveReverse(PixelCanvas& canvas) {
  letter(canvas, false);
}

// A dial from the lower left round the top to the lower right, with a tick every tenth.
void speedDial(PixelCanvas& canvas) {
  const Vec2 c = canvas.size() * 0.5f;
  const float r = shorterSide(canvas) * 0.5f - 3.0f;
  fillShape(canvas, kPlate, [&](Vec2 p) { return circleDistance(p, c, r); });
  fillShape(canvas, {1, 1, 1, 0.85f},
            [&](Vec2 p) { return std::abs(circleDistance(p, c, r - 4.0f)) - 2.0f; });
  for (int tick = 0; tick <= 10; ++tick) {
    // Angles run anticlockwise from the right: tick 0 is at 225 degrees, tick 5 at 90, the top,
    // and tick 10 at -45. Whatever turns the needle has to use the same 270-degree sweep to agree
    // with the ticks.
    const float a = (225.0f - 27.0f * static_cast<float>(tick)) * kPi / 180.0f;
    const Vec2 along{std::cos(a), std::sin(a)};
    const Rgba colour = tick >= 8 ? Rgba{1.0f, 0.35f, 0.25f, 1} : kWhite;
    fillShape(canvas, colour, [&](Vec2 p) {
      return segmentDistance(p, c + along * r * 0.72f, c + along * r * 0.88f, r * 0.025f);
    });
  }
}

// Points up from the middle of its picture, which turns about its centre.
void speedNeedle(PixelCanvas& canvas) {
  const Vec2 size = canvas.size();
  const Vec2 c = size * 0.5f;
  fillShape(canvas, {1.0f, 0.3f, 0.2f, 1}, [&](Vec2 p) {
    // The base lies on the picture's centre, so turning the picture pivots the needle there. At
    // 256 tall the tip is about 118 pixels out, past the ticks' outer ends at 110 on a dial of
    // that size.
    return triangleDistance(p, c + Vec2(0, size.y * 0.46f), c + Vec2(-size.x * 0.06f, 0),
                            c + Vec2(size.x * 0.06f, 0));
  });
  fillShape(canvas, kWhite, [&](Vec2 p) { return circleDistance(p, c, size.x * 0.07f); });
}

void carExit(PixelCanvas& canvas) {
  roundPlate(canvas, {1, 1, 1, 0.8f});
  const float m = shorterSide(canvas);
  const Vec2 c = canvas.size() * 0.5f;
  // A door with an arrow leaving it.
  fillShape(canvas, {1, 1, 1, 0.9f}, [&](Vec2 p) {
    // abs() keeps only the outline, 0.05 * m thick, so the arrow's tail shows inside the door
    // frame.
    return std::abs(roundedBoxDistance(p, c + Vec2(-m * 0.08f, 0), {m * 0.14f, m * 0.22f}, 3.0f)) -
           m * 0.025f;
  });
  fillShape(canvas, {1.0f, 0.8f, 0.2f, 1},
            [&](Vec2 p) { return segmentDistance(p, c, c + Vec2(m * 0.2f, 0), m * 0.04f); });
  fillShape(canvas, {1.0f, 0.8f, 0.2f, 1}, [&](Vec2 p) {
    return triangleDistance(p, c + Vec2(m * 0.3f, 0), c + Vec2(m * 0.18f, m * 0.1f),
                            c + Vec2(m * 0.18f, -m * 0.1f));
  });
}

void carEnter(PixelCanvas& canvas) {
  roundPlate(canvas, {0.3f, 0.9f, 0.4f, 1});
  const float m = shorterSide(canvas);
  const Vec2 c = canvas.size() * 0.5f;
  // A car seen from the side.
  fillShape(canvas, kWhite, [&](Vec2 p) {
    return roundedBoxDistance(p, c + Vec2(0, -m * 0.02f), {m * 0.26f, m * 0.07f}, 4.0f);
  });
  fillShape(canvas, kWhite, [&](Vec2 p) {
    // The cabin's underside, at 0.02 * m, lies below the body's top at 0.05 * m, which fuses the
    // two boxes into one silhouette.
    return roundedBoxDistance(p, c + Vec2(-m * 0.03f, m * 0.09f), {m * 0.14f, m * 0.07f}, 5.0f);
  });
  for (float side : {-1.0f, 1.0f}) {
    fillShape(canvas, {0.1f, 0.1f, 0.12f, 1}, [&](Vec2 p) {
      return circleDistance(p, c + Vec2(side * m * 0.15f, -m * 0.1f), m * 0.06f);
    });
  }
}

void carCamera(PixelCanvas& canvas) {
  roundPlate(canvas, {1, 1, 1, 0.8f});
  const float m = shorterSide(canvas);
  const Vec2 c = canvas.size() * 0.5f;
  fillShape(canvas, kWhite, [&](Vec2 p) {
    return roundedBoxDistance(p, c + Vec2(-m * 0.04f, 0), {m * 0.16f, m * 0.12f}, 4.0f);
  });
  fillShape(canvas, kWhite, [&](Vec2 p) {
    return triangleDistance(p, c + Vec2(m * 0.1f, 0), c + Vec2(m * 0.26f, m * 0.12f),
                            c + Vec2(m * 0.26f, -m * 0.12f));
  });
}

void carUpright(PixelCanvas& canvas) {
  roundPlate(canvas, {1, 1, 1, 0.8f});
  const float m = shorterSide(canvas);
  const Vec2 c = canvas.size() * 0.5f;
  // A turning arrow round the car.
  fillShape(canvas, kWhite, [&](Vec2 p) {
    const float ring = std::abs(circleDistance(p, c, m * 0.22f)) - m * 0.035f;
    // Returning 1 counts the point as outside, which opens the ring's lower right quarter for the
    // arrowhead.
    return p.y < c.y - m * 0.05f && p.x > c.x ? 1.0f : ring;
  });
  fillShape(canvas, kWhite, [&](Vec2 p) {
    // Centred on the ring's radius of 0.22 * m, with its base just above the cut at -0.05 * m, so
    // the arrow seems to run clockwise out of the ring's end.
    return triangleDistance(p, c + Vec2(m * 0.22f, -m * 0.18f), c + Vec2(m * 0.1f, -m * 0.04f),
                            c + Vec2(m * 0.34f, -m * 0.04f));
  });
}

void carRepair(PixelCanvas& canvas) {
  roundPlate(canvas, {1.0f, 0.8f, 0.2f, 1});
  const float m = shorterSide(canvas);
  const Vec2 c = canvas.size() * 0.5f;
  // A spanner across the plate.
  const Vec2 a = c + Vec2(-m * 0.2f, -m * 0.2f);
  const Vec2 b = c + Vec2(m * 0.14f, m * 0.14f);
  fillShape(canvas, kWhite, [&](Vec2 p) { return segmentDistance(p, a, b, m * 0.05f); });
  fillShape(canvas, kWhite, [&](Vec2 p) {
    const float head = circleDistance(p, b, m * 0.12f);
    const float jaw = circleDistance(p, b + Vec2(m * 0.07f, m * 0.07f), m * 0.07f);
    // Subtracts the jaw from the head: the result is negative only inside the head and outside the
    // jaw. The jaw's far side lies about 0.17 * m from b, beyond the head's 0.12 * m, so the bite
    // opens at the edge.
    return std::max(head, -jaw);
  });
}

// A blue bottle with a flame at its neck; the button's fill shows the cool-down over it.
void nitro(PixelCanvas& canvas) {
  roundPlate(canvas, {0.35f, 0.75f, 1.0f, 0.9f});
  const float m = shorterSide(canvas);
  const Vec2 c = canvas.size() * 0.5f;
  fillShape(canvas, {0.2f, 0.5f, 0.95f, 1}, [&](Vec2 p) {
    return roundedBoxDistance(p, c + Vec2(0.0f, -m * 0.06f), {m * 0.12f, m * 0.2f}, m * 0.05f);
  });
  fillShape(canvas, {0.2f, 0.5f, 0.95f, 1}, [&](Vec2 p) {
    // The neck's lower end at 0.13 * m sits just under the bottle's top at 0.14 * m, so they join.
    return roundedBoxDistance(p, c + Vec2(0.0f, m * 0.18f), {m * 0.05f, m * 0.05f}, m * 0.01f);
  });
  fillShape(canvas, {1.0f, 0.65f, 0.1f, 1}, [&](Vec2 p) {
    return triangleDistance(p, c + Vec2(-m * 0.08f, m * 0.24f), c + Vec2(m * 0.08f, m * 0.24f),
                            c + Vec2(0.0f, m * 0.38f));
  });
  fillShape(canvas, kWhite, [&](Vec2 p) {
    return segmentDistance(p, c + Vec2(-m * 0.05f, -m * 0.1f), c + Vec2(m * 0.05f, m * 0.02f),
                           m * 0.02f);
  });
}

}  // namespace bd::scenes::art
