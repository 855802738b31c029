#pragma once

#include <array>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl_api.h"
#include "engine/render/shape_mesh.h"
#include "engine/render/visible_set.h"

namespace bd::render {

// The GL side of the draw list: one vertex and index buffer per shape and level of detail, and per
// (shape, pattern) batch and level a vertex array with its own instance buffer. Needs a current
// context.
class MeshBatches {
 public:
  MeshBatches();
  ~MeshBatches();
  MeshBatches(const MeshBatches&) = delete;
  MeshBatches& operator=(const MeshBatches&) = delete;

  // One upload per batch, level and camera; the buffers grow and then keep their size.
  void upload(const VisibleSet& set);
  // One instanced draw of the batch's shape at a level; the caller has set the program and its
  // texture. Returns the triangles sent.
  size_t draw(int batch, int level, size_t instances) const;

 private:
  struct ShapeBuffers {
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
  };
  struct Batch {
    GLuint vertexArray = 0;
    GLuint instances = 0;
    size_t capacity = 0;  // instances the buffer holds
  };

  static int levelsOf(Shape shape);
  void makeShape(Shape shape, int level);
  void makeBatch(int index, int level);
  static void uploadBatch(const std::vector<InstanceData>& instances, Batch& batch);

  std::array<std::array<ShapeBuffers, kDetailLevels>, kShapeCount> shapes_;
  std::array<std::array<Batch, kDetailLevels>, DrawList::kBatchCount> batches_;
};

}  // namespace bd::render
