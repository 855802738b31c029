/*
 * Cuts world-space triangles into square tiles and builds a Detour navigation mesh from them with
 * Recast. buildNavMesh derives one base configuration, marks the triangles flat enough to walk on,
 * lays a grid over their bounds and reserves an empty mesh before any tile is built. Worker
 * threads then take each tile from voxels to polygons to Detour data, sharing input they do not
 * change, a counter and one result slot per tile. A single loop adds the tiles to the mesh
 * afterwards, and the first failure there ends the build without a mesh.
 */
#include "engine/nav/nav_mesh_builder.h"

#include <DetourNavMeshBuilder.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/core/worker_threads.h"

namespace bd::nav {
namespace {

// Polygon references have 32 bits; the tile and polygon numbers share 22 of them with the rest
// left for the salt that tells a rebuilt tile from its predecessor.
constexpr int kTileAndPolygonBits = 22;

// Recast reports its own failures through the context; they go to the engine's log.
class LoggingContext : public rcContext {
 public:
  // False turns off both logging and timers; only logging is turned back on.
  LoggingContext() : rcContext(false) { enableLog(true); }

 protected:
  void doLog(const rcLogCategory category, const char* message, const int length) override {
    if (category == RC_LOG_ERROR) {
      spdlog::error("navigation mesh: {}", std::string_view(message, static_cast<size_t>(length)));
    }
  }
};

// Input common to the tiles. The geometry and areas are held by reference, so both must outlive
// it, and the bounds are those of the whole geometry.
struct Source {
  const NavGeometry& geometry;
  const NavAreas& marked;
  std::vector<unsigned char> areas;  // walkable or not, per triangle
  float bmin[3];
  float bmax[3];
};

struct TileGrid {
  int across = 0;  // along x
  int deep = 0;    // along z
  float size = 0;  // metres a side
};

// Turns metres into whole cells, rounding against the agent: height and radius up, climb down. The
// default settings give a height of 2.0 / 0.2 = 10 cells, a climb of 0.5 / 0.2 = 2.5, so 2, and a
// radius of 0.4 / 0.3 = 1.33, so 2.
rcConfig baseConfig(const NavBuildSettings& s) {
  rcConfig config{};
  config.cs = s.cellSize;
  config.ch = s.cellHeight;
  config.walkableSlopeAngle = s.maxSlope;
  config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  config.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
  config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  config.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
  config.maxSimplificationError = s.maxEdgeError;
  config.minRegionArea = s.minRegionCells;
  config.mergeRegionArea = s.mergeRegionCells;
  config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  config.tileSize = s.tileCells;
  // A border of cells round each tile lets its edges match its neighbours'.
  config.borderSize = config.walkableRadius + 3;
  // With the defaults the border is 2 + 3 = 5 cells, so a tile samples 128 + 10 = 138 cells a
  // side.
  config.width = config.tileSize + 2 * config.borderSize;
  config.height = config.width;
  // This build of Recast faults on a detail mesh without samples of its own.
  config.detailSampleDist = s.cellSize * 6.0f;
  config.detailSampleMaxError = s.cellHeight;
  return config;
}

rcConfig tileConfig(const rcConfig& base, const Source& source, const TileGrid& grid, int x,
                    int z) {
  rcConfig config = base;
  const float border = static_cast<float>(config.borderSize) * config.cs;
  rcVcopy(config.bmin, source.bmin);
  rcVcopy(config.bmax, source.bmax);
  config.bmin[0] = source.bmin[0] + static_cast<float>(x) * grid.size - border;
  config.bmin[2] = source.bmin[2] + static_cast<float>(z) * grid.size - border;
  config.bmax[0] = source.bmin[0] + static_cast<float>(x + 1) * grid.size + border;
  config.bmax[2] = source.bmin[2] + static_cast<float>(z + 1) * grid.size + border;
  return config;
}

// The walkable open space above the geometry, with room for the agent's height and radius.
CompactPtr compactField(rcContext& ctx, const Source& source, const rcConfig& config) {
  HeightfieldPtr solid(rcAllocHeightfield());
  const NavGeometry& g = source.geometry;
  if (!solid ||
      !rcCreateHeightfield(&ctx, *solid, config.width, config.height, config.bmin, config.bmax,
                           config.cs, config.ch) ||
      !rcRasterizeTriangles(&ctx, g.vertices.data(), g.vertexCount(), g.triangles.data(),
                            source.areas.data(), g.triangleCount(), *solid, config.walkableClimb)) {
    return nullptr;
  }
  // The order matters: the first filter makes low obstacles the agent can step onto walkable, and
  // the next two take away ledges and spans without headroom, also among those just added.
  rcFilterLowHangingWalkableObstacles(&ctx, config.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, config.walkableHeight, config.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, config.walkableHeight, *solid);
  CompactPtr open(rcAllocCompactHeightfield());
  if (!open ||
      !rcBuildCompactHeightfield(&ctx, config.walkableHeight, config.walkableClimb, *solid,
                                 *open) ||
      !rcErodeWalkableArea(&ctx, config.walkableRadius, *open)) {
    return nullptr;
  }
  // Marking comes after erosion and changes only cells that are still walkable, so a volume cannot
  // open up a wall or its margin. Where boxes overlap, the later one in the list wins.
  for (const NavAreaBox& box : source.marked.boxes) {
    rcMarkConvexPolyArea(&ctx, box.outline.data(), static_cast<int>(box.outline.size() / 3),
                         box.bottom, box.top, static_cast<unsigned char>(box.area), *open);
  }
  return open;
}

struct Polygons {
  PolyMeshPtr mesh;
  DetailPtr detail;
};

// Monotone regions need no distance field, which keeps a city-sized build quick.
Polygons polygons(rcContext& ctx, rcCompactHeightfield& open, const rcConfig& config,
                  const NavAreas& marked) {
  ContoursPtr contours(rcAllocContourSet());
  Polygons out{PolyMeshPtr(rcAllocPolyMesh()), DetailPtr(rcAllocPolyMeshDetail())};
  if (!contours || !out.mesh || !out.detail ||
      !rcBuildRegionsMonotone(&ctx, open, config.borderSize, config.minRegionArea,
                              config.mergeRegionArea) ||
      !rcBuildContours(&ctx, open, config.maxSimplificationError, config.maxEdgeLen, *contours) ||
      !rcBuildPolyMesh(&ctx, *contours, config.maxVertsPerPoly, *out.mesh) ||
      !rcBuildPolyMeshDetail(&ctx, *out.mesh, open, config.detailSampleDist,
                             config.detailSampleMaxError, *out.detail)) {
    // Null handles tell buildTile that a step failed; what was allocated so far is freed on the
    // way out.
    return {};
  }
  // Recast's own mark for walkable is the default area to Detour's queries.
  for (int i = 0; i < out.mesh->npolys; ++i) {
    unsigned char& area = out.mesh->areas[i];
    if (area == RC_WALKABLE_AREA) {
      area = kDefaultArea;
    }
    // Read after the change above, so plain walkable polygons get the default area's flag. A
    // polygon with flag 0 matches no include flags, and queries pass it by.
    out.mesh->flags[i] = area < kAreaCount ? marked.flags[area] : 0;
  }
  return out;
}

// Only borrows the polygons' arrays, so they must live until dtCreateNavMeshData has copied them.
// The agent's sizes go in as metres here, not as the cell counts of the configuration.
dtNavMeshCreateParams detourParams(const Polygons& p, const rcConfig& config,
                                   const NavBuildSettings& s) {
  dtNavMeshCreateParams params{};
  params.verts = p.mesh->verts;
  params.vertCount = p.mesh->nverts;
  params.polys = p.mesh->polys;
  params.polyAreas = p.mesh->areas;
  params.polyFlags = p.mesh->flags;
  params.polyCount = p.mesh->npolys;
  params.nvp = p.mesh->nvp;
  params.detailMeshes = p.detail->meshes;
  params.detailVerts = p.detail->verts;
  params.detailVertsCount = p.detail->nverts;
  params.detailTris = p.detail->tris;
  params.detailTriCount = p.detail->ntris;
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentClimb;
  // Recast has taken the border off these bounds by now, so neighbouring tiles meet at their
  // edges.
  rcVcopy(params.bmin, p.mesh->bmin);
  rcVcopy(params.bmax, p.mesh->bmax);
  params.cs = config.cs;
  params.ch = config.ch;
  params.buildBvTree = true;
  return params;
}

// Has three outcomes: failed is set, there is no data because the tile is empty, or there is data
// with its polygon count.
struct Tile {
  TileDataPtr data;
  int size = 0;
  int polygons = 0;
  bool failed = false;
};

// An empty tile (nothing walkable there) is no failure.
Tile buildTile(rcContext& ctx, const Source& source, const rcConfig& config,
               const NavBuildSettings& s, int x, int z) {
  Tile tile;
  CompactPtr open = compactField(ctx, source, config);
  const Polygons polys = open ? polygons(ctx, *open, config, source.marked) : Polygons{};
  if (!polys.mesh) {
    tile.failed = true;
    return tile;
  }
  // dtCreateNavMeshData refuses a mesh without polygons, so an empty tile must leave before that
  // call or it would count as failed.
  if (polys.mesh->npolys == 0) {
    return tile;
  }
  dtNavMeshCreateParams params = detourParams(polys, config, s);
  params.tileX = x;
  // Detour numbers tiles in x and y; its y is the grid's z.
  params.tileY = z;
  unsigned char* data = nullptr;
  if (!dtCreateNavMeshData(&params, &data, &tile.size)) {
    tile.failed = true;
    return tile;
  }
  tile.data.reset(data);
  tile.polygons = polys.mesh->npolys;
  return tile;
}

// Tiles are independent of each other, so they are built on as many threads as the machine
// offers (up to 8); each thread takes the next tile not yet taken.
std::vector<Tile> buildTiles(const Source& source, const rcConfig& base, const TileGrid& grid,
                             const NavBuildSettings& s) {
  const int count = grid.across * grid.deep;
  std::vector<Tile> tiles(static_cast<size_t>(count));
  std::atomic<int> next{0};
  auto work = [&] {
    LoggingContext ctx;
    // Each fetch gives out an index once, so no two threads write the same slot, and the vector,
    // sized beforehand, needs no lock. In a grid 3 across, index 7 is x = 1, z = 2.
    for (int i = next++; i < count; i = next++) {
      const int x = i % grid.across;
      const int z = i / grid.across;
      tiles[static_cast<size_t>(i)] =
          buildTile(ctx, source, tileConfig(base, source, grid, x, z), s, x, z);
    }
  };
  runOnThreads(std::min(count, 8), work);
  return tiles;
}

// The fewest bits that can number this many things: 1 needs 0, 15 and 16 need 4, 17 needs 5.
int bitsFor(int count) {
  int bits = 0;
  while ((1 << bits) < count) {
    ++bits;
  }
  return bits;
}

NavMeshPtr emptyMesh(const Source& source, const TileGrid& grid) {
  const int tileBits = bitsFor(grid.across * grid.deep);
  // Keeps at least 8 bits, or 256 polygons, for each tile, which limits the grid to 2^14 = 16384
  // tiles.
  if (tileBits > kTileAndPolygonBits - 8) {
    return nullptr;  // so many tiles would leave too few polygons to each
  }
  dtNavMeshParams params{};
  // Origin and tile size must agree with those tileConfig uses, or positions would be looked up in
  // the wrong tile.
  rcVcopy(params.orig, source.bmin);
  params.tileWidth = grid.size;
  params.tileHeight = grid.size;
  params.maxTiles = 1 << tileBits;
  // A grid of 5 by 3 has 15 tiles: 4 bits reserve room for 16, and the other 18 allow 262144
  // polygons in each.
  params.maxPolys = 1 << (kTileAndPolygonBits - tileBits);
  NavMeshPtr mesh(dtAllocNavMesh());
  if (!mesh || dtStatusFailed(mesh->init(&params))) {
    return nullptr;
  }
  return mesh;
}

TileGrid gridOver(const Source& source, const rcConfig& base) {
  TileGrid grid;
  grid.size = static_cast<float>(base.tileSize) * base.cs;
  const auto tilesOver = [&](int axis) {
    // Rounded up so that the last tile covers the remainder: 100 m in tiles of 38.4 m needs 3. An
    // axis without extent still gets one tile, so the grid is not empty.
    return std::max(
        1, static_cast<int>(std::ceil((source.bmax[axis] - source.bmin[axis]) / grid.size)));
  };
  grid.across = tilesOver(0);
  grid.deep = tilesOver(2);
  return grid;
}

// Hands the built tiles to the mesh; what went wrong, or nothing.
std::string addTiles(dtNavMesh& mesh, std::vector<Tile>& tiles, NavBuildResult& result) {
  for (Tile& tile : tiles) {
    if (tile.failed) {
      return "a tile could not be built";
    }
    if (!tile.data) {
      continue;
    }
    // More polygons than the references number would alias polygons of the next tile.
    if (tile.polygons > mesh.getParams()->maxPolys ||
        dtStatusFailed(mesh.addTile(tile.data.get(), tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
      return "a tile did not fit the mesh";
    }
    tile.data.release();  // the mesh frees it now
    result.polygonCount += tile.polygons;
    ++result.tileCount;
  }
  return {};
}

Source describe(const NavGeometry& geometry, const NavAreas& areas, const rcConfig& config) {
  Source source{
      geometry, areas, std::vector<unsigned char>(geometry.triangles.size() / 3, 0), {}, {}};
  rcContext quiet(false);
  // Sets the triangles within the slope and leaves the others alone, which is why the areas start
  // at 0, Recast's value for unwalkable.
  rcMarkWalkableTriangles(&quiet, config.walkableSlopeAngle, geometry.vertices.data(),
                          geometry.vertexCount(), geometry.triangles.data(),
                          geometry.triangleCount(), source.areas.data());
  rcCalcBounds(geometry.vertices.data(), geometry.vertexCount(), source.bmin, source.bmax);
  return source;
}

}  // namespace

NavBuildResult buildNavMesh(const NavGeometry& geometry, const NavBuildSettings& settings,
                            const NavAreas& areas) {
  NavBuildResult result;
  if (geometry.empty()) {
    result.error = "no walkable geometry";
    return result;
  }
  const rcConfig base = baseConfig(settings);
  const Source source = describe(geometry, areas, base);
  const TileGrid grid = gridOver(source, base);
  // Comes before the tiles, so a grid too large to number fails before the long work starts.
  NavMeshPtr mesh = emptyMesh(source, grid);
  if (!mesh) {
    result.error = "the area is too large for its tiles";
    return result;
  }
  std::vector<Tile> tiles = buildTiles(source, base, grid, settings);
  result.error = addTiles(*mesh, tiles, result);
  // One empty tile is fine; a grid of nothing but empty tiles is an error.
  if (result.error.empty() && result.tileCount == 0) {
    result.error = "nothing is walkable";
  }
  if (result.error.empty()) {
    result.mesh = std::move(mesh);
  }
  return result;
}

}  // namespace bd::nav
