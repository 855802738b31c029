/*
 * Checks that a script's set command can write a single element of a list field, and how it
 * refuses when it can't. The fixture registers one component full of lists and keeps a pointer to
 * it, so a test plays script text and then compares both the printed report and the C++ vectors.
 * An index past the end is a failed check and the script goes on; an unfit value or a list of
 * references ends it.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../core/engine_fixture.h"
#include "engine/automation/script_driver.h"
#include "engine/automation/script_parser.h"

namespace bd::core_test {
namespace {

// One list of each kind of value a scene gives a component, and one of references.
class Lists : public Component {
 public:
  std::vector<bool> flags{false, true};
  std::vector<int> coins{10, 20, 30};
  std::vector<uint8_t> levels{1, 2};
  std::vector<float> speeds{1.5f};
  std::vector<double> weights{2.0};
  std::vector<std::string> names{"a", "b"};
  std::vector<Vec3> places{{0, 0, 0}, {1, 2, 3}};
  // Gets one entry in the fixture, so stops[0] is in range and the refusal comes from the kind of
  // list, not from the index.
  std::vector<Ref<GameObject>> stops;
};

class ListElementSet : public EngineTest {
 protected:
  ListElementSet() {
    describe<Lists>(types, "Lists")
        .field("flags", &Lists::flags)
        .field("coins", &Lists::coins)
        .field("levels", &Lists::levels)
        .field("speeds", &Lists::speeds)
        .field("weights", &Lists::weights)
        .field("names", &Lists::names)
        .field("places", &Lists::places)
        .field("stops", &Lists::stops);
    startWith([this](Scene& s) {
      GameObject& holder = s.create("Holder");
      lists = &holder.add<Lists>();
      lists->stops.push_back(&s.create("Stop"));
    });
  }

  int play(const std::string& text) {
    auto parsed = automation::parseScript(text);
    // EXPECT does not stop here: if the text fails to parse, the failure is recorded and std::get
    // below then throws std::bad_variant_access.
    EXPECT_TRUE(std::holds_alternative<automation::Script>(parsed)) << text;
    automation::ScriptDriver driver(*engine, out, {});
    return driver.run(std::get<automation::Script>(parsed));
  }

  Lists* lists = nullptr;
  std::ostringstream out;
};

struct ElementCase {
  const char* subject;
  const char* value;
  const char* readsAfter;
};

TEST_F(ListElementSet, WritesOneElementOfEveryKindOfValueList) {
  const ElementCase cases[] = {
      {"Lists.flags[0]", "true", "true"},        {"Lists.coins[2]", "-40", "-40"},
      {"Lists.levels[1]", "255", "255"},         {"Lists.speeds[0]", "0.25", "0.25"},
      {"Lists.weights[0]", "7.5", "7.5"},        {"Lists.names[1]", "\"two words\"", "two words"},
      {"Lists.places[1]", "4,5,6", "(4, 5, 6)"}, {"Lists.places[0].y", "9", "9"},
  };
  for (const ElementCase& c : cases) {
    // The expected text is quoted so that readings with spaces, such as (4, 5, 6), stay one word
    // of the expect line.
    const std::string script = std::string("set ") + c.subject + " " + c.value + "\nexpect " +
                               c.subject + " == \"" + c.readsAfter + "\"\n";
    EXPECT_EQ(play(script), 0) << script << out.str();
  }
  EXPECT_EQ(lists->coins, (std::vector<int>{10, 20, -40}));
  EXPECT_EQ(lists->names, (std::vector<std::string>{"a", "two words"}));
  EXPECT_EQ(lists->places[0], Vec3(0, 9, 0));
  EXPECT_EQ(lists->flags, (std::vector<bool>{true, true}));
}

TEST_F(ListElementSet, AnIndexPastTheListIsAFailedCheckWithItsLineAndChangesNothing) {
  // Index 3 is the first past three coins. The two sets count as failed, the last expect still
  // runs and passes, and frames counts as neither, hence 1 passed, 2 failed.
  EXPECT_EQ(play("frames 1\nset Lists.coins[3] 5\nset Lists.coins[99] 5\nexpect Lists.coins[0] "
                 "== 10\n"),
            1);
  EXPECT_NE(out.str().find("FAIL line 2: set Lists.coins[3] 5 (actual: coins has 3 entries)"),
            std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("FAIL line 3"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("1 passed, 2 failed"), std::string::npos) << out.str();
  EXPECT_EQ(lists->coins, (std::vector<int>{10, 20, 30}));
}

TEST_F(ListElementSet, MalformedTextAndReferenceListsAreFaultsThatStopTheScript) {
  // 255 is the largest uint8_t, so 256 must be refused, not wrapped to 0.
  EXPECT_EQ(play("set Lists.levels[0] 256\nexpect Lists.levels[0] == 1\n"), 2);
  EXPECT_NE(out.str().find("malformed value"), std::string::npos) << out.str();
  EXPECT_EQ(lists->levels[0], 1);

  // The stream keeps growing between plays; clearing it means the next search sees the second
  // script's report alone.
  out.str("");
  EXPECT_EQ(play("set Lists.stops[0] 1\n"), 2);
  EXPECT_NE(out.str().find("cannot be written"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace bd::core_test
