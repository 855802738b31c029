/*
 * Turns a recorded lap into a compact text and back, and keeps that text in the preference store.
 * Encoding rounds times, positions and headings to whole units, packs them little-endian and
 * writes base64 behind a version prefix. Decoding checks length, prefix, base64, shape and exact
 * size in that order before it builds a pose. Both directions share one shape test, so they accept
 * the same times and pose counts.
 */
#include "game/state/best_lap.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/prefs/pref_store.h"

namespace bd::game {

namespace {

// Lap time 4 bytes, interval 2, pose count 2; encodeLap and decodeLap rely on this layout.
constexpr size_t kHeaderBytes = 8;
constexpr size_t kPoseBytes = 8;
constexpr uint32_t kShortestIntervalMs = 50;
constexpr uint32_t kLongestIntervalMs = 2000;
constexpr float kDecimetresPerMetre = 10.0f;
constexpr float kTurnSteps = 65536.0f;
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// 8 + 3000 * 8 = 24008 bytes make 8003 groups of four characters, 32012, plus 5 for the prefix:
// 32017.
constexpr size_t kLongestText =
    kLapFormat.size() + (kHeaderBytes + kMostLapPoses * kPoseBytes + 2) / 3 * 4;

using Bytes = std::vector<uint8_t>;

// Lowest byte first: 1000 in two bytes is E8 03.
void putLittle(Bytes& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) {
    bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
  }
}

// Does no bounds check; callers make sure that `at + size` lies within the bytes.
uint32_t readLittle(const Bytes& bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = 0; i < size; ++i) {
    value |= static_cast<uint32_t>(bytes[at + static_cast<size_t>(i)]) << (8 * i);
  }
  return value;
}

std::string toBase64(const Bytes& bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t at = 0; at < bytes.size(); at += 3) {
    const size_t left = bytes.size() - at;
    uint32_t group = static_cast<uint32_t>(bytes[at]) << 16;
    group |= left > 1 ? static_cast<uint32_t>(bytes[at + 1]) << 8 : 0;
    group |= left > 2 ? static_cast<uint32_t>(bytes[at + 2]) : 0;
    for (size_t i = 0; i < 4; ++i) {
      // One leftover byte fills two characters and leaves two '='; two leftover bytes leave one.
      const bool padding = i > left;
      text.push_back(padding ? '=' : kAlphabet[(group >> (18 - 6 * i)) & 63u]);
    }
  }
  return text;
}

// Strict: whole groups of four, padding only at the very end.
std::optional<Bytes> fromBase64(std::string_view text) {
  if (text.size() % 4 != 0) {
    return std::nullopt;
  }
  Bytes bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (size_t at = 0; at < text.size(); at += 4) {
    size_t padding = 0;
    // Only the last group may be padded; an '=' elsewhere fails the alphabet lookup below.
    if (at + 4 == text.size() && text[at + 3] == '=') {
      padding = text[at + 2] == '=' ? 2 : 1;
    }
    uint32_t group = 0;
    for (size_t i = 0; i < 4; ++i) {
      size_t value = 0;
      if (i < 4 - padding) {
        value = kAlphabet.find(text[at + i]);  // '=' is not in it
        if (value == std::string_view::npos) {
          return std::nullopt;
        }
      }
      // Padding counts as zero bits, which keeps the real bytes at the top of the 24-bit group.
      group = (group << 6) | static_cast<uint32_t>(value);
    }
    for (size_t i = 0; i < 3 - padding; ++i) {
      bytes.push_back(static_cast<uint8_t>(group >> (16 - 8 * i)));
    }
  }
  return bytes;
}

// The regular poses come every interval from 0 and the last is at the finish, no later than one
// interval after the last regular one.
const char* lapShapeProblem(uint32_t lapMs, uint32_t intervalMs, size_t poses) {
  // Checked first, because `poses - 2` below would wrap round for fewer than two.
  if (poses < 2 || poses > kMostLapPoses) {
    return "the number of poses is out of range";
  }
  if (intervalMs < kShortestIntervalMs || intervalMs > kLongestIntervalMs) {
    return "the interval between poses is out of range";
  }
  // Five poses at 200 ms put the last regular one at 3 * 200 = 600, so the lap must last 600 to
  // 800 ms.
  const uint64_t lastRegular = static_cast<uint64_t>(poses - 2) * intervalMs;
  if (lapMs < lastRegular || lapMs > lastRegular + intervalMs) {
    return "the lap time does not fit the poses";
  }
  return nullptr;
}

std::optional<int16_t> decimetres(float metres) {
  // The limit keeps the cast in range: 3200 m is 32000 decimetres, under the 32767 that 16 signed
  // bits hold.
  if (!std::isfinite(metres) || std::abs(metres) > kFarthestLapMetres) {
    return std::nullopt;
  }
  return static_cast<int16_t>(std::lround(metres * kDecimetresPerMetre));
}

std::optional<uint16_t> turnSteps(float degrees) {
  if (!std::isfinite(degrees)) {
    return std::nullopt;
  }
  // Taking off the floor brings any heading into one turn: -90 degrees becomes 0.75, stored as
  // 49152.
  const float turns = degrees / 360.0f - std::floor(degrees / 360.0f);
  // A heading just under a full turn can round up to 65536; the mask makes that 0, the same
  // direction.
  return static_cast<uint16_t>(static_cast<uint32_t>(std::lround(turns * kTurnSteps)) & 0xFFFFu);
}

bool putPose(Bytes& bytes, const LapPose& pose) {
  const auto x = decimetres(pose.position.x);
  const auto y = decimetres(pose.position.y);
  const auto z = decimetres(pose.position.z);
  const auto heading = turnSteps(pose.heading);
  if (!x || !y || !z || !heading) {
    return false;
  }
  for (const int16_t value : {*x, *y, *z}) {
    // The unsigned cast keeps the bit pattern of a negative value, and metresAt casts back to
    // restore the sign.
    putLittle(bytes, static_cast<uint16_t>(value), 2);
  }
  putLittle(bytes, *heading, 2);
  return true;
}

float metresAt(const Bytes& bytes, size_t at) {
  return static_cast<float>(static_cast<int16_t>(readLittle(bytes, at, 2))) / kDecimetresPerMetre;
}

LapPose poseAt(const Bytes& bytes, size_t at) {
  LapPose pose;
  pose.position = {metresAt(bytes, at), metresAt(bytes, at + 2), metresAt(bytes, at + 4)};
  pose.heading = static_cast<float>(readLittle(bytes, at + 6, 2)) / kTurnSteps * 360.0f;
  return pose;
}

std::optional<uint32_t> milliseconds(float seconds) {
  // A million seconds is 1e9 ms, which still fits a 32-bit integer.
  if (!std::isfinite(seconds) || seconds < 0.0f || seconds > 1e6f) {
    return std::nullopt;
  }
  return static_cast<uint32_t>(std::lround(seconds * 1000.0f));
}

}  // namespace

std::optional<std::string> encodeLap(const RecordedLap& lap) {
  const auto lapMs = milliseconds(lap.seconds);
  const auto intervalMs = milliseconds(lap.interval);
  // The shape is tested on the rounded milliseconds, the same numbers decodeLap will see. It also
  // keeps interval and pose count within their two bytes.
  if (!lapMs || !intervalMs || lapShapeProblem(*lapMs, *intervalMs, lap.poses.size()) != nullptr) {
    return std::nullopt;
  }
  Bytes bytes;
  bytes.reserve(kHeaderBytes + lap.poses.size() * kPoseBytes);
  putLittle(bytes, *lapMs, 4);
  putLittle(bytes, *intervalMs, 2);
  putLittle(bytes, static_cast<uint32_t>(lap.poses.size()), 2);
  for (const LapPose& pose : lap.poses) {
    if (!putPose(bytes, pose)) {
      // One pose out of range rejects the whole lap, so no partial text is returned.
      return std::nullopt;
    }
  }
  return std::string(kLapFormat) + toBase64(bytes);
}

std::optional<RecordedLap> decodeLap(std::string_view text, std::string& problem) {
  // Tested before decoding, so an overlong text costs no memory.
  if (text.size() > kLongestText) {
    problem = "it is longer than any lap";
    return std::nullopt;
  }
  if (!text.starts_with(kLapFormat)) {
    problem = "it is not a lap of a known version";
    return std::nullopt;
  }
  const std::optional<Bytes> bytes = fromBase64(text.substr(kLapFormat.size()));
  if (!bytes || bytes->size() < kHeaderBytes) {
    problem = "it is cut short or garbled";
    return std::nullopt;
  }
  const uint32_t lapMs = readLittle(*bytes, 0, 4);
  const uint32_t intervalMs = readLittle(*bytes, 4, 2);
  const size_t poses = readLittle(*bytes, 6, 2);
  if (const char* shape = lapShapeProblem(lapMs, intervalMs, poses)) {
    problem = shape;
    return std::nullopt;
  }
  // Must match exactly, which also keeps every read in the loop below within the bytes.
  if (bytes->size() != kHeaderBytes + poses * kPoseBytes) {
    problem = "its poses are cut short or run over";
    return std::nullopt;
  }
  RecordedLap lap;
  lap.seconds = static_cast<float>(lapMs) / 1000.0f;
  lap.interval = static_cast<float>(intervalMs) / 1000.0f;
  lap.poses.reserve(poses);
  for (size_t i = 0; i < poses; ++i) {
    lap.poses.push_back(poseAt(*bytes, kHeaderBytes + i * kPoseBytes));
  }
  return lap;
}

std::optional<RecordedLap> readBestLap(const prefs::PrefStore& store, std::string& problem) {
  const std::string text = store.getString(kBestLapKey);
  if (text.empty()) {
    // `problem` is left untouched here, which tells an absent lap from an unreadable one.
    return std::nullopt;
  }
  return decodeLap(text, problem);
}

bool storeBestLap(prefs::PrefStore& store, const RecordedLap& lap) {
  const std::optional<std::string> text = encodeLap(lap);
  // The store is written only after encoding succeeds, so a rejected lap leaves the old one.
  // Whether the new lap is faster is not checked here.
  if (!text) {
    return false;
  }
  store.setString(kBestLapKey, *text);
  return true;
}

}  // namespace bd::game
