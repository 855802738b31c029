/*
 * Checks the text form in which a best lap is saved: a lap survives encoding and decoding within
 * small tolerances, damaged text is refused with a reason, and a lap the form cannot hold is
 * neither encoded nor stored. loopLap supplies one valid lap, which the refusal tests damage as
 * text or alter as data. The last test goes through the preference store, where a missing lap and
 * an unreadable one must be told apart.
 */
#include "game/state/best_lap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/prefs/memory_pref_store.h"

namespace bd::testing {
namespace {

using game::decodeLap;
using game::encodeLap;
using game::LapPose;
using game::RecordedLap;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A lap of 80.1 s at five poses a second round a loop, heading all the way round it, with the
// last pose at the finish: 402 poses.
RecordedLap loopLap() {
  RecordedLap lap;
  lap.interval = 0.2f;
  lap.seconds = 80.1f;
  // Poses 0 to 400 fall every 0.2 s up to 80.0 s, and pose 401 is the finish at 80.1 s. Headings
  // run from -20 to 340.9 degrees, so some are negative and must be wrapped when stored.
  for (int i = 0; i <= 401; ++i) {
    const float turn = static_cast<float>(i) / 401.0f * 6.2831853f;
    lap.poses.push_back(
        {{-180.0f * std::cos(turn), 0.55f + 0.01f * static_cast<float>(i), 220.0f * std::sin(turn)},
         static_cast<float>(i) * 0.9f - 20.0f});
  }
  return lap;
}

// The shorter way round between two headings. For -20 and 340 the difference of 360 reduces to 0;
// for 359 and 1 it is 358, which gives 2.
float headingGap(float a, float b) {
  const float gap = std::fmod(std::abs(a - b), 360.0f);
  return std::min(gap, 360.0f - gap);
}

TEST(BestLapTest, ALapReadsBackAsItWasWithinTheStoredSteps) {
  const RecordedLap lap = loopLap();
  const std::optional<std::string> text = encodeLap(lap);
  ASSERT_TRUE(text.has_value());
  EXPECT_TRUE(text->starts_with(game::kLapFormat));
  // 4400 characters for 402 poses leave less than 11 characters a pose.
  EXPECT_LT(text->size(), 4400u) << "a few kB";
  std::string problem;
  const std::optional<RecordedLap> back = decodeLap(*text, problem);
  ASSERT_TRUE(back.has_value()) << problem;
  EXPECT_FLOAT_EQ(back->seconds, 80.1f);
  EXPECT_FLOAT_EQ(back->interval, 0.2f);
  ASSERT_EQ(back->poses.size(), lap.poses.size());
  for (size_t i = 0; i < lap.poses.size(); ++i) {
    SCOPED_TRACE(i);
    // The tolerance fits rounding to tenths, at most 0.05 off, with a little over for float
    // arithmetic.
    EXPECT_NEAR(back->poses[i].position.x, lap.poses[i].position.x, 0.051f);
    EXPECT_NEAR(back->poses[i].position.y, lap.poses[i].position.y, 0.051f);
    EXPECT_NEAR(back->poses[i].position.z, lap.poses[i].position.z, 0.051f);
    // Compared round the circle because a heading written as -20 comes back as 340.
    EXPECT_LT(headingGap(back->poses[i].heading, lap.poses[i].heading), 0.01f);
    EXPECT_GE(back->poses[i].heading, 0.0f);
    EXPECT_LT(back->poses[i].heading, 360.0f);
  }
}

struct BadText {
  const char* what;
  std::string text;
};

// Each of these is something the store could hold after a crash, an edit by hand or a build
// that wrote another format: none may read as a lap.
TEST(BestLapTest, TextThatEncodeLapCouldNotHaveMadeDoesNotRead) {
  const std::string good = *encodeLap(loopLap());
  const std::string body = good.substr(game::kLapFormat.size());
  // Two poses, 0.2 s apart, the header giving `count` poses and 0.1 s of lap.
  const auto twoPoses = [](int count) {
    RecordedLap lap{0.1f, 0.2f, {LapPose{}, LapPose{}}};
    std::string text = *encodeLap(lap);
    // The count is the header's last two bytes, the 7th and 8th: base64 characters 9 to 11
    // carry bytes 6 to 8. Rebuild them with the count asked for.
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Eight characters are two base64 groups and carry the first six bytes, so the group holding
    // the count starts here. Pose data follows the header, so this group has no padding, which
    // find would not locate in the alphabet.
    const size_t at = game::kLapFormat.size() + 8;
    const std::string_view a(alphabet);
    uint32_t group = (static_cast<uint32_t>(a.find(text[at])) << 18) |
                     (static_cast<uint32_t>(a.find(text[at + 1])) << 12) |
                     (static_cast<uint32_t>(a.find(text[at + 2])) << 6) |
                     static_cast<uint32_t>(a.find(text[at + 3]));
    // Keeps the group's last byte, which belongs to the first pose, and puts the count in front of
    // it with the low byte first. 60000 is 0xEA60, so 0x60 goes to the top byte and 0xEA to the
    // middle one.
    group = (group & 0xFFu) | (static_cast<uint32_t>(count & 0xFF) << 16) |
            (static_cast<uint32_t>((count >> 8) & 0xFF) << 8);
    for (size_t i = 0; i < 4; ++i) {
      text[at + i] = alphabet[(group >> (18 - 6 * i)) & 63u];
    }
    return text;
  };
  std::string unchanged;
  ASSERT_TRUE(decodeLap(twoPoses(2), unchanged).has_value())
      << "the rebuilt header reads when it is left as it was: " << unchanged;
  // Several cases keep the base64 grouping whole so that something else has to give them away: 12
  // characters are three full groups, and the ten million are a multiple of four. The lone header
  // is 12 characters with one pad, which makes 8 bytes and no pose.
  const std::vector<BadText> cases = {
      {"empty", ""},
      {"words", "this is not a lap"},
      {"another version", "lap2:" + body},
      {"no version", body},
      {"the version alone", std::string(game::kLapFormat)},
      {"cut short by one character", good.substr(0, good.size() - 1)},
      {"cut short by a pose", good.substr(0, good.size() - 12)},
      {"a pose too many", good + "AAAAAAAAAAAA"},
      {"a character out of base64", good.substr(0, good.size() - 4) + "AA*A"},
      {"padding in the middle", std::string(game::kLapFormat) + "AA==" + body},
      {"a header only", std::string(game::kLapFormat) + "AAAAAAAAAAA="},
      {"huge", std::string(game::kLapFormat) + std::string(10'000'000, 'A')},
      {"a count of 60,000 with two poses", twoPoses(60000)},
      {"a count of one", twoPoses(1)},
      {"a count of three with two poses", twoPoses(3)},
  };
  for (const BadText& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh string for each case, so a reason left by the previous one cannot pass for this
    // one's.
    std::string problem;
    EXPECT_FALSE(decodeLap(c.text, problem).has_value());
    EXPECT_FALSE(problem.empty()) << "says why";
  }
}

struct UnfitLap {
  const char* what;
  RecordedLap lap;
};

TEST(BestLapTest, ALapTheStoredFormCannotHoldIsRefused) {
  // Changes one thing in a copy of the valid lap, so a refusal can come only from that change.
  const auto with = [](auto change) {
    RecordedLap lap = loopLap();
    change(lap);
    return lap;
  };
  // With 402 poses 0.2 s apart, the last regular pose is at 80.0 s and the next would be at 80.2
  // s, so 79 and 81 both fall outside. The 3002 poses do agree with their 600 s (3001 regular ones
  // and the finish), which leaves their number as the reason to refuse.
  const std::vector<UnfitLap> cases = {
      {"a position that is not a number",
       with([](RecordedLap& l) { l.poses[7].position.x = kNaN; })},
      {"a heading that is not a number", with([](RecordedLap& l) { l.poses[0].heading = kNaN; })},
      {"an endless height", with([](RecordedLap& l) { l.poses[3].position.y = kInfinity; })},
      {"a lap time that is not a number", with([](RecordedLap& l) { l.seconds = kNaN; })},
      {"an interval that is not a number", with([](RecordedLap& l) { l.interval = kNaN; })},
      {"far out of the city", with([](RecordedLap& l) { l.poses[9].position.z = 5000.0f; })},
      {"one pose", RecordedLap{0.0f, 0.2f, {LapPose{}}}},
      {"a lap time past the poses", with([](RecordedLap& l) { l.seconds = 81.0f; })},
      {"a lap time before the last regular pose", with([](RecordedLap& l) { l.seconds = 79.0f; })},
      {"an interval of a millisecond", RecordedLap{0.001f, 0.001f, {LapPose{}, LapPose{}}}},
      {"too many poses", RecordedLap{600.0f, 0.2f, std::vector<LapPose>(3002)}},
  };
  for (const UnfitLap& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(encodeLap(c.lap).has_value());
    prefs::MemoryPrefStore store;
    EXPECT_FALSE(game::storeBestLap(store, c.lap));
    EXPECT_FALSE(store.hasKey(game::kBestLapKey)) << "nothing is stored";
  }
}

TEST(BestLapTest, TheSavedGameHoldsOneLapUnderItsKey) {
  prefs::MemoryPrefStore store;
  std::string problem;
  EXPECT_FALSE(game::readBestLap(store, problem).has_value());
  // The reason is what separates the two empty results: it stays empty when no lap is kept and is
  // filled when the kept text does not read.
  EXPECT_TRUE(problem.empty()) << "no lap kept is no problem";
  ASSERT_TRUE(game::storeBestLap(store, loopLap()));
  const std::optional<RecordedLap> kept = game::readBestLap(store, problem);
  ASSERT_TRUE(kept.has_value()) << problem;
  EXPECT_EQ(kept->poses.size(), 402u);
  // Written straight to the key, past storeBestLap, which would not store such a text.
  store.setString(game::kBestLapKey, "garbled");
  EXPECT_FALSE(game::readBestLap(store, problem).has_value());
  EXPECT_FALSE(problem.empty());
}

}  // namespace
}  // namespace bd::testing
