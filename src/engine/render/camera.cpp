/*
 * Turns a camera's pose and lens settings into matrices, converts between world points and screen
 * pixels, and picks a scene's main camera. Both conversions use the same view(), projection() and
 * pixelRect(), so they undo each other within one viewport; pixel y grows upwards. The enable,
 * disable and destroy hooks keep the scene's CameraList up to date, and main() searches that list
 * before it turns to the whole scene.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/type_builder.h"
#include "engine/render/camera_list.h"

namespace bd::render {
namespace {

// Keeps the projection finite when a script sets clip planes or the field of view out of range.
constexpr float kSmallestNear = 1e-4f;
constexpr float kSmallestDepthRange = 1e-3f;
constexpr float kSmallestFov = 0.1f;
constexpr float kLargestFov = 179.0f;
constexpr float kSmallestW = 1e-6f;

}  // namespace

void Camera::describe(TypeBuilder<Camera>& type) {
  type.field("fieldOfView", &Camera::fieldOfView)
      .field("nearClip", &Camera::nearClip)
      .field("farClip", &Camera::farClip)
      .field("depth", &Camera::depth)
      .field("clearColour", &Camera::clearColour)
      .field("redrawEvery", &Camera::redrawEvery)
      .field("background", &Camera::background)
      .field("layers", &Camera::layers)
      .field("fog", &Camera::fog)
      .field("groundLayers", &Camera::groundLayers);
}

glm::mat4 Camera::view() const {
  const GameObject& object = gameObject();
  const Vec3 eye = object.position();
  const Quat turn = object.rotation();
  return glm::lookAtLH(eye, eye + math::forward(turn), math::up(turn));
}

glm::mat4 Camera::projection(int screenW, int screenH) const {
  const glm::ivec4 rect = pixelRect(screenW, screenH);
  // pixelRect never returns a side below 1, so this cannot divide by zero.
  const float aspect = static_cast<float>(rect.z) / static_cast<float>(rect.w);
  const float fov = std::clamp(fieldOfView, kSmallestFov, kLargestFov);
  const float nearPlane = std::max(nearClip, kSmallestNear);
  // Measured from the near plane after its own clamp, so far stays beyond near: nearClip 5 with
  // farClip 2 gives a far plane of 5.001.
  const float farPlane = std::max(farClip, nearPlane + kSmallestDepthRange);
  return glm::perspectiveLH_NO(glm::radians(fov), aspect, nearPlane, farPlane);
}

ViewVolume Camera::viewVolume(int screenW, int screenH) const {
  // Matrices apply from right to left: a world point goes through the view first and the
  // projection second.
  return {projection(screenW, screenH) * view(), gameObject().position(), cullDistance};
}

glm::ivec4 Camera::pixelRect(int screenW, int screenH) const {
  const float w = static_cast<float>(std::max(screenW, 1));
  const float h = static_cast<float>(std::max(screenH, 1));
  const int x = static_cast<int>(std::lround(viewport.x * w));
  const int y = static_cast<int>(std::lround(viewport.y * h));
  // On a screen 800 wide, a viewport width of 0.5 gives 400 pixels, and a width of 0 still gives
  // 1.
  const int width = std::max(1, static_cast<int>(std::lround(viewport.width * w)));
  const int height = std::max(1, static_cast<int>(std::lround(viewport.height * h)));
  return {x, y, width, height};
}

Vec3 Camera::worldToScreen(Vec3 world, int screenW, int screenH) const {
  const glm::vec4 eye = view() * glm::vec4(world, 1.0f);
  const glm::vec4 clip = projection(screenW, screenH) * eye;
  // A point in the camera's plane has no place on screen; nudging w keeps the numbers finite.
  const float w = std::abs(clip.w) < kSmallestW ? std::copysign(kSmallestW, clip.w) : clip.w;
  const glm::ivec4 rect = pixelRect(screenW, screenH);
  // Clip space runs from -1 to 1 across the viewport. With the rectangle starting at 100 and 400
  // wide, 0 lands on 0.5 * 400 + 100 = 300.
  const float x =
      static_cast<float>(rect.x) + (clip.x / w * 0.5f + 0.5f) * static_cast<float>(rect.z);
  const float y =
      static_cast<float>(rect.y) + (clip.y / w * 0.5f + 0.5f) * static_cast<float>(rect.w);
  // The third value is the distance along the camera's forward axis in world units, not a depth
  // buffer value; it is negative for a point behind the camera.
  return {x, y, eye.z};
}

Ray Camera::screenRay(Vec2 pixel, int screenW, int screenH) const {
  const glm::ivec4 rect = pixelRect(screenW, screenH);
  // The reverse of worldToScreen: pixel 300 in a rectangle starting at 100 and 400 wide gives 200
  // / 400 * 2 - 1 = 0.
  const float ndcX =
      (pixel.x - static_cast<float>(rect.x)) / static_cast<float>(rect.z) * 2.0f - 1.0f;
  const float ndcY =
      (pixel.y - static_cast<float>(rect.y)) / static_cast<float>(rect.w) * 2.0f - 1.0f;
  const glm::mat4 toWorld = glm::inverse(projection(screenW, screenH) * view());
  // Depths -1 and 1 are the near and far planes under the perspectiveLH_NO convention; another
  // projection convention would need other values here.
  glm::vec4 nearPoint = toWorld * glm::vec4(ndcX, ndcY, -1.0f, 1.0f);
  glm::vec4 farPoint = toWorld * glm::vec4(ndcX, ndcY, 1.0f, 1.0f);
  // The inverse projection leaves a w other than 1, so dividing by it is what gives a world
  // position. The ray therefore starts on the near plane, not at the camera.
  const Vec3 from = Vec3(nearPoint) / nearPoint.w;
  const Vec3 to = Vec3(farPoint) / farPoint.w;
  return {from, glm::normalize(to - from)};
}

bool Camera::renders() const {
  return alive() && enabled() && gameObject().activeInHierarchy();
}

void Camera::onEnable() {
  scene().system<CameraList>().switchedOn(*this);
}

void Camera::onDisable() {
  scene().system<CameraList>().switchedOff(*this);
}

void Camera::onDestroy() {
  scene().system<CameraList>().switchedOff(*this);
}

namespace {

bool isMain(const Camera& camera) {
  return camera.gameObject().tag() == "MainCamera";
}

// The answer by the scene's creation order, for when the cameras that are on leave a choice.
Camera* firstInScene(const Scene& scene) {
  // The first rendering camera with the tag wins at once. The first rendering one is remembered in
  // case none has the tag, and null is returned when none renders.
  Camera* firstRendering = nullptr;
  for (Camera* camera : scene.findAll<Camera>()) {
    if (!camera->renders()) {
      continue;
    }
    if (isMain(*camera)) {
      return camera;
    }
    if (firstRendering == nullptr) {
      firstRendering = camera;
    }
  }
  return firstRendering;
}

}  // namespace

// Almost always one camera alone is tagged, or one alone renders: that one is the answer
// whichever came first, so the scene's order is only asked for when there is a choice.
Camera* Camera::main(const Scene& scene) {
  Camera* tagged = nullptr;
  Camera* rendering = nullptr;
  int taggedCount = 0;
  int renderingCount = 0;
  for (Camera* camera : scene.system<CameraList>().on()) {
    if (!camera->renders()) {
      continue;
    }
    ++renderingCount;
    // `rendering` and `tagged` hold the last camera seen, so each is a clear answer only while its
    // count is 1.
    rendering = camera;
    if (isMain(*camera)) {
      ++taggedCount;
      tagged = camera;
    }
  }
  if (taggedCount == 1) {
    return tagged;
  }
  // With no camera rendering this returns null. Two rendering without a tag, or two tagged, go on
  // to the scene's order.
  if (taggedCount == 0 && renderingCount <= 1) {
    return rendering;
  }
  return firstInScene(scene);
}

}  // namespace bd::render
