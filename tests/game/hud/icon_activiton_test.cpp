#include <climits>
#include <set>
#include <vector>

#include "../game_fixture.h"
#include "engine/core/registry.h"
#include "game/hud/icon_activiton.h"

namespace bd::testing {
namespace {

using game::IconActiviton;

// Counts how often its object is hidden, so a hide and re-show within one press shows up.
class HideCounter : public Component {
 public:
  int hidden = 0;
  void onDisable() override { ++hidden; }
};

class IconActivitonTest : public GameFixture {
 protected:
  void build(int iconCount, int32_t startIndex = 0, uint64_t seed = 1) {
    play([=, this](Scene& s) {
      cycler = &s.create("Cycler").add<IconActiviton>();
      cycler->index = startIndex;
      icons.clear();
      for (int i = 0; i < iconCount; ++i) {
        GameObject& icon = s.create("Icon" + std::to_string(i));
        icon.add<HideCounter>();
        icon.setActive(false);
        icons.push_back(&icon);
        cycler->icons.push_back(&icon);
      }
    });
    engine->random().reseed(seed);
    frames(1);
  }
  // The indices of the icons that are showing.
  std::vector<int> shown() const {
    std::vector<int> on;
    for (size_t i = 0; i < icons.size(); ++i) {
      if (icons[i]->activeSelf()) {
        on.push_back(static_cast<int>(i));
      }
    }
    return on;
  }
  IconActiviton* cycler = nullptr;
  std::vector<GameObject*> icons;
};

TEST_F(IconActivitonTest, StartsOnARandomIconAndTheFirstPressAlwaysShowsIconOne) {
  std::set<int> firstPicks;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    build(4, 0, seed);
    ASSERT_EQ(shown().size(), 1u) << "seed " << seed;
    firstPicks.insert(shown().front());
    EXPECT_EQ(cycler->index, 0) << "the random pick does not move the index";
    cycler->hitButton();
    EXPECT_EQ(shown(), std::vector<int>{1}) << "seed " << seed;
  }
  EXPECT_GT(firstPicks.size(), 1u) << "the first icon is drawn at random";
}

TEST_F(IconActivitonTest, EachPressShowsTheNextIconAndWrapsAround) {
  struct Case {
    int icons;
    int32_t index;     // before the press
    int32_t expected;  // after it
  };
  const Case cases[] = {
      {3, 0, 1}, {3, 1, 2},         {3, 2, 0}, {3, 7, 0},
      {1, 0, 0}, {3, INT32_MAX, 0},  // no overflow from a scene value at the top of the range
  };
  for (const Case& c : cases) {
    build(c.icons, c.index);
    cycler->hitButton();
    EXPECT_EQ(cycler->index, c.expected) << c.icons << " icons from " << c.index;
    EXPECT_EQ(shown(), std::vector<int>{c.expected}) << c.icons << " icons from " << c.index;
  }
}

TEST_F(IconActivitonTest, WithOneIconEveryPressHidesAndReshowsIt) {
  build(1);
  const int hiddenBefore = icons[0]->get<HideCounter>()->hidden;
  const OperationInfo* press = types.of(*cycler)->operation("hitButton");
  ASSERT_NE(press, nullptr) << "the button reaches it by name";
  for (int count = 1; count <= 3; ++count) {
    ASSERT_TRUE(press->call(*cycler, std::nullopt));
    EXPECT_TRUE(icons[0]->activeSelf());
    EXPECT_EQ(icons[0]->get<HideCounter>()->hidden, hiddenBefore + count);
  }
}

TEST_F(IconActivitonTest, NoIconsOrUnsetOnesAreHarmless) {
  build(0);
  cycler->hitButton();
  EXPECT_EQ(cycler->index, 0);

  build(3);
  icons[1]->setActive(false);  // whichever icon the start drew, icon 1 is hidden
  cycler->icons[1] = nullptr;
  cycler->hitButton();  // icon 1 would show, but the scene left it unset
  EXPECT_EQ(cycler->index, 1);
  EXPECT_TRUE(shown().empty());
  cycler->hitButton();
  EXPECT_EQ(shown(), std::vector<int>{2});

  build(3, -3);  // a negative index from the scene names no icon until presses bring it back
  cycler->hitButton();
  EXPECT_TRUE(shown().empty());
  cycler->hitButton();
  cycler->hitButton();
  EXPECT_EQ(shown(), std::vector<int>{0});
}

}  // namespace
}  // namespace bd::testing
