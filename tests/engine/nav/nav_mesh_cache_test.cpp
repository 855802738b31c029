#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../prefs/prefs_test_support.h"
#include "nav_test_scene.h"

namespace bd::nav_test {
namespace {

namespace fs = std::filesystem;

class NavMeshCacheTest : public NavTest {
 protected:
  NavMeshCacheTest() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and process id keep tests running side by side out of each other's files.
    folder = fs::temp_directory_path() /
             ("bd_nav_" + std::string(test->name()) + "_" + std::to_string(getpid()));
    fs::create_directories(folder);
    cache = folder / "city.navmesh";
  }
  ~NavMeshCacheTest() override {
    // The engine goes first, so nothing still uses the folder when it is removed. The error_code
    // overload keeps a failed removal from throwing out of the destructor.
    engine.reset();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  // A fresh engine over `build` whose mesh is kept in the cache file; the path it finds.
  std::vector<Vec3> runWith(SceneList::Builder build) {
    engine.reset();
    scenes = SceneList();
    startWith(std::move(build));
    // Set ahead of the query, so that the mesh the path is found on can come from the file or be
    // saved to it.
    world().setCachePath(cache);
    return world().findPath(kStart, kGoal);
  }

  fs::path folder;
  fs::path cache;
};

TEST_F(NavMeshCacheTest, TheSameGeometryReadsTheSavedMeshBack) {
  const std::vector<Vec3> built = runWith(buildFloorWithWall);
  EXPECT_FALSE(world().builtFromCache());
  ASSERT_TRUE(fs::exists(cache));
  const int polygons = world().polygonCount();

  const std::vector<Vec3> read = runWith(buildFloorWithWall);
  EXPECT_TRUE(world().builtFromCache());
  // Compared exactly: a mesh read back must give the very same corners, not just similar ones.
  EXPECT_EQ(read, built);
  EXPECT_EQ(world().polygonCount(), polygons);
}

TEST_F(NavMeshCacheTest, OtherGeometryIsBuiltAfresh) {
  runWith(buildFloorWithWall);
  const std::vector<Vec3> open = runWith(buildFloor);
  EXPECT_FALSE(world().builtFromCache());
  EXPECT_EQ(open.size(), 2u) << "the wall of the saved mesh is not there";
}

// The areas live in the saved polygons: the same areas read them back, other ones build afresh.
TEST_F(NavMeshCacheTest, OtherAreasAreBuiltAfresh) {
  // The path runWith() returns is ignored; the one along the road is asked for instead, with a
  // mask that always stands for kRoadArea.
  const auto roadFrom = [this](int area) {
    runWith([area](Scene& s) { buildFloorWithRoad(s, area); });
    return world().findPath(kRoadStart, kRoadEnd, kRoadMask);
  };
  const std::vector<Vec3> built = roadFrom(kRoadArea);
  ASSERT_GE(built.size(), 3u);
  EXPECT_EQ(roadFrom(kRoadArea), built);
  EXPECT_TRUE(world().builtFromCache());

  // The road is now area 2, while the mask 1 << 1 admits area 1 alone, so a path here would mean
  // the old polygons were read.
  EXPECT_TRUE(roadFrom(kRoadArea + 1).empty()) << "the road is of another area now";
  EXPECT_FALSE(world().builtFromCache());
  runWith(buildFloor);
  EXPECT_FALSE(world().builtFromCache()) << "nor is a mesh with areas taken for one without";
  EXPECT_EQ(world().findPath(kRoadStart, kRoadEnd, kRoadMask).size(), 0u);
}

TEST_F(NavMeshCacheTest, ADamagedFileIsBuiltAfreshAndReplaced) {
  using Damage = std::function<void(std::string&)>;
  // The flipped byte and the junk keep the file's length, so checking the size alone would not
  // find them. The flip needs a file of at least 100 bytes.
  const std::pair<const char*, Damage> damages[] = {
      {"empty", [](std::string& b) { b.clear(); }},
      {"cut short", [](std::string& b) { b.resize(b.size() / 2); }},
      {"one byte flipped", [](std::string& b) { b[b.size() - 100] ^= 0x5a; }},
      {"junk", [](std::string& b) { b.assign(b.size(), 'x'); }},
      {"longer", [](std::string& b) { b += "tail"; }},
  };
  const std::vector<Vec3> built = runWith(buildFloorWithWall);
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    std::string bytes;
    {
      // The inner scope closes the reader before the file is written again.
      std::ifstream in(cache, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    damage(bytes);
    // The temporary stream is flushed and closed at the end of this statement, before the next
    // engine opens the file.
    std::ofstream(cache, std::ios::binary | std::ios::trunc) << bytes;

    EXPECT_EQ(runWith(buildFloorWithWall), built);
    EXPECT_FALSE(world().builtFromCache());
    // The second run proves that the first one replaced the bad file, and it leaves a good one for
    // the next kind of damage.
    runWith(buildFloorWithWall);
    EXPECT_TRUE(world().builtFromCache()) << "saved again after the damage";
  }
}

// Whatever stands at the cache's path, the mesh is built as if there were no cache.
TEST_F(NavMeshCacheTest, ACacheThatCannotBeReadIsBuiltAfresh) {
  const std::vector<Vec3> built = runWith(buildFloorWithWall);
  prefs::testing::PermissionsBind bind;
  const std::pair<const char*, std::function<void()>> spoils[] = {
      {"a folder", [&] { fs::create_directory(cache); }},
      {"a file that may not be read",
       [&] {
         std::ofstream(cache) << "mesh";
         fs::permissions(cache, fs::perms::none);
       }},
  };
  for (const auto& [name, spoil] : spoils) {
    SCOPED_TRACE(name);
    // Clears the saved mesh or the folder left by the round before; remove_all() takes either.
    fs::remove_all(cache);
    spoil();
    prefs::testing::CapturedLog log;
    EXPECT_EQ(runWith(buildFloorWithWall), built);
    EXPECT_FALSE(world().builtFromCache());
    const std::vector<std::string> lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find("cannot be read") != std::string::npos &&
             line.find(cache.string()) != std::string::npos;
    })) << (lines.empty() ? "nothing logged" : lines[0]);
    // Checked after the folder case, which does not depend on permissions. The case that does must
    // therefore stay last in the list.
    if (!bind.holds()) {
      break;  // the unreadable file would be read after all
    }
  }
}

// A mesh shipped with the game: the folder holds it under the scene's name, made from
// `shippedFrom`. Each case then runs `runs` on a fresh engine with that folder and the cache.
class ShippedNavMeshTest : public NavMeshCacheTest {
 protected:
  void ship(SceneList::Builder shippedFrom) {
    runWith(std::move(shippedFrom));
    shipped = folder / "shipped";
    fs::create_directories(shipped);
    std::string why;
    ASSERT_TRUE(world().saveMesh(shipped / "First.navmesh", why)) << why;
    fs::remove(cache);
  }
  std::vector<Vec3> runShipped(SceneList::Builder build) {
    engine.reset();
    scenes = SceneList();
    startWith(std::move(build));
    world().setShippedFolder(shipped);
    world().setCachePath(cache);
    return world().findPath(kStart, kGoal);
  }
  bool logged(const prefs::testing::CapturedLog& log, const std::string& part) const {
    const std::vector<std::string> lines = log.lines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find(part) != std::string::npos &&
             line.find((shipped / "First.navmesh").string()) != std::string::npos;
    });
  }
  fs::path shipped;
};

TEST_F(ShippedNavMeshTest, TheShippedMeshOfTheSameGeometryIsUsedAsItIs) {
  ship(buildFloorWithWall);
  prefs::testing::CapturedLog log;
  const std::vector<Vec3> path = runShipped(buildFloorWithWall);
  EXPECT_EQ(world().meshOrigin(), nav::NavWorld::MeshOrigin::Shipped);
  EXPECT_GT(path.size(), 2u) << "the shipped mesh has the wall";
  EXPECT_FALSE(fs::exists(cache)) << "a shipped mesh needs no copy in the cache";
  EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
}

// Other geometry (a changed city), or a shipped file that is no mesh, is passed over with a line
// naming the file: the mesh is built, kept in the cache and read from there the next time.
TEST_F(ShippedNavMeshTest, AShippedMeshThatDoesNotFitIsIgnoredWithALine) {
  const std::pair<const char*, std::function<void()>> spoils[] = {
      {"made for other geometry", [] {}},
      {"damaged", [this] { std::ofstream(shipped / "First.navmesh") << "not a mesh"; }},
  };
  for (const auto& [name, spoil] : spoils) {
    SCOPED_TRACE(name);
    ship(buildFloor);
    spoil();
    {
      prefs::testing::CapturedLog log;
      EXPECT_GT(runShipped(buildFloorWithWall).size(), 2u) << "the wall is there";
      EXPECT_EQ(world().meshOrigin(), nav::NavWorld::MeshOrigin::Built);
      EXPECT_TRUE(logged(log, "is not used")) << (log.lines().empty() ? "" : log.lines()[0]);
    }
    EXPECT_TRUE(fs::exists(cache));
    runShipped(buildFloorWithWall);
    EXPECT_EQ(world().meshOrigin(), nav::NavWorld::MeshOrigin::Cache);
  }
}

// A scene the game shipped no mesh for is built without a word about it.
TEST_F(ShippedNavMeshTest, NoShippedMeshForTheSceneIsBuiltQuietly) {
  ship(buildFloorWithWall);
  fs::remove(shipped / "First.navmesh");
  prefs::testing::CapturedLog log;
  runShipped(buildFloorWithWall);
  EXPECT_EQ(world().meshOrigin(), nav::NavWorld::MeshOrigin::Built);
  EXPECT_FALSE(logged(log, "is not used"));
}

TEST_F(NavMeshCacheTest, AnUnwritableCacheStillGivesAMesh) {
  // The parent folder is never created, so the file cannot be opened for writing.
  cache = folder / "missing-folder" / "city.navmesh";
  EXPECT_GT(runWith(buildFloorWithWall).size(), 2u);
  EXPECT_FALSE(fs::exists(cache));
}

}  // namespace
}  // namespace bd::nav_test
