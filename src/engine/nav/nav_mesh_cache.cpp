/*
 * Keeps a built navigation mesh in one file and takes it up again for the same input. The file is
 * a FileHeader followed by a 32-bit size and Detour's raw data for each tile. navMeshKey hashes
 * the input into the key that saveNavMesh stores and loadNavMesh compares. Loading tests the
 * header, then the checksum, then each tile's size against its counts before Detour gets the tile.
 * Values are written as they lie in memory, so a file only suits builds with the same struct
 * layout and byte order.
 */
#include "engine/nav/nav_mesh_cache.h"

#include <DetourCommon.h>

#include <cstring>
#include <fstream>
#include <limits>
#include <span>
#include <system_error>
#include <vector>

#include "engine/core/whole_file.h"

namespace bd::nav {
namespace {

constexpr uint32_t kMagic = 0x564e4442;  // "BDNV"
// Raised when what a saved mesh holds changes its meaning (2: polygons carry their areas).
constexpr uint32_t kVersion = 2;
constexpr uint64_t kHashStart = 0xcbf29ce484222325ull;
constexpr uint64_t kHashPrime = 0x100000001b3ull;
// Far more than the mesh of a city; a bigger file is no mesh this game saved.
constexpr std::uintmax_t kLargestSavedMesh = 256u * 1024u * 1024u;

// Written and read as raw bytes, so a change to these fields or their order needs a new kVersion.
struct FileHeader {
  uint32_t magic = kMagic;
  uint32_t version = kVersion;
  uint64_t key = 0;
  uint64_t checksum = 0;  // of everything after the header
  dtNavMeshParams params{};
  int32_t tileCount = 0;
};

// FNV-1a: stable from run to run, unlike std::hash.
uint64_t hashBytes(uint64_t hash, std::span<const unsigned char> bytes) {
  for (unsigned char byte : bytes) {
    // The product is meant to wrap at 64 bits.
    hash = (hash ^ byte) * kHashPrime;
  }
  return hash;
}

template <class T>
uint64_t hashOf(uint64_t hash, const T* values, size_t count) {
  // T must have no padding, whose bytes could make equal values hash apart; the callers pass plain
  // numbers.
  return hashBytes(hash, {reinterpret_cast<const unsigned char*>(values), count * sizeof(T)});
}

template <class T>
void put(std::vector<unsigned char>& out, const T& value) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
  out.insert(out.end(), bytes, bytes + sizeof(T));
}

// The size Detour will read for the counts in a tile's header; anything else is damage.
bool tileSizeMatches(const unsigned char* data, size_t size) {
  if (size < sizeof(dtMeshHeader)) {
    return false;
  }
  dtMeshHeader h;
  // Copied out rather than cast, since the data follows a size in the file and need not be
  // aligned.
  std::memcpy(&h, data, sizeof(h));
  const int counts[] = {h.vertCount,       h.polyCount,      h.maxLinkCount, h.detailMeshCount,
                        h.detailVertCount, h.detailTriCount, h.bvNodeCount,  h.offMeshConCount};
  for (int count : counts) {
    // The upper limit keeps the products below within an int: 2^24 polygons of 32 bytes come to
    // 2^29.
    if (count < 0 || count > (1 << 24)) {
      return false;
    }
  }
  // Detour lays a tile out as these blocks in a row, each padded to 4 bytes, and finds them from
  // the counts alone.
  const size_t expected =
      static_cast<size_t>(dtAlign4(static_cast<int>(sizeof(dtMeshHeader)))) +
      static_cast<size_t>(dtAlign4(static_cast<int>(sizeof(float)) * 3 * h.vertCount)) +
      static_cast<size_t>(dtAlign4(static_cast<int>(sizeof(dtPoly)) * h.polyCount)) +
      static_cast<size_t>(dtAlign4(static_cast<int>(sizeof(dtLink)) * h.maxLinkCount)) +
      static_cast<size_t>(dtAlign4(static_cast<int>(sizeof(dtPolyDetail)) * h.detailMeshCount)) +
      static_cast<size_t>(dtAlign4(static_cast<int>(sizeof(float)) * 3 * h.detailVertCount)) +
      static_cast<size_t>(dtAlign4(4 * h.detailTriCount)) +
      static_cast<size_t>(dtAlign4(static_cast<int>(sizeof(dtBVNode)) * h.bvNodeCount)) +
      static_cast<size_t>(
          dtAlign4(static_cast<int>(sizeof(dtOffMeshConnection)) * h.offMeshConCount));
  return expected == size;
}

std::vector<unsigned char> tilesOf(const dtNavMesh& mesh, int32_t& tileCount) {
  std::vector<unsigned char> out;
  tileCount = 0;
  // The mesh has slots for its maximum of tiles, and those without a header are empty, so only the
  // tiles written are counted.
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    if (tile == nullptr || tile->header == nullptr || tile->dataSize <= 0) {
      continue;
    }
    put(out, static_cast<int32_t>(tile->dataSize));
    out.insert(out.end(), tile->data, tile->data + tile->dataSize);
    ++tileCount;
  }
  return out;
}

bool addTiles(dtNavMesh& mesh, std::span<const unsigned char> body, int32_t tileCount) {
  size_t at = 0;
  for (int32_t t = 0; t < tileCount; ++t) {
    int32_t size = 0;
    // Compared with what is left, not added to `at`, so a large size cannot overflow the sum. `at`
    // stays within the body throughout.
    if (body.size() - at < sizeof(size)) {
      return false;
    }
    std::memcpy(&size, body.data() + at, sizeof(size));
    at += sizeof(size);
    // The sign is tested before the cast, which would turn a negative size into a huge one.
    if (size <= 0 || static_cast<size_t>(size) > body.size() - at ||
        !tileSizeMatches(body.data() + at, static_cast<size_t>(size))) {
      return false;
    }
    // The mesh will free the tile with dtFree, so it needs a copy from dtAlloc and cannot point
    // into the file's bytes.
    TileDataPtr data(static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM)));
    if (!data) {
      return false;
    }
    std::memcpy(data.get(), body.data() + at, static_cast<size_t>(size));
    at += static_cast<size_t>(size);
    // After a failure the handle still owns the copy and frees it.
    if (dtStatusFailed(mesh.addTile(data.get(), size, DT_TILE_FREE_DATA, 0, nullptr))) {
      return false;
    }
    data.release();  // the mesh frees it now
  }
  // Bytes left over mean that the tile count and the body disagree.
  return at == body.size();
}

}  // namespace

uint64_t navMeshKey(const NavGeometry& geometry, const NavBuildSettings& s, const NavAreas& areas) {
  uint64_t hash = kHashStart;
  for (const NavAreaBox& box : areas.boxes) {
    const float heights[] = {box.bottom, box.top};
    // The outline's length goes in ahead of its corners, so moving a corner from one box to the
    // next changes the input to the hash.
    const int32_t counts[] = {box.area, static_cast<int32_t>(box.outline.size())};
    hash = hashOf(hash, counts, std::size(counts));
    hash = hashOf(hash, box.outline.data(), box.outline.size());
    hash = hashOf(hash, heights, std::size(heights));
  }
  hash = hashOf(hash, areas.flags.data(), areas.flags.size());
  hash = hashOf(hash, geometry.vertices.data(), geometry.vertices.size());
  hash = hashOf(hash, geometry.triangles.data(), geometry.triangles.size());
  // A new build setting has to join one of these lists, or a mesh saved under its old value would
  // still match.
  const float sizes[] = {s.cellSize,   s.cellHeight, s.agentRadius,   s.agentHeight,
                         s.agentClimb, s.maxSlope,   s.maxEdgeLength, s.maxEdgeError};
  const int counts[] = {s.minRegionCells, s.mergeRegionCells, s.tileCells};
  hash = hashOf(hash, sizes, std::size(sizes));
  return hashOf(hash, counts, std::size(counts));
}

bool saveNavMesh(const dtNavMesh& mesh, uint64_t key, const std::filesystem::path& file,
                 std::string& why) {
  FileHeader header;
  header.key = key;
  header.params = *mesh.getParams();
  // This also fills in the header's tile count, so it must run before the header is written.
  const std::vector<unsigned char> body = tilesOf(mesh, header.tileCount);
  header.checksum = hashBytes(kHashStart, body);
  // Written beside the file and moved over it, so a crash midway never leaves half a mesh.
  std::filesystem::path partial = file;
  partial += ".partial";
  {
    // The scope closes the file before the rename, which Windows refuses for a file opened this
    // way.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof(header));
    out.write(reinterpret_cast<const char*>(body.data()),
              static_cast<std::streamsize>(body.size()));
    // The stream keeps its error state, so this one test also catches a failed open or write.
    if (!out.flush()) {
      why = "cannot write " + partial.string();
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(partial, file, error);
  if (error) {
    why = "cannot replace " + file.string() + ": " + error.message();
    // The message is put together first because this call overwrites `error`.
    std::filesystem::remove(partial, error);
    return false;
  }
  return true;
}

NavMeshPtr loadNavMesh(uint64_t key, const std::filesystem::path& file, std::string& why) {
  const WholeFile read = readWholeFile(file, kLargestSavedMesh);
  if (read.failure == WholeFile::Failure::Missing) {
    why = "no saved mesh";
    return nullptr;
  }
  if (!read.read()) {
    why = "the saved mesh " + file.string() + " cannot be read (" + read.why + ")";
    return nullptr;
  }
  const std::span<const unsigned char> bytes(
      reinterpret_cast<const unsigned char*>(read.bytes.data()), read.bytes.size());
  FileHeader header;
  if (bytes.size() < sizeof(header)) {
    why = "the saved mesh is cut short";
    return nullptr;
  }
  std::memcpy(&header, bytes.data(), sizeof(header));
  const std::span<const unsigned char> body = bytes.subspan(sizeof(header));
  // Tested before the other fields, whose meaning depends on the version.
  if (header.magic != kMagic || header.version != kVersion) {
    why = "the file is not a saved mesh of this version";
    return nullptr;
  }
  if (header.key != key) {
    why = "the saved mesh is of other geometry";
    return nullptr;
  }
  NavMeshPtr mesh(dtAllocNavMesh());
  // The checksum covers only the body, so the header's tile counts are tested separately, before
  // init uses them. A mesh that fails partway is freed by its handle.
  if (header.checksum != hashBytes(kHashStart, body) || header.tileCount < 0 || !mesh ||
      header.params.maxTiles <= 0 || header.tileCount > header.params.maxTiles ||
      dtStatusFailed(mesh->init(&header.params)) || !addTiles(*mesh, body, header.tileCount)) {
    why = "the saved mesh is damaged";
    return nullptr;
  }
  return mesh;
}

}  // namespace bd::nav
