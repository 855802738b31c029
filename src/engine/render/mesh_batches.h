#pragma once

#include <array>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl_api.h"
#include "engine/render/visible_set.h"

namespace bd::render {

// The GL side of the draw list: one vertex and index buffer per shape, and per (shape, pattern)
// batch a vertex array with its own instance buffer. Needs a current context.
class MeshBatches {
 public:
  MeshBatches();
  ~MeshBatches();
  MeshBatches(const MeshBatches&) = delete;
  MeshBatches& operator=(const MeshBatches&) = delete;

  // One upload per batch and camera; the buffers grow and then keep their size.
  void upload(const VisibleSet& set);
  // One instanced draw of the batch's shape; the caller has set the program and its texture.
  void draw(int batch, size_t instances) const;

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

  void makeShape(Shape shape);
  void makeBatch(int index);

  std::array<ShapeBuffers, kShapeCount> shapes_;
  std::array<Batch, DrawList::kBatchCount> batches_;
};

}  // namespace bd::render
