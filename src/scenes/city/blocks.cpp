#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "scenes/city/city_districts.h"
#include "scenes/city/city_parts.h"

// The ordinary blocks: four lots round a cross of alleys, each lot holding one or two buildings
// of their own height and colour. The draws come from a generator of the layout's own with a
// fixed seed, so the city is the same on every run.
namespace bd::scenes::city {
namespace {

constexpr unsigned kLayoutSeed = 20240611u;
constexpr float kAlleyWidth = 6.0f;
constexpr float kMaxSetback = 2.5f;

constexpr std::array<Vec3, 8> kFacades = {{{0.82f, 0.78f, 0.7f},
                                           {0.7f, 0.72f, 0.78f},
                                           {0.85f, 0.7f, 0.55f},
                                           {0.6f, 0.66f, 0.62f},
                                           {0.9f, 0.86f, 0.78f},
                                           {0.55f, 0.58f, 0.68f},
                                           {0.78f, 0.6f, 0.52f},
                                           {0.68f, 0.74f, 0.66f}}};

class BlockBuilder {
 public:
  explicit BlockBuilder(GameObject& parent) : parent_(parent), draw_(kLayoutSeed) {}

  void block(const Area& cell) {
    const Area inner = cell.inset(kPavementWidth);
    const Vec3 mid = inner.centre();
    const float a = kAlleyWidth * 0.5f;
    // Buildings in the middle of the city stand taller than those at its edge.
    tallness_ = std::clamp(1.0f - glm::distance(Vec2(mid.x, mid.z), Vec2(250.0f, 250.0f)) / 280.0f,
                           0.0f, 1.0f);
    lot({inner.x0, inner.z0, mid.x - a, mid.z - a});
    lot({mid.x + a, inner.z0, inner.x1, mid.z - a});
    lot({inner.x0, mid.z + a, mid.x - a, inner.z1});
    lot({mid.x + a, mid.z + a, inner.x1, inner.z1});
  }

 private:
  float uniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(draw_);
  }
  bool chance(float p) { return uniform(0.0f, 1.0f) < p; }

  void lot(const Area& lot) {
    if (chance(0.35f)) {
      const float split = (lot.x0 + lot.x1) * 0.5f;
      building({lot.x0, lot.z0, split, lot.z1});
      building({split, lot.z0, lot.x1, lot.z1});
    } else {
      building(lot);
    }
  }

  void building(const Area& lot) {
    const Area foot{lot.x0 + uniform(0.0f, kMaxSetback), lot.z0 + uniform(0.0f, kMaxSetback),
                    lot.x1 - uniform(0.0f, kMaxSetback), lot.z1 - uniform(0.0f, kMaxSetback)};
    const float height = uniform(8.0f, 16.0f) + tallness_ * uniform(0.0f, 38.0f);
    const Vec3 facade =
        kFacades[std::uniform_int_distribution<size_t>(0, kFacades.size() - 1)(draw_)];
    const char* material = chance(0.25f) ? "brick" : "windows";
    GameObject& house = solidBox(parent_, "Building", foot.centre(kKerbHeight),
                                 {foot.width(), height, foot.depth()}, facade, material);
    roof(house, foot, kKerbHeight + height);
  }

  // Machinery and water tanks, so roofs seen from above are not bare.
  void roof(GameObject& house, const Area& foot, float top) {
    if (chance(0.3f)) {
      return;
    }
    const Vec3 at{uniform(foot.x0 + 3.0f, foot.x1 - 3.0f), top,
                  uniform(foot.z0 + 3.0f, foot.z1 - 3.0f)};
    if (chance(0.5f)) {
      const Vec3 size{uniform(2.0f, 5.0f), uniform(1.2f, 3.0f), uniform(2.0f, 5.0f)};
      decor(house, "RoofBox", render::Shape::Box, at + Vec3(0.0f, size.y * 0.5f, 0.0f), size,
            Vec3(0.5f));
    } else {
      decor(house, "WaterTank", render::Shape::Cylinder, at + Vec3(0.0f, 1.6f, 0.0f),
            {2.4f, 3.2f, 2.4f}, {0.55f, 0.42f, 0.32f});
    }
  }

  GameObject& parent_;
  std::mt19937 draw_;
  float tallness_ = 0.0f;
};

// Round the block on its pavement, and through its alleys.
void blockRoutes(GameObject& parent, CityPlaces& places, const Area& cell) {
  const Area walk = cell.inset(kPavementWidth * 0.5f);
  const Vec3 mid = cell.centre(kKerbHeight);
  const float y = kKerbHeight;
  addPatrol(
      parent, places,
      {{walk.x0, y, walk.z0}, {walk.x1, y, walk.z0}, {walk.x1, y, walk.z1}, {walk.x0, y, walk.z1}});
  addStroll(parent, places, {{walk.x0, y, mid.z}, mid, {mid.x, y, walk.z1}});
}

}  // namespace

void buildBlocks(GameObject& root, CityPlaces& places) {
  GameObject& blocks = group(root.scene(), "Blocks", &root);
  GameObject& routes = group(root.scene(), "BlockRoutes", &root);
  BlockBuilder builder(blocks);
  for (int j = 0; j < kCells; ++j) {
    for (int i = 0; i < kCells; ++i) {
      if (cellUse(i, j) == CellUse::Blocks) {
        builder.block(cellArea(i, j));
        blockRoutes(routes, places, cellArea(i, j));
      }
    }
  }
}

}  // namespace bd::scenes::city
