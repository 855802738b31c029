#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/sdl_input.h"

namespace bd::input {
namespace {

// SDL's event queue without a window: keys and pad triggers come out of the poll as key changes,
// in order, for the on-screen buttons they hold.
class SdlKeyChanges : public ::testing::Test {
 protected:
  void SetUp() override {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
      GTEST_SKIP() << "SDL events are not available: " << SDL_GetError();
    }
    events = std::make_unique<SdlInput>(input, InputBindings{});
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override {
    events.reset();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }

  static void key(SDL_Keycode code, bool down, int repeat = 0) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = code;
    event.key.repeat = static_cast<Uint8>(repeat);
    SDL_PushEvent(&event);
  }
  static void trigger(Uint8 axis, Sint16 value) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.axis = axis;
    event.caxis.value = value;
    SDL_PushEvent(&event);
  }
  std::vector<std::string> changes() {
    std::vector<std::string> seen;
    for (const KeyChange& change : events->poll(1280, 720).keys) {
      seen.push_back(change.key + (change.down ? " down" : " up"));
    }
    return seen;
  }

  Input input;
  std::unique_ptr<SdlInput> events;
};

TEST_F(SdlKeyChanges, KeysGoingDownAndUpComeInOrderAndRepeatsAreLeftOut) {
  key(SDLK_w, true);
  key(SDLK_w, true, 1);
  key(SDLK_UP, true);
  key(SDLK_w, false);
  EXPECT_EQ(changes(), (std::vector<std::string>{"w down", "up down", "w up"}));
  // W still walks: the movement axis follows the keys held.
  EXPECT_FLOAT_EQ(input.axis(kVertical), 1.0f);
}

TEST_F(SdlKeyChanges, ATriggerHoldsOncePulledPastHalfAndLetsGoBelowIt) {
  trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 8000);
  trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 20000);
  trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000);
  trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1000);
  EXPECT_EQ(changes(),
            (std::vector<std::string>{"righttrigger down", "lefttrigger down", "righttrigger up"}));
  // Triggers are not the movement stick.
  EXPECT_FLOAT_EQ(input.axis(kVertical), 0.0f);
  EXPECT_FLOAT_EQ(input.axis(kHorizontal), 0.0f);
}

}  // namespace
}  // namespace bd::input
