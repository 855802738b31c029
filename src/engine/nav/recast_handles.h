/*
 * Gives the Recast and Detour objects single-owner smart pointer types, so whoever holds one frees
 * it by destroying or resetting it. The free function is a template argument rather than a stored
 * pointer, so each alias is default constructible and cannot be paired with the wrong function by
 * accident.
 */
#pragma once

#include <DetourAlloc.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <memory>

namespace bd::nav {

// Recast and Detour hand out objects from their own allocators; each goes back through the
// matching free function.
template <class T, void (*Free)(T*)>
struct FreeWith {
  // unique_ptr skips this call for null. TileDataPtr uses T = void, because its unsigned char
  // pointer converts to dtFree's void*.
  void operator()(T* object) const { Free(object); }
};

using HeightfieldPtr = std::unique_ptr<rcHeightfield, FreeWith<rcHeightfield, rcFreeHeightField>>;
using CompactPtr =
    std::unique_ptr<rcCompactHeightfield, FreeWith<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContoursPtr = std::unique_ptr<rcContourSet, FreeWith<rcContourSet, rcFreeContourSet>>;
using PolyMeshPtr = std::unique_ptr<rcPolyMesh, FreeWith<rcPolyMesh, rcFreePolyMesh>>;
using DetailPtr =
    std::unique_ptr<rcPolyMeshDetail, FreeWith<rcPolyMeshDetail, rcFreePolyMeshDetail>>;
using NavMeshPtr = std::unique_ptr<dtNavMesh, FreeWith<dtNavMesh, dtFreeNavMesh>>;
using NavQueryPtr = std::unique_ptr<dtNavMeshQuery, FreeWith<dtNavMeshQuery, dtFreeNavMeshQuery>>;
using TileDataPtr = std::unique_ptr<unsigned char, FreeWith<void, dtFree>>;
using CrowdPtr = std::unique_ptr<dtCrowd, FreeWith<dtCrowd, dtFreeCrowd>>;

}  // namespace bd::nav
