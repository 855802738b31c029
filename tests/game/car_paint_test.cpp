// The paint picked for a car in the selection, kept in the saved game and worn by the city's car.
#include <optional>
#include <string>
#include <vector>

#include "game/front_end/custom_color.h"
#include "game/state/car_paint_choice.h"
#include "game/vehicles/car_paint.h"
#include "game_fixture.h"

namespace bd::testing {
namespace {

const Vec3 kOwnPaint{0.5f, 0.5f, 0.5f};

std::vector<render::Material> threePaints() {
  return {{"paint1", {1.0f, 0.0f, 0.0f}},
          {"paint2", {0.0f, 1.0f, 0.0f}},
          {"paint3", {0.0f, 0.0f, 1.0f}}};
}

// Three car models, each with a painted body, as the selection shows them: one at a time.
class CustomColorTest : public GameFixture {
 protected:
  void build(std::optional<size_t> shown) {
    play([this, shown](Scene& s) {
      paint = &s.create("Paint").add<game::CustomColor>();
      paint->color = threePaints();
      for (size_t k = 0; k < 3; ++k) {
        GameObject& car = s.create("Car" + std::to_string(k));
        auto& body = s.create("Body", &car).add<render::MeshRenderer>();
        body.material.colour = kOwnPaint;
        car.setActive(shown == k);
        paint->bodies.push_back(&body);
      }
      paint->setRenderer(paint->bodies.front().get());
    });
    frames(1);
  }
  Vec3 colourOf(size_t car) const { return paint->bodies[car]->material.colour; }

  game::CustomColor* paint = nullptr;
};

TEST_F(CustomColorTest, PaintsTheCarShownAndKeepsItForThatCarOnly) {
  build(2);
  paint->color3();
  EXPECT_EQ(colourOf(2), Vec3(0.0f, 0.0f, 1.0f));
  EXPECT_EQ(colourOf(0), kOwnPaint) << "the default car is not the one shown";
  EXPECT_EQ(store.getInt("CarPaint2"), 3);
  EXPECT_FALSE(store.hasKey("CarPaint0"));
  paint->color1();
  EXPECT_EQ(store.getInt("CarPaint2"), 1) << "a later pick replaces the first";
}

TEST_F(CustomColorTest, WithNoCarShownNothingIsPaintedOrKept) {
  build(std::nullopt);
  paint->color2();
  paint->color7();  // past the three paints
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(colourOf(k), kOwnPaint);
    EXPECT_FALSE(store.hasKey(game::carPaintKey(k)));
  }
}

TEST_F(CustomColorTest, EachModelShowsThePaintKeptForItWhenTheSceneStarts) {
  store.setInt("CarPaint1", 2);
  store.setInt("CarPaint2", 9);  // no such swatch
  build(0);
  EXPECT_EQ(colourOf(0), kOwnPaint);
  EXPECT_EQ(colourOf(1), Vec3(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(colourOf(2), kOwnPaint);
}

// What the city's car wears for each value its key may hold: a swatch's number paints it, anything
// else (a saved game from before paints were kept, or one edited by hand) leaves its own paint.
struct StoredCase {
  std::optional<int> stored;
  std::optional<size_t> paint;  // nullopt: its own
};

class CarPaintTest : public GameFixture, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(CarPaintTest, TheCarWearsTheSwatchKeptForItOrItsOwnPaint) {
  if (GetParam().stored) {
    store.setInt("CarPaint4", *GetParam().stored);
  }
  store.setInt("CarPaint3", 1);  // another car's pick
  render::MeshRenderer* body = nullptr;
  play([&body](Scene& s) {
    GameObject& car = s.create("Car4");
    body = &s.create("Body", &car).add<render::MeshRenderer>();
    body->material.colour = kOwnPaint;
    auto& paint = car.add<game::CarPaint>();
    paint.color = threePaints();
    paint.body = body;
    paint.carIndex = 4;
  });
  frames(1);
  const Vec3 expected =
      GetParam().paint ? threePaints()[*GetParam().paint].colour : Vec3(kOwnPaint);
  EXPECT_EQ(body->material.colour, expected);
}

INSTANTIATE_TEST_SUITE_P(Values, CarPaintTest,
                         ::testing::Values(StoredCase{std::nullopt, std::nullopt}, StoredCase{1, 0},
                                           StoredCase{3, 2}, StoredCase{0, std::nullopt},
                                           StoredCase{4, std::nullopt},
                                           StoredCase{-1, std::nullopt},
                                           StoredCase{2147483647, std::nullopt}));

}  // namespace
}  // namespace bd::testing
