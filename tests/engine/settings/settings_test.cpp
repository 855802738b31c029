/*
 * Lays small TOML files and texts before Settings and checks both the values it gives and the
 * words it complains with. Complaints come by two roads: what goes wrong while loading is kept in
 * problems(), or in the error string of loadNamed, while a value a getter cannot use is logged
 * through spdlog when it is read. The file tests share a fixture that lays a player's file over a
 * shipped one, and the rest parse text directly with fromText. A Warnings object has to exist
 * before the getter runs, since it catches only what is logged during its life.
 */
#include "engine/settings/settings.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace bd {
namespace {

namespace fs = std::filesystem;

// The warnings the settings give while it lives.
class Warnings {
 public:
  // Remembers the default logger of the moment so that the destructor can put it back. Without
  // that, later tests would log into a stream that is gone.
  Warnings() : previous_(spdlog::default_logger()) {
    // The sink keeps a reference to text_, not a copy, so text_ must outlive every use of this
    // logger.
    auto logger = std::make_shared<spdlog::logger>(
        "settings-test", std::make_shared<spdlog::sinks::ostream_sink_st>(text_));
    // With the message alone in the pattern, no time or level, the tests can compare the whole
    // text for equality. spdlog still ends each message with a line break, hence the "\n" in the
    // expected texts.
    logger->set_pattern("%v");
    spdlog::set_default_logger(logger);
  }
  // The body runs before the members are destroyed, so the logger is out of use as the default
  // while text_ still exists.
  ~Warnings() { spdlog::set_default_logger(previous_); }
  // A copy would put the old logger back a second time, perhaps over a newer one.
  Warnings(const Warnings&) = delete;
  Warnings& operator=(const Warnings&) = delete;

  // Gives everything caught so far, not just what is new since the last call.
  std::string text() const { return text_.str(); }

 private:
  std::ostringstream text_;
  std::shared_ptr<spdlog::logger> previous_;
};

// googletest builds a new fixture object for each test, so every test starts with a fresh folder
// holding only the shipped file. The process id in the folder's name keeps test processes that run
// side by side apart.
class SettingsFiles : public ::testing::Test {
 protected:
  SettingsFiles()
      : folder_(fs::temp_directory_path() / ("bd-settings-" + std::to_string(getpid()))) {
    // The folder has to be there before the first write, since ofstream creates files but not
    // folders.
    fs::create_directories(folder_);
    // These tables are also the list of known keys: a key in a player's file that is not here is
    // reported as unknown. That is why k.v exists, as the one key the refused-value cases write
    // over.
    shipped_ = write("shipped.toml",
                     "[window]\nwidth = 1280\nheight = 720\n[ui]\nfont = \"\"\n[k]\nv = 0\n");
  }
  ~SettingsFiles() override { fs::remove_all(folder_); }

  // The stream is a temporary, so the file is flushed and closed before the path is returned and
  // can be loaded at once. Writing the same name again replaces the old text, which the loops over
  // cases rely on.
  fs::path write(const std::string& name, const std::string& text) {
    const fs::path file = folder_ / name;
    std::ofstream(file) << text;
    return file;
  }

  fs::path folder_;
  fs::path shipped_;
};

// loadNamed is the strict way in: a file that is missing, is a folder or does not parse gives no
// settings at all, and the error must hold both the reason and the path.
TEST_F(SettingsFiles, ANamedFileThatCannotBeUsedIsRefusedWithWhy) {
  const fs::path folder = folder_ / "a-folder";
  fs::create_directories(folder);
  struct Case {
    fs::path named;
    const char* says;
  };
  const Case cases[] = {
      {folder_ / "missing.toml", "there is no settings file"},
      {folder, "is a folder, not a file"},
      {write("broken.toml", "[window]\nwidth = = 3\n"), "is not valid TOML (line 2"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Settings::loadNamed(shipped_, c.named, error).has_value()) << c.named;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_NE(error.find(c.named.string()), std::string::npos) << error;
  }
}

// The files are merged key by key. The own file sets only the width, so 800 comes from it, while
// the height of 720 beside it in the same table still comes from the shipped file.
TEST_F(SettingsFiles, ANamedFileIsLaidOverTheShippedOne) {
  std::string error;
  const std::optional<Settings> settings =
      Settings::loadNamed(shipped_, write("own.toml", "[window]\nwidth = 800\n"), error);
  // This has to be an ASSERT, because the lines after it dereference the optional.
  ASSERT_TRUE(settings.has_value()) << error;
  // The fallback of 0 stands in neither file for this key, so it cannot be mistaken for a value
  // that was read.
  EXPECT_EQ(settings->getInt("window.width", 0), 800);
  EXPECT_EQ(settings->getInt("window.height", 0), 720);
  EXPECT_TRUE(settings->problems().empty());
}

// load is the lenient way in: it always gives settings. A missing file is not even a problem,
// while a folder in its place adds one problem and leaves the shipped values.
TEST_F(SettingsFiles, ThePlayersOwnFileMayBeMissingButAFolderIsToldAbout) {
  EXPECT_TRUE(Settings::load(shipped_, folder_ / "missing.toml").problems().empty());
  const Settings settings = Settings::load(shipped_, folder_);
  // Stops the test here if the count is wrong, since the next line reads entry 0.
  ASSERT_EQ(settings.problems().size(), 1u);
  EXPECT_NE(settings.problems()[0].find("is a folder"), std::string::npos);
  EXPECT_EQ(settings.getInt("window.width", 0), 1280);
}

// Were the 5 taken, it would replace the whole window table and every key in it would be lost. The
// shipped table wins instead, and the problem names the key and its place.
TEST_F(SettingsFiles, AValueInPlaceOfAShippedTableKeepsTheTable) {
  const Settings settings = Settings::load(shipped_, write("own.toml", "window = 5\n"));
  EXPECT_EQ(settings.getInt("window.width", 0), 1280);
  ASSERT_EQ(settings.problems().size(), 1u);
  EXPECT_NE(settings.problems()[0].find("setting window (in "), std::string::npos);
  EXPECT_NE(settings.problems()[0].find("not a table of settings"), std::string::npos);
}

TEST_F(SettingsFiles, AWrongTypeNamesTheKeyTheFileAndTheLine) {
  const fs::path own = write("own.toml", "[window]\nwidth = \"800\"\n");
  const Settings settings = Settings::load(shipped_, own);
  // Made after the load, so that it holds only what the getter itself logs.
  Warnings warnings;
  // The 1280 is the fallback passed here, which happens to equal the shipped width. The k.v cases
  // further down tell the two apart: there the shipped value is 0 and the fallback still comes
  // back.
  EXPECT_EQ(settings.getInt("window.width", 1280), 1280);
  EXPECT_EQ(warnings.text(), "setting window.width (in " + own.string() +
                                 ", line 2) is text, not a whole number; 1280 is used\n");
}

// Reserves the full length first, so that a text of many thousand parts grows without being moved
// again and again. Zero times gives an empty text.
std::string repeated(const std::string& part, size_t times) {
  std::string text;
  text.reserve(part.size() * times);
  for (size_t i = 0; i < times; ++i) {
    text += part;
  }
  return text;
}

// A key thousands of levels deep, as a dotted key or as a table header: the file is set aside
// with the line and the depth, and the shipped settings stay.
TEST_F(SettingsFiles, AFileNestedTooDeepIsIgnoredWithItsLineAndDepth) {
  // One "a" and 14999 times ".a" make a key of 15000 parts, the depth the messages have to name.
  const std::string chain = "a" + repeated(".a", 14999);
  const struct {
    const char* form;
    std::string text;
  } cases[] = {
      {"dotted key", "# dotted\n\n\n" + chain + " = 1\n[window]\nwidth = 800\n"},
      {"table header", "[window]\nwidth = 800\n\n[" + chain + "]\nx = 1\n"},
  };
  for (const auto& c : cases) {
    const fs::path own = write("deep.toml", c.text);
    const Settings settings = Settings::load(shipped_, own);
    // Both files also set the width to 800, one after the deep key and one before it. Reading 1280
    // shows that the file is dropped whole, not just from the deep line on.
    EXPECT_EQ(settings.getInt("window.width", 0), 1280) << c.form;
    ASSERT_EQ(settings.problems().size(), 1u) << c.form;
    const std::string& problem = settings.problems()[0];
    EXPECT_NE(problem.find(own.string()), std::string::npos) << problem;
    EXPECT_NE(problem.find("line 4"), std::string::npos) << problem;
    EXPECT_NE(problem.find("15000 levels deep"), std::string::npos) << problem;
    EXPECT_NE(problem.find("it is ignored"), std::string::npos) << problem;
    std::string error;
    // The same file that load sets aside makes loadNamed fail.
    EXPECT_FALSE(Settings::loadNamed(shipped_, own, error).has_value()) << c.form;
    EXPECT_NE(error.find("15000 levels deep"), std::string::npos) << error;
  }
}

// Each value a getter cannot use, written in a file: the warning names the key, the file and the
// line, says what is wrong and what is used instead, and the getter gives that instead.
TEST_F(SettingsFiles, ARefusedValueIsNamedWithItsPlaceWhatIsWrongAndWhatIsUsed) {
  using Read = std::function<std::string(const Settings&)>;
  // to_string writes six decimals, so the fallback of 1 reads as "1.000000" here, while the
  // warning writes it as plain 1.
  const Read scale = [](const Settings& s) {
    return std::to_string(s.getNumberBetween("k.v", 0.01, 100.0, 1.0));
  };
  // The largest 64-bit integer has no exact double. The nearest one is 9223372036854775808, which
  // is why that case reads one higher than it was written and still gives no warning.
  const Read number = [](const Settings& s) { return std::to_string(s.getNumber("k.v", 0.5)); };
  // A decimal value counts when it is whole: 4096.0 reads as 4096, while 2.5 is refused for its
  // type. Values such as 1e308 and nan must be turned down before any conversion, which C++ leaves
  // undefined for them.
  const Read bytes = [](const Settings& s) {
    return std::to_string(s.getIntBetween("k.v", 1, 16777216, 1048576));
  };
  // Neither 3 nor 1.0 counts as true. As the fallback is false, a refused value and a false one
  // both read "0", and only the warning tells them apart.
  const Read flag = [](const Settings& s) {
    return std::string(s.getBool("k.v", false) ? "1" : "0");
  };
  const struct {
    const char* value;
    // Refers to one of the lambdas above, which live as long as the table does.
    const Read& read;
    std::string reads;
    const char* says;  // after "setting k.v (in FILE, line 2)"; empty: taken without a word
  } cases[] = {
      {"nan", scale, "1.000000", " = nan is not a number: it takes 0.01 to 100; 1 is used"},
      {"1e308", scale, "1.000000", " = 1e+308 is out of range: it takes 0.01 to 100; 1 is used"},
      {"-inf", scale, "1.000000", " = -inf is out of range: it takes 0.01 to 100; 1 is used"},
      {"9223372036854775807", scale, "1.000000",
       " = 9223372036854775807 is out of range: it takes 0.01 to 100; 1 is used"},
      {"5", scale, "5.000000", ""},
      {"inf", number, "0.500000", " = inf is out of range: it takes a finite number; 0.5 is used"},
      {"nan", number, "0.500000", " = nan is not a number: it takes a finite number; 0.5 is used"},
      {"9223372036854775807", number, "9223372036854775808.000000", ""},
      {"9223372036854775807", bytes, "1048576",
       " = 9223372036854775807 is out of range: it takes 1 to 16777216; 1048576 is used"},
      {"1e308", bytes, "1048576",
       " = 1e+308 is out of range: it takes 1 to 16777216; 1048576 is used"},
      {"nan", bytes, "1048576", " = nan is not a number: it takes 1 to 16777216; 1048576 is used"},
      {"2.5", bytes, "1048576", " is a number with decimals, not a whole number; 1048576 is used"},
      {"4096.0", bytes, "4096", ""},
      {"3", flag, "0", " is a whole number, not true or false; false is used"},
      {"1.0", flag, "0", " is a number with decimals, not true or false; false is used"},
      {"\"true\"", flag, "0", " is text, not true or false; false is used"},
      {"true", flag, "1", ""},
  };
  for (const auto& c : cases) {
    const fs::path own = write("own.toml", std::string("[k]\nv = ") + c.value + "\n");
    const Settings settings = Settings::load(shipped_, own);
    Warnings warnings;
    EXPECT_EQ(c.read(settings), c.reads) << c.value;
    // An empty says means that nothing at all may be logged, not the bare place without a reason.
    const std::string expected =
        *c.says == '\0' ? "" : "setting k.v (in " + own.string() + ", line 2)" + c.says + "\n";
    EXPECT_EQ(warnings.text(), expected) << c.value;
  }
}

// A key the shipped settings do not have is read by nothing: it is named, so that a misspelling
// is not silently in vain, and the settings it sits beside still count.
TEST_F(SettingsFiles, AKeyTheGameDoesNotHaveIsNamedWithItsPlace) {
  const fs::path own =
      write("own.toml", "[window]\nwidht = 800\nheight = 600\n[sound]\nvolume = 3\n");
  const Settings settings = Settings::load(shipped_, own);
  EXPECT_EQ(settings.getInt("window.height", 0), 600);
  EXPECT_EQ(settings.getInt("window.width", 0), 1280);
  // In the order of the keys, as toml++ keeps a table.
  const std::vector<std::string> expected = {
      "setting sound (in " + own.string() +
          ", line 4) is not one the game has (is it misspelt?); it is ignored",
      "setting window.widht (in " + own.string() +
          ", line 2) is not one the game has (is it misspelt?); it is ignored"};
  EXPECT_EQ(settings.problems(), expected);
}

struct TypeCase {
  const char* text;
  const char* says;  // empty: read without a word
};

// Text without a file has no place to name, so the warnings go straight from the key to the
// reason. All four getters run on each text: three find their key absent and must stay silent,
// leaving exactly one line.
TEST(SettingsTypes, AValueOfTheWrongTypeGivesTheFallbackWithAWarning) {
  const TypeCase cases[] = {
      {"n = \"800\"", "n is text, not a whole number; 7 is used"},
      {"n = true", "n is true or false, not a whole number; 7 is used"},
      {"n = 2.5", "n is a number with decimals, not a whole number; 7 is used"},
      {"x = \"fast\"", "x is text, not a number; 0.5 is used"},
      {"b = \"yes\"", "b is text, not true or false; false is used"},
      {"s = 3", "s is a whole number, not text in quotes; \"dflt\" is used"},
      {"s = [\"a\"]", "s is a list, not text in quotes; \"dflt\" is used"},
  };
  for (const TypeCase& c : cases) {
    const Settings settings = Settings::fromText(c.text);
    Warnings warnings;
    settings.getInt("n", 7);
    settings.getNumber("x", 0.5);
    settings.getBool("b", false);
    settings.getString("s", "dflt");
    EXPECT_EQ(warnings.text(), std::string("setting ") + c.says + "\n") << c.text;
  }
}

// Whole decimals pass as integers and integers pass as numbers. An absent key gives its fallback
// without a word, for a setting left out is no mistake.
TEST(SettingsTypes, ValuesThatReadAsTheTypeAskedForAreTakenQuietly) {
  const Settings settings =
      Settings::fromText("n = 800.0\nx = 5\nb = true\ns = \"text\"\nl = [\"a\", \"b\"]\n");
  Warnings warnings;
  EXPECT_EQ(settings.getInt("n", 0), 800);
  EXPECT_EQ(settings.getNumber("x", 0.0), 5.0);
  EXPECT_TRUE(settings.getBool("b", false));
  EXPECT_EQ(settings.getString("s", ""), "text");
  EXPECT_EQ(settings.getStrings("l"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(settings.getInt("absent", 3), 3);
  EXPECT_EQ(warnings.text(), "");
}

// The settings remember which keys they have warned about, even though they are const here, so a
// value read every frame does not fill the log.
TEST(SettingsTypes, AKeyReadAgainIsWarnedAboutOnce) {
  const Settings settings = Settings::fromText("n = \"800\"");
  Warnings warnings;
  settings.getInt("n", 7);
  settings.getInt("n", 7);
  EXPECT_EQ(warnings.text(), "setting n is text, not a whole number; 7 is used\n");
}

// Entries are counted from 0, so the 3 is keys[1]; it is dropped and its neighbours close up. A
// single text is not taken as a list of one.
TEST(SettingsTypes, AListKeepsItsTextEntriesAndNamesTheOthers) {
  const Settings settings = Settings::fromText("keys = [\"a\", 3, \"b\"]\none = \"escape\"\n");
  Warnings warnings;
  EXPECT_EQ(settings.getStrings("keys"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(settings.getStrings("one").empty());
  EXPECT_EQ(warnings.text(),
            "setting keys[1] is a whole number, not text in quotes; nothing (the entry is left "
            "out) is used\n"
            "setting one is text, not a list of text; the default list is used\n");
}

// Both ends of the range are allowed, as 64 and 16384 show. The type is judged before the range,
// so "wide" gets the message about types, without a range.
TEST(SettingsRange, AnIntegerOutsideItsRangeGivesTheFallbackAndSaysTheRange) {
  const struct {
    const char* text;
    int64_t reads;
    const char* says;
  } cases[] = {
      {"w = 800", 800, ""},
      {"w = 64", 64, ""},
      {"w = 16384", 16384, ""},
      {"w = 0", 1280, "setting w = 0 is out of range: it takes 64 to 16384; 1280 is used\n"},
      {"w = -5", 1280, "setting w = -5 is out of range: it takes 64 to 16384; 1280 is used\n"},
      {"w = 20000", 1280,
       "setting w = 20000 is out of range: it takes 64 to 16384; 1280 is used\n"},
      {"w = \"wide\"", 1280, "setting w is text, not a whole number; 1280 is used\n"},
  };
  for (const auto& c : cases) {
    const Settings settings = Settings::fromText(c.text);
    Warnings warnings;
    EXPECT_EQ(settings.getIntBetween("w", 64, 16384, 1280), c.reads) << c.text;
    EXPECT_EQ(warnings.text(), c.says) << c.text;
  }
}

// nan compares false with both bounds, so a plain check for below or above would let it through;
// it needs a test and a message of its own. inf is simply out of range.
TEST(SettingsRange, ANumberOutsideItsRangeGivesTheFallbackAndSaysTheRange) {
  const struct {
    const char* text;
    double reads;
    const char* says;
  } cases[] = {
      {"scale = 1.1", 1.1, ""},
      {"scale = 1", 1.0, ""},
      {"scale = 0.75", 0.75, ""},
      {"scale = 1.25", 1.25, ""},
      {"scale = 3.0", 1.0, "setting scale = 3 is out of range: it takes 0.75 to 1.25; 1 is used\n"},
      {"scale = -1", 1.0, "setting scale = -1 is out of range: it takes 0.75 to 1.25; 1 is used\n"},
      {"scale = nan", 1.0,
       "setting scale = nan is not a number: it takes 0.75 to 1.25; 1 is used\n"},
      {"scale = inf", 1.0,
       "setting scale = inf is out of range: it takes 0.75 to 1.25; 1 is used\n"},
      {"scale = \"big\"", 1.0, "setting scale is text, not a number; 1 is used\n"},
  };
  for (const auto& c : cases) {
    const Settings settings = Settings::fromText(c.text);
    Warnings warnings;
    EXPECT_EQ(settings.getNumberBetween("scale", 0.75, 1.25, 1.0), c.reads) << c.text;
    EXPECT_EQ(warnings.text(), c.says) << c.text;
  }
}

}  // namespace
}  // namespace bd
