/*
 * Checks where the preferences file is placed by default. The rule is first tried on plain strings
 * from a table, then once through the real environment variables. Those belong to the whole
 * process, so a scoped guard changes them and puts them back.
 */
#include "engine/prefs/default_prefs_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace bd::prefs {
namespace {

// An empty xdgDataHome or home stands for a variable that isn't set. The name becomes the end of
// the test's name, so it must be unique and hold only characters GoogleTest accepts there.
struct PathCase {
  const char* name;
  const char* xdgDataHome;
  const char* home;
  const char* expected;
};

class PrefsPathFor : public ::testing::TestWithParam<PathCase> {};

TEST_P(PrefsPathFor, FollowsTheXdgRule) {
  const PathCase& c = GetParam();
  EXPECT_EQ(prefsPathFor(c.xdgDataHome, c.home), std::filesystem::path(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsPathFor,
    ::testing::Values(
        PathCase{"DataHomeWins", "/data", "/home/ada", "/data/blockdrive/prefs.sqlite3"},
        PathCase{"NoDataHome", "", "/home/ada", "/home/ada/.local/share/blockdrive/prefs.sqlite3"},
        PathCase{"RelativeDataHomeIgnored", "data", "/home/ada",
                 "/home/ada/.local/share/blockdrive/prefs.sqlite3"},
        PathCase{"NothingSet", "", "", "blockdrive/prefs.sqlite3"}),
    [](const auto& info) { return std::string(info.param.name); });

// Sets or unsets one environment variable and puts the old value back afterwards.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    // Copied before the change below, because setenv and unsetenv may invalidate the pointer
    // getenv returned.
    if (const char* old = std::getenv(name)) {
      old_ = old;
    }
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // An empty old_ means the variable wasn't set before, which differs from set to "", so it is
  // unset again.
  ~ScopedEnvironment() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  // Kept as a pointer, not a copy: the name must outlive the guard, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultPrefsPath, ReadsTheEnvironment) {
  ScopedEnvironment home("HOME", "/home/ada");
  {
    ScopedEnvironment dataHome("XDG_DATA_HOME", "/xdg");
    EXPECT_EQ(defaultPrefsPath(), std::filesystem::path("/xdg/blockdrive/prefs.sqlite3"));
  }
  // Unset explicitly, since the machine running the test may have its own XDG_DATA_HOME, which the
  // guard above has just restored.
  ScopedEnvironment noDataHome("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(defaultPrefsPath(),
            std::filesystem::path("/home/ada/.local/share/blockdrive/prefs.sqlite3"));
}

}  // namespace
}  // namespace bd::prefs
