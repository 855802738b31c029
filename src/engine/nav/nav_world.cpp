/*
 * Keeps a scene's navigation mesh, answers path queries on it and moves the agents of a Detour
 * crowd over it. A stale mesh is replaced on demand: ensureMesh runs build, which drops the old
 * one, gathers sources and areas, and takes a shipped, cached or newly built mesh. Queries first
 * snap their points to the mesh through nearestMeshPoint. Each frame places waiting agents, passes
 * their state to the crowd, steps it and lets them follow. Agents stay in members_ while mesh,
 * query and crowd are replaced under them, and vacancies_ counts the events that may have made
 * room.
 */
#include "engine/nav/nav_world.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "engine/core/scene.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_area_volume.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_mesh_builder.h"
#include "engine/nav/nav_mesh_cache.h"
#include "engine/nav/nav_mesh_source.h"

namespace bd::nav {
namespace {

// Caps both the polygons and the corners of a path. A route through more polygons is cut short
// before its end, and pathCorners then reports no way.
constexpr int kMaxPathPolygons = 2048;
// A search that runs out of nodes yields a partial path, which counts as no way too.
constexpr int kMaxQueryNodes = 4096;
// The widest agent the crowd plans for; wider ones are clamped by the agent.
constexpr float kMaxAgentRadius = 2.0f;
// How far a point may be off the mesh and still be walked to straight.
constexpr Vec3 kNearExtents{0.3f, 2.0f, 0.3f};

// Detour's defaults sample velocities finely enough for a few agents; a city's crowd of a
// thousand needs coarser sampling to fit a frame.
dtObstacleAvoidanceParams crowdAvoidance() {
  dtObstacleAvoidanceParams params{};
  params.velBias = 0.5f;
  params.weightDesVel = 2.0f;
  params.weightCurVel = 0.75f;
  params.weightSide = 0.75f;
  params.weightToi = 2.5f;
  params.horizTime = 2.5f;
  params.gridSize = 33;
  // Each pass tries 5 x 2 directions and speeds plus the centre, 11 velocities, so two passes cost
  // 22 samples per agent.
  params.adaptiveDivs = 5;
  params.adaptiveRings = 2;
  params.adaptiveDepth = 2;
  return params;
}

// Detour reads three floats from here, so the vector must outlive the call.
const float* raw(const Vec3& v) {
  return &v.x;
}

int polygonsIn(const dtNavMesh& mesh) {
  int count = 0;
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    // Tile slots not in use have no header.
    if (tile != nullptr && tile->header != nullptr) {
      count += tile->header->polyCount;
    }
  }
  return count;
}

NavGeometry gatherSources(Scene& scene) {
  NavGeometry geometry;
  for (NavMeshSource* source : scene.findAll<NavMeshSource>()) {
    if (source->counts()) {
      source->appendTo(geometry);
    }
  }
  return geometry;
}

// The order of the volumes found is kept in the boxes, and it decides which one wins where they
// overlap.
NavAreas gatherAreas(Scene& scene) {
  std::vector<NavAreaBox> boxes;
  for (NavAreaVolume* volume : scene.findAll<NavAreaVolume>()) {
    if (!volume->counts()) {
      continue;
    }
    if (std::optional<NavAreaBox> box = volume->worldBox()) {
      boxes.push_back(std::move(*box));
    }
  }
  return makeNavAreas(std::move(boxes));
}

}  // namespace

NavWorld::NavWorld(SceneHost& host, const Settings& /*settings*/) : host_(host) {}

// Agents may outlive this world, so they are told that their place in its crowd is gone.
NavWorld::~NavWorld() {
  for (NavAgent* agent : members_) {
    agent->leftCrowd();
  }
}

void NavWorld::setBuildSettings(const NavBuildSettings& settings) {
  settings_ = settings;
  rebuild();
}

bool NavWorld::ensureMesh() {
  if (stale_) {
    build();
  }
  return hasMesh();
}

void NavWorld::betweenScenes() {
  settings_ = NavBuildSettings{};
  bodies_.clear();
  dropMesh();
  origin_ = MeshOrigin::Built;
  stale_ = true;
  frames_ = 0;
}

void NavWorld::dropMesh() {
  // Survivors' agents stay members and walk again on the next scene's mesh.
  for (NavAgent* agent : members_) {
    agent->leftCrowd();
  }
  // The crowd and the query point into the mesh, so they go before it.
  crowd_.reset();
  query_.reset();
  mesh_.reset();
  areas_ = NavAreas{};
  crowdMasks_.clear();
  fullAt_.reset();
  // The next crowd is empty, so agents made to wait for room in this one may try again.
  ++vacancies_;
  polygonCount_ = 0;
}

void NavWorld::build() {
  // Cleared before the work, so a build that fails is not repeated on every frame or query; it is
  // tried again once the mesh is marked stale.
  stale_ = false;
  dropMesh();
  ++meshGeneration_;

  const auto started = std::chrono::steady_clock::now();
  const NavGeometry geometry = gatherSources(*host_.scene());
  // Needed before buildOrLoad, whose key covers the areas, and kept afterwards because filterFor
  // takes its flags from them.
  areas_ = gatherAreas(*host_.scene());
  NavMeshPtr mesh = buildOrLoad(geometry);
  lastBuildMilliseconds_ =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  if (!mesh) {
    return;
  }
  NavQueryPtr query(dtAllocNavMeshQuery());
  CrowdPtr crowd(dtAllocCrowd());
  // All three stay local until each is set up, so the members are either all set or all null. That
  // is why a test of one of them is enough elsewhere.
  if (!query || !crowd || dtStatusFailed(query->init(mesh.get(), kMaxQueryNodes)) ||
      !crowd->init(kMaxCrowdAgents, kMaxAgentRadius, mesh.get())) {
    spdlog::error("the navigation queries could not be set up");
    polygonCount_ = 0;
    return;
  }
  const dtObstacleAvoidanceParams avoidance = crowdAvoidance();
  crowd->setObstacleAvoidanceParams(0, &avoidance);
  *crowd->getEditableFilter(0) = filterFor(kAllAreas);
  // Position in this list is the filter's number in the crowd. Number 0 stays with the mask for
  // all areas.
  crowdMasks_ = {kAllAreas};
  mesh_ = std::move(mesh);
  query_ = std::move(query);
  crowd_ = std::move(crowd);
  spdlog::debug("navigation mesh of {} polygons {} in {:.1f} ms", polygonCount_,
                origin_ == MeshOrigin::Built ? "built" : "read", lastBuildMilliseconds_);
}

// Tries the cheapest source first: the shipped file, then the cache, then a build. Both files are
// loaded by the key of the present input, so one made from other geometry, areas or settings is
// turned down. Null means the scene has no mesh.
NavMeshPtr NavWorld::buildOrLoad(const NavGeometry& geometry) {
  origin_ = MeshOrigin::Built;
  if (geometry.empty()) {
    return nullptr;
  }
  // Named by the geometry even when nothing is kept, so that the mesh can be saved for later.
  meshKey_ = navMeshKey(geometry, settings_, areas_);
  if (NavMeshPtr shipped = loadShipped(meshKey_)) {
    origin_ = MeshOrigin::Shipped;
    polygonCount_ = polygonsIn(*shipped);
    return shipped;
  }
  std::string why;
  if (!cachePath_.empty()) {
    if (NavMeshPtr saved = loadNavMesh(meshKey_, cachePath_, why)) {
      origin_ = MeshOrigin::Cache;
      polygonCount_ = polygonsIn(*saved);
      return saved;
    }
    spdlog::info("building the navigation mesh: {}", why);
  }
  NavBuildResult built = buildNavMesh(geometry, settings_, areas_);
  if (!built.mesh) {
    spdlog::warn("scene '{}' has no navigation mesh: {}", host_.scene()->name(), built.error);
    return nullptr;
  }
  polygonCount_ = built.polygonCount;
  // A failed save costs only the next start its shortcut; the mesh is used all the same.
  if (!cachePath_.empty() && !saveNavMesh(*built.mesh, meshKey_, cachePath_, why)) {
    spdlog::warn("the navigation mesh is not kept: {}", why);
  }
  // A member is not moved by a plain return, so the move has to be written out.
  return std::move(built.mesh);
}

// A scene the game was built without a mesh for has none shipped, and that is no news; a mesh
// that is there but not for this geometry means the city changed since, and says so.
NavMeshPtr NavWorld::loadShipped(uint64_t key) {
  if (shippedFolder_.empty()) {
    return nullptr;
  }
  const std::filesystem::path file = shippedFolder_ / (host_.scene()->name() + ".navmesh");
  std::error_code error;
  // With an error code the check does not throw; a path that cannot be examined counts as absent.
  if (!std::filesystem::exists(file, error)) {
    return nullptr;
  }
  std::string why;
  NavMeshPtr shipped = loadNavMesh(key, file, why);
  if (!shipped) {
    spdlog::warn("the shipped navigation mesh {} is not used, it is built instead: {}",
                 file.string(), why);
  }
  return shipped;
}

bool NavWorld::saveMesh(const std::filesystem::path& file, std::string& why) const {
  if (!mesh_) {
    why = "the scene has no navigation mesh";
    return false;
  }
  // The key is that of the last build, so the file names the input of the mesh held, even if the
  // scene has changed since.
  return saveNavMesh(*mesh_, meshKey_, file, why);
}

// Flag bits are given out per scene, so a filter holds only for the present areas_ and is made
// anew for each query.
dtQueryFilter NavWorld::filterFor(uint32_t areaMask) const {
  dtQueryFilter filter;
  filter.setIncludeFlags(areas_.includeFlags(areaMask));
  return filter;
}

std::optional<NavWorld::MeshPoint> NavWorld::nearestMeshPoint(Vec3 near, Vec3 extents,
                                                              uint32_t areaMask) {
  if (!ensureMesh()) {
    return std::nullopt;
  }
  const dtQueryFilter filter = filterFor(areaMask);
  MeshPoint found;
  // Detour also reports success when the search box holds no fitting polygon, and then gives
  // polygon 0.
  if (dtStatusFailed(query_->findNearestPoly(raw(near), raw(extents), &filter, &found.polygon,
                                             &found.point.x)) ||
      found.polygon == 0) {
    return std::nullopt;
  }
  return found;
}

std::optional<Vec3> NavWorld::nearestPoint(Vec3 near, Vec3 extents, uint32_t areaMask) {
  const std::optional<MeshPoint> found = nearestMeshPoint(near, extents, areaMask);
  return found ? std::optional<Vec3>(found->point) : std::nullopt;
}

std::vector<Vec3> NavWorld::findPath(Vec3 from, Vec3 to, uint32_t areaMask) {
  // Copied, because the span looks into a buffer that the next path query overwrites.
  const std::span<const Vec3> corners = pathCorners(from, to, areaMask);
  return {corners.begin(), corners.end()};
}

// Finds a corridor of polygons and then the corners of the shortest line through it. The span
// points into pathCorners_ and holds until the next call; it is empty when either end is off the
// mesh or there is no way.
std::span<const Vec3> NavWorld::pathCorners(Vec3 from, Vec3 to, uint32_t areaMask) {
  const std::optional<MeshPoint> start = nearestMeshPoint(from, kSearchExtents, areaMask);
  const std::optional<MeshPoint> end = nearestMeshPoint(to, kSearchExtents, areaMask);
  if (!start || !end) {
    return {};
  }
  const dtQueryFilter filter = filterFor(areaMask);
  // The buffers keep their size between calls, so only the first query allocates.
  pathPolygons_.resize(kMaxPathPolygons);
  pathCorners_.resize(kMaxPathPolygons);
  int polygonCount = 0;
  const dtStatus status =
      query_->findPath(start->polygon, end->polygon, raw(start->point), raw(end->point), &filter,
                       pathPolygons_.data(), &polygonCount, kMaxPathPolygons);
  // A partial path ends somewhere else: there is no way to the end.
  if (dtStatusFailed(status) || polygonCount == 0 ||
      pathPolygons_[static_cast<size_t>(polygonCount) - 1] != end->polygon) {
    return {};
  }
  int cornerCount = 0;
  if (dtStatusFailed(query_->findStraightPath(
          raw(start->point), raw(end->point), pathPolygons_.data(), polygonCount,
          &pathCorners_[0].x, nullptr, nullptr, &cornerCount, kMaxPathPolygons))) {
    return {};
  }
  return {pathCorners_.data(), static_cast<size_t>(cornerCount)};
}

std::optional<NavWorld::MeshPoint> NavWorld::straightWalkTo(Vec3 from, Vec3 to, uint32_t areaMask) {
  const std::optional<MeshPoint> start = nearestMeshPoint(from, kSearchExtents, areaMask);
  // The goal is sought in a much tighter box than the start, so one well off the mesh is left to
  // the path search.
  const std::optional<MeshPoint> end = nearestMeshPoint(to, kNearExtents, areaMask);
  if (!start || !end) {
    return std::nullopt;
  }
  const dtQueryFilter filter = filterFor(areaMask);
  // The ray reports the fraction of the way at which it met a wall, 0.4 for 40 percent, and a huge
  // value when it reached the end. Anything below 1 is therefore blocked.
  float hit = 0.0f;
  float normal[3];
  int polygons = 0;
  pathPolygons_.resize(kMaxPathPolygons);
  if (dtStatusFailed(query_->raycast(start->polygon, raw(start->point), raw(end->point), &filter,
                                     &hit, normal, pathPolygons_.data(), &polygons,
                                     kMaxPathPolygons)) ||
      hit < 1.0f) {
    return std::nullopt;
  }
  return end;
}

std::optional<float> NavWorld::pathLength(Vec3 from, Vec3 to, uint32_t areaMask) {
  const std::span<const Vec3> corners = pathCorners(from, to, areaMask);
  if (corners.empty()) {
    return std::nullopt;
  }
  // Corners (0,0,0), (3,0,4) and (3,0,10) give 5 + 6 = 11; a single corner gives 0, which differs
  // from no way at all.
  float length = 0.0f;
  for (size_t i = 1; i < corners.size(); ++i) {
    length += glm::distance(corners[i - 1], corners[i]);
  }
  return length;
}

int NavWorld::crowdSize() const {
  return static_cast<int>(
      std::count_if(members_.begin(), members_.end(), [](NavAgent* a) { return a->inCrowd(); }));
}

int NavWorld::waitingCount() const {
  return static_cast<int>(members_.size()) - crowdSize();
}

void NavWorld::join(NavAgent& agent) {
  // Joining twice must not list the agent twice, or it would be pushed and moved twice a frame.
  if (std::find(members_.begin(), members_.end(), &agent) == members_.end()) {
    members_.push_back(&agent);
  }
  // While the mesh is stale the agent waits for the next frame, so that a scene that is still
  // loading its sources is built once.
  if (!stale_ && crowd_) {
    placeInCrowd(agent);
  }
}

void NavWorld::leave(NavAgent& agent) {
  // An agent may leave while there is no crowd, and then there is no place to give back.
  if (agent.inCrowd() && crowd_) {
    takeOutOfCrowd(agent);
  }
  agent.leftCrowd();
  std::erase(members_, &agent);
}

void NavWorld::takeOutOfCrowd(NavAgent& agent) {
  crowd_->removeAgent(agent.crowdIndex());
  agent.leftCrowd();
  // Ends the full state: fullAt_ no longer equals the count, so the crowd is asked again.
  ++vacancies_;
}

void NavWorld::placeWaitingAgents() {
  for (NavAgent* agent : members_) {
    // Under another mask it may stand where it may not walk now, so it is put down again.
    if (agent->inCrowd() && agent->crowdMask() != agent->areaMask) {
      takeOutOfCrowd(*agent);
    }
    if (!agent->inCrowd() && !agent->waitsForRoom(vacancies_)) {
      placeInCrowd(*agent);
    }
  }
}

// A full crowd looks through every place to find none, so once found full it is not asked
// again until a place is given up.
void NavWorld::placeInCrowd(NavAgent& agent) {
  // If the crowd was found full at count 7, agents are turned away while the count is 7; one
  // departure makes it 8. An empty fullAt_ equals no count.
  if (fullAt_ == vacancies_) {
    agent.waitForRoom(vacancies_, "the crowd is full");
    return;
  }
  const int filter = crowdFilterFor(agent.areaMask);
  // Does not mark the crowd as full, since agents whose mask already has a filter may still get
  // in.
  if (filter < 0) {
    agent.waitForRoom(vacancies_, "the crowd has no room for another area mask");
  } else if (!agent.enterCrowd(*crowd_, filter)) {
    fullAt_ = vacancies_;
    agent.waitForRoom(vacancies_, "the crowd is full");
  }
}

// Finds the filter for a mask: the one it has, else a new one, else one whose mask no agent in the
// crowd uses. Gives -1 when all are taken. Needs a crowd, and the first entry that build puts in
// the list.
int NavWorld::crowdFilterFor(uint32_t areaMask) {
  auto slot = std::find(crowdMasks_.begin(), crowdMasks_.end(), areaMask);
  if (slot == crowdMasks_.end() && crowdMasks_.size() < DT_CROWD_MAX_QUERY_FILTER_TYPE) {
    slot = crowdMasks_.insert(crowdMasks_.end(), areaMask);
  }
  if (slot == crowdMasks_.end()) {
    const auto unused = [this](uint32_t mask) {
      return std::none_of(members_.begin(), members_.end(), [mask](NavAgent* agent) {
        return agent->inCrowd() && agent->crowdMask() == mask;
      });
    };
    // Starts at the second entry, so the filter for all areas is not given away.
    slot = std::find_if(crowdMasks_.begin() + 1, crowdMasks_.end(), unused);
    if (slot == crowdMasks_.end()) {
      return -1;
    }
    *slot = areaMask;
  }
  const int index = static_cast<int>(slot - crowdMasks_.begin());
  *crowd_->getEditableFilter(index) = filterFor(areaMask);
  return index;
}

void NavWorld::frame(Scene& /*scene*/) {
  // Without agents no mesh is built here; a query can still ask for one.
  if (members_.empty() || !ensureMesh()) {
    return;
  }
  ++frames_;
  // Placing comes first, so that new arrivals are pushed and stepped in this same frame.
  placeWaitingAgents();
  gatherBodies();
  for (NavAgent* agent : members_) {
    agent->pushToCrowd(*this);
  }
  const float dt = host_.clock().delta();
  if (dt <= 0.0f) {
    return;  // paused game time: the crowd stands where it is
  }
  crowd_->update(dt, nullptr);
  for (NavAgent* agent : members_) {
    agent->followCrowd(*this, dt);
  }
}

void NavWorld::gatherBodies() {
  // Emptied each frame, so bodies that have gone do not linger and no source means no bodies.
  bodies_.clear();
  if (bodySource_) {
    bodySource_(bodies_);
  }
}

void NavWorld::objectPlaced(GameObject& object) {
  NavAgent* agent = object.get<NavAgent>();
  if (agent != nullptr && agent->inCrowd() && crowd_) {
    // Put somewhere by hand: it walks on from there to the same destination.
    takeOutOfCrowd(*agent);
    // Giving up the place raised the count, so even a crowd found full tries again and the agent
    // can take the freed place.
    placeInCrowd(*agent);
  }
}

}  // namespace bd::nav
