/*
 * Boils a scene down to the light and fog values the shaders take. Defaults go in first, then the
 * first shining sun and the first shining environment overwrite their own part, so a scene may
 * have either one without the other.
 */
#include "engine/render/scene_lighting.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"

namespace bd::render {
namespace {

// A sun high in the south-west, as the scenes place theirs.
constexpr Vec3 kDefaultSunAngles{50.0f, -30.0f, 0.0f};
// Fog needs a range to fade over.
constexpr float kShortestFogRange = 0.01f;

// Null when no component qualifies; among several, the order of findAll decides.
template <class T>
const T* firstShining(const Scene& scene) {
  for (const T* found : scene.findAll<T>()) {
    if (found->enabled() && found->gameObject().activeInHierarchy()) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace

SceneLighting lightingOf(const Scene& scene) {
  SceneLighting lighting;
  lighting.lightDirection = math::forward(math::fromEuler(kDefaultSunAngles));
  if (const DirectionalLight* sun = firstShining<DirectionalLight>(scene)) {
    lighting.lightDirection = sun->gameObject().forward();
    lighting.lightColour = sun->colour * std::max(sun->intensity, 0.0f);
    lighting.ambient = std::clamp(sun->ambient, 0.0f, 1.0f);
  }
  if (const Environment* air = firstShining<Environment>(scene)) {
    lighting.fogColour = air->fogColour;
    lighting.fogStart = std::max(air->fogStart, 0.0f);
    // The shaders divide by end minus start, so a start of 50 with an end of 20 becomes an end of
    // 50.01.
    lighting.fogEnd = std::max(air->fogEnd, lighting.fogStart + kShortestFogRange);
  }
  return lighting;
}

}  // namespace bd::render
