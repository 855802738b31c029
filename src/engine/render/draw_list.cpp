#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/core/scene.h"
#include "engine/render/detail_level.h"

namespace bd::render {
namespace {

// Below this the model is too flat to invert for normals.
constexpr float kSmallestVolume = 1e-12f;

// A plane has no thickness, so its height may be left at zero.
Vec3 extentOf(const MeshRenderer& mesh) {
  return mesh.shape == Shape::Plane ? Vec3(mesh.size.x, 1.0f, mesh.size.z) : mesh.size;
}

// Solid unless the material asks for less than full cover in a number.
float opacityOf(const Material& material) {
  const float opacity = material.opacity;
  return std::isfinite(opacity) ? std::min(opacity, 1.0f) : 1.0f;
}

}  // namespace

void DrawList::collect(const Scene& scene) {
  for (size_t b = 0; b < batches_.size(); ++b) {
    batches_[b].clear();
    bounds_[b].clear();
    roundRadii_[b].clear();
    layerBits_[b].clear();
    sources_[b].clear();
  }
  layersUsed_ = 0;
  for (const MeshRenderer* mesh : scene.findAll<MeshRenderer>()) {
    const uint32_t layer = layerBit(mesh->layer);
    const float opacity = opacityOf(mesh->material);
    // A layer out of range has no bit that a camera could ask for.
    if (!mesh->enabled() || !mesh->gameObject().activeInHierarchy() || layer == 0 ||
        opacity <= 0.0f) {
      continue;
    }
    const glm::mat4 model = glm::scale(mesh->gameObject().worldMatrix(), extentOf(*mesh));
    const glm::mat3 turn(model);
    const float volume = glm::determinant(turn);
    if (!(std::abs(volume) > kSmallestVolume)) {
      continue;
    }
    InstanceData instance;
    instance.model = model;
    instance.normalTurn = glm::transpose(glm::inverse(turn));
    instance.colour = glm::vec4(mesh->material.colour, opacity);
    instance.size = glm::abs(mesh->size);
    const int pattern = patternIndexOf(mesh->material.name);
    const auto b = static_cast<size_t>(batchOf(mesh->shape, pattern, opacity < 1.0f));
    batches_[b].push_back(instance);
    bounds_[b].push_back(boundsOfUnitCube(model));
    roundRadii_[b].push_back(roundRadiusOf(mesh->shape, model));
    layerBits_[b].push_back(layer);
    sources_[b].push_back(mesh);
    layersUsed_ |= layer;
  }
}

size_t DrawList::instanceCount() const {
  size_t count = 0;
  for (const auto& list : batches_) {
    count += list.size();
  }
  return count;
}

}  // namespace bd::render
