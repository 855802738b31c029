/*
 * Holds the GL buffers for instanced drawing of the built-in shapes. Vertex and index buffers are
 * made once per shape and detail level; each batch and level adds a vertex array and an instance
 * buffer of its own, reading the shared shape buffers. For each visible set, upload() fills the
 * instance buffers and draw() then issues one call per batch and level. The constructor and
 * destructor need a current context, as do both of these.
 */
#include "engine/render/mesh_batches.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/render/shape_mesh.h"

namespace bd::render {
namespace {

// Attribute locations, as the mesh shader declares them.
constexpr GLuint kPosition = 0;
constexpr GLuint kNormal = 1;
constexpr GLuint kModel = 2;       // four columns: 2 to 5
constexpr GLuint kNormalTurn = 6;  // three columns: 6 to 8
constexpr GLuint kColour = 9;
constexpr GLuint kSize = 10;
// Counted in instances; uploadBatch() grows a buffer past this when a set needs it.
constexpr size_t kFirstCapacity = 64;

// With a buffer bound, GL reads the pointer argument as a byte offset into it.
const void* offsetPointer(size_t offset) {
  return reinterpret_cast<const void*>(static_cast<uintptr_t>(offset));
}

// Records the attribute in the bound vertex array, reading from whatever GL_ARRAY_BUFFER is bound
// now. The divisor of 1 moves it on once per instance instead of once per vertex.
void instanceAttribute(GLuint location, GLint components, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                        offsetPointer(offset));
  glVertexAttribDivisor(location, 1);
}

}  // namespace

// Shapes without detail levels use slot 0 alone. Making and uploading both loop to this bound, so
// level 1 of such a shape has no buffers to draw from.
int MeshBatches::levelsOf(Shape shape) {
  return hasDetailLevels(shape) ? kDetailLevels : 1;
}

MeshBatches::MeshBatches() {
  // Shapes come before batches because makeBatch() records their buffer names in its vertex
  // arrays.
  for (int s = 0; s < kShapeCount; ++s) {
    for (int level = 0; level < levelsOf(static_cast<Shape>(s)); ++level) {
      makeShape(static_cast<Shape>(s), level);
    }
  }
  for (int b = 0; b < DrawList::kBatchCount; ++b) {
    for (int level = 0; level < levelsOf(DrawList::shapeOf(b)); ++level) {
      makeBatch(b, level);
    }
  }
  // Unbinding keeps later attribute or index buffer bindings from altering the last batch's vertex
  // array.
  glBindVertexArray(0);
}

// Names never made are 0, which GL's deletes pass over.
MeshBatches::~MeshBatches() {
  for (const auto& levels : batches_) {
    for (const Batch& batch : levels) {
      glDeleteVertexArrays(1, &batch.vertexArray);
      glDeleteBuffers(1, &batch.instances);
    }
  }
  for (const auto& levels : shapes_) {
    for (const ShapeBuffers& shape : levels) {
      glDeleteBuffers(1, &shape.vertices);
      glDeleteBuffers(1, &shape.indices);
    }
  }
}

void MeshBatches::makeShape(Shape shape, int level) {
  const ShapeMesh mesh = buildShapeMesh(shape, level);
  ShapeBuffers& buffers = shapes_[static_cast<size_t>(shape)][static_cast<size_t>(level)];
  glGenBuffers(1, &buffers.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &buffers.indices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint16_t)), mesh.indices.data(),
               GL_STATIC_DRAW);
  buffers.indexCount = static_cast<GLsizei>(mesh.indices.size());
}

void MeshBatches::makeBatch(int index, int level) {
  Batch& batch = batches_[static_cast<size_t>(index)][static_cast<size_t>(level)];
  const ShapeBuffers& shape =
      shapes_[static_cast<size_t>(DrawList::shapeOf(index))][static_cast<size_t>(level)];
  glGenVertexArrays(1, &batch.vertexArray);
  glBindVertexArray(batch.vertexArray);
  // glVertexAttribPointer captures the buffer bound at the call, so the shape's vertices are bound
  // for position and normal, and the instance buffer only afterwards.
  glBindBuffer(GL_ARRAY_BUFFER, shape.vertices);
  glEnableVertexAttribArray(kPosition);
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        offsetPointer(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(kNormal);
  glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        offsetPointer(offsetof(MeshVertex, normal)));
  // The index buffer binding is part of the vertex array's state, so draw() has no need to bind
  // it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, shape.indices);

  glGenBuffers(1, &batch.instances);
  glBindBuffer(GL_ARRAY_BUFFER, batch.instances);
  batch.capacity = kFirstCapacity;
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.capacity * sizeof(InstanceData)),
               nullptr, GL_STREAM_DRAW);
  // A matrix attribute takes one location per column: column 2 of the model goes to location 4, 32
  // bytes into `model`.
  for (GLuint column = 0; column < 4; ++column) {
    instanceAttribute(kModel + column, 4,
                      offsetof(InstanceData, model) + column * sizeof(glm::vec4));
  }
  // These columns are three floats, 12 bytes apart: column 2 goes to location 8, 24 bytes in.
  for (GLuint column = 0; column < 3; ++column) {
    instanceAttribute(kNormalTurn + column, 3,
                      offsetof(InstanceData, normalTurn) + column * sizeof(glm::vec3));
  }
  instanceAttribute(kColour, 4, offsetof(InstanceData, colour));
  instanceAttribute(kSize, 3, offsetof(InstanceData, size));
}

void MeshBatches::upload(const VisibleSet& set) {
  for (int b = 0; b < DrawList::kBatchCount; ++b) {
    for (int level = 0; level < levelsOf(DrawList::shapeOf(b)); ++level) {
      uploadBatch(set.batch(b, level),
                  batches_[static_cast<size_t>(b)][static_cast<size_t>(level)]);
    }
  }
}

void MeshBatches::uploadBatch(const std::vector<InstanceData>& instances, Batch& batch) {
  // The buffer keeps its earlier instances here, so draw() must be given this set's count, zero,
  // and not an older one.
  if (instances.empty()) {
    return;
  }
  glBindBuffer(GL_ARRAY_BUFFER, batch.instances);
  // Doubling keeps growth rare: from 64, 65 instances give 128, while 300 give exactly 300.
  // Capacity never shrinks.
  if (instances.size() > batch.capacity) {
    batch.capacity = std::max(instances.size(), batch.capacity * 2);
  }
  // A fresh store each time lets the driver keep drawing from the last camera's or frame's data
  // meanwhile.
  const auto bytes = static_cast<GLsizeiptr>(batch.capacity * sizeof(InstanceData));
  // The buffer keeps its name, so the vertex array's attribute pointers stay valid when the store
  // is replaced or grows.
  glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0,
                  static_cast<GLsizeiptr>(instances.size() * sizeof(InstanceData)),
                  instances.data());
}

// `instances` must not exceed what the last upload() put in this batch and level. The vertex array
// stays bound afterwards.
size_t MeshBatches::draw(int batch, int level, size_t instances) const {
  const auto at = static_cast<size_t>(level);
  const ShapeBuffers& shape = shapes_[static_cast<size_t>(DrawList::shapeOf(batch))][at];
  glBindVertexArray(batches_[static_cast<size_t>(batch)][at].vertexArray);
  // The index type must match the uint16_t indices that makeShape() uploads.
  glDrawElementsInstanced(GL_TRIANGLES, shape.indexCount, GL_UNSIGNED_SHORT, nullptr,
                          static_cast<GLsizei>(instances));
  // Triangles drawn, three indices each: 36 indices and 10 instances give 120.
  return instances * static_cast<size_t>(shape.indexCount / 3);
}

}  // namespace bd::render
