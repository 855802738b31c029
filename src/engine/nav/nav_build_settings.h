#pragma once

namespace bd::nav {

// The agent the mesh is cut for and the grid it is sampled on, in metres and degrees.
struct NavBuildSettings {
  float cellSize = 0.3f;
  float cellHeight = 0.2f;
  float agentRadius = 0.4f;
  float agentHeight = 2.0f;
  float agentClimb = 0.5f;
  float maxSlope = 45.0f;
  float maxEdgeLength = 12.0f;
  float maxEdgeError = 1.3f;
  int minRegionCells = 8 * 8;
  int mergeRegionCells = 20 * 20;
  // The mesh is cut in square tiles of this many cells a side: a tile with a few holes
  // triangulates fast, one over a whole city with thousands of them does not.
  int tileCells = 128;
};

}  // namespace bd::nav
