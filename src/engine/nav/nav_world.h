#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/core/scene_host.h"
#include "engine/math/footprint.h"
#include "engine/math/types.h"
#include "engine/nav/nav_areas.h"
#include "engine/nav/nav_build_settings.h"
#include "engine/nav/recast_handles.h"

namespace bd {
class Settings;
}

namespace bd::nav {

class NavAgent;
struct NavGeometry;

inline constexpr int kMaxCrowdAgents = 1024;
// How far from the mesh a point may lie and still count as on it.
inline constexpr Vec3 kSearchExtents{2.0f, 4.0f, 2.0f};

// The scene's navigation mesh and the crowd of agents that walk it. The mesh is built from the
// scene's mesh sources when first needed after they change (a scene load changes them all).
class NavWorld : public FrameSystem {
 public:
  NavWorld(SceneHost& host, const Settings& settings);
  ~NavWorld() override;
  NavWorld(const NavWorld&) = delete;
  NavWorld& operator=(const NavWorld&) = delete;

  void setBuildSettings(const NavBuildSettings& settings);
  // Where built meshes are kept; a later build of the same geometry reads the mesh back from
  // there instead. Empty (the default) keeps nothing.
  void setCachePath(std::filesystem::path file) { cachePath_ = std::move(file); }
  // Where the meshes made when the game was built lie, one a scene ("<scene>.navmesh"). Such a
  // mesh is taken up only when it was made from the geometry the scene has now; otherwise the
  // mesh is read from the cache or built, as without it. Empty (the default) looks for none.
  void setShippedFolder(std::filesystem::path folder) { shippedFolder_ = std::move(folder); }
  // Where the mesh in use came from.
  enum class MeshOrigin { Built, Cache, Shipped };
  MeshOrigin meshOrigin() const { return origin_; }
  bool builtFromCache() const { return origin_ == MeshOrigin::Cache; }
  // Writes the mesh in use, named for the geometry it was made from, as the cache and the
  // shipped folder hold meshes; false, with the reason, when there is none or it cannot be written.
  bool saveMesh(const std::filesystem::path& file, std::string& why) const;
  // The next use builds the mesh again from the sources as they are then.
  void rebuild() { stale_ = true; }
  // Builds now when stale; false when the scene has nothing to walk on.
  bool ensureMesh();
  bool hasMesh() const { return mesh_ != nullptr; }
  int polygonCount() const { return polygonCount_; }
  // Changes with every build, so that what was measured on an older mesh can tell.
  uint64_t meshGeneration() const { return meshGeneration_; }
  double lastBuildMilliseconds() const { return lastBuildMilliseconds_; }

  struct MeshPoint {
    dtPolyRef polygon = 0;
    Vec3 point{};
  };
  // Queries keep to the areas whose bits are set in `areaMask` (bit k for area k).
  std::optional<MeshPoint> nearestMeshPoint(Vec3 near, Vec3 extents = kSearchExtents,
                                            uint32_t areaMask = kAllAreas);
  // The closest point of the mesh within `extents` of `near`.
  std::optional<Vec3> nearestPoint(Vec3 near, Vec3 extents = kSearchExtents,
                                   uint32_t areaMask = kAllAreas);
  // The corners of the shortest path, start and end included; empty when there is none.
  std::vector<Vec3> findPath(Vec3 from, Vec3 to, uint32_t areaMask = kAllAreas);
  // The same, in the world's own buffer: good until the next search.
  std::span<const Vec3> pathCorners(Vec3 from, Vec3 to, uint32_t areaMask = kAllAreas);
  // Where `to` is on the mesh, when the straight way there from `from` stays on it.
  std::optional<MeshPoint> straightWalkTo(Vec3 from, Vec3 to, uint32_t areaMask = kAllAreas);
  // Along the path; empty when there is none.
  std::optional<float> pathLength(Vec3 from, Vec3 to, uint32_t areaMask = kAllAreas);

  // Agents that walk with the crowd now.
  int crowdSize() const;
  // Enabled agents that the crowd has no room for yet; they join as room is made.
  int waitingCount() const;

  void frame(Scene& scene) override;
  void objectPlaced(GameObject& object) override;
  // The mesh, its build settings, the bodies last seen and the schedule of shortcut looks are the
  // scene's: the next scene starts without a mesh, with the default settings and its crowd
  // looking as a new one does. The cache path is the run's and stays.
  void betweenScenes() override;

  // Whether the crowd's agent `crowdIndex` looks for a straighter way along its path in this
  // frame. A walker that looks every few frames takes a shortcut a moment later; one that looked
  // every frame would cost a ray along the mesh a frame.
  bool looksForShortcuts(int crowdIndex) const {
    return (frames_ + static_cast<uint64_t>(crowdIndex)) % kShortcutLookEvery == 0;
  }

  // Whether `walker` may move by `step` without shoving a body that the simulation moves. The
  // engine sets it from its physics, which navigation knows nothing of; unset, every step may.
  using StepCheck = std::function<bool(GameObject& walker, Vec3 step)>;
  void setStepCheck(StepCheck check) { stepCheck_ = std::move(check); }
  bool mayStep(GameObject& walker, Vec3 step) const {
    return !stepCheck_ || stepCheck_(walker, step);
  }
  // Adds where the bodies that the simulation moves stand, for walkers that yield to steer round
  // them. The engine sets it from its physics, as the step check.
  using BodySource = std::function<void(std::vector<Footprint>& into)>;
  void setBodySource(BodySource source) { bodySource_ = std::move(source); }
  // Those bodies as they stood at the start of this frame.
  std::span<const Footprint> bodies() const { return bodies_; }

  // For agents: they join when enabled and leave when disabled.
  void join(NavAgent& agent);
  void leave(NavAgent& agent);
  dtCrowd* crowd() { return crowd_.get(); }
  dtNavMeshQuery* meshQuery() { return query_.get(); }

 private:
  void build();
  void dropMesh();
  NavMeshPtr buildOrLoad(const NavGeometry& geometry);
  NavMeshPtr loadShipped(uint64_t key);
  void placeWaitingAgents();
  void placeInCrowd(NavAgent& agent);
  void takeOutOfCrowd(NavAgent& agent);
  dtQueryFilter filterFor(uint32_t areaMask) const;
  // The crowd's filter for the mask, taking a free one when no agent has it yet; -1 when all
  // of them are taken by masks in use.
  int crowdFilterFor(uint32_t areaMask);
  void gatherBodies();

  SceneHost& host_;
  StepCheck stepCheck_;
  BodySource bodySource_;
  std::vector<Footprint> bodies_;  // kept from one frame to the next
  NavBuildSettings settings_;
  std::filesystem::path cachePath_;
  std::filesystem::path shippedFolder_;
  uint64_t meshKey_ = 0;
  NavMeshPtr mesh_;
  NavQueryPtr query_;
  CrowdPtr crowd_;
  NavAreas areas_;
  std::vector<uint32_t> crowdMasks_;  // the mask of each of the crowd's filters in use
  std::vector<NavAgent*> members_;    // enabled agents, in the crowd or waiting to be
  // Counts the places given up in the crowd, so that an agent turned away tries again only once
  // one has been; the count at which the crowd was last found full.
  uint64_t vacancies_ = 0;
  std::optional<uint64_t> fullAt_;
  std::vector<dtPolyRef> pathPolygons_;  // the searches' own, kept from one to the next
  std::vector<Vec3> pathCorners_;
  static constexpr uint64_t kShortcutLookEvery = 4;  // frames
  uint64_t frames_ = 0;
  uint64_t meshGeneration_ = 0;
  bool stale_ = true;
  MeshOrigin origin_ = MeshOrigin::Built;
  int polygonCount_ = 0;
  double lastBuildMilliseconds_ = 0;
};

}  // namespace bd::nav
