#include "engine/core/tag_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"

namespace bd::core_test {
namespace {

using Strings = std::vector<std::string>;

// Notes what each handler heard, as "tag phase".
struct Listener {
  Strings heard;

  void keyEnter(GameObject&) { heard.push_back("Key enter"); }
  void keyStay(GameObject&) { heard.push_back("Key stay"); }
  void keyLeave(GameObject&) { heard.push_back("Key leave"); }
  void doorEnter(GameObject&) { heard.push_back("Door enter"); }
  void anyLeave(GameObject& volume) { heard.push_back("any leave of " + volume.tag()); }
  void firstOfTwo(GameObject& volume) {
    heard.push_back("first");
    volume.setTag("Door");
  }
  void secondOfTwo(GameObject&) { heard.push_back("second"); }
};

const TagTable<Listener> kTable{
    {"Key", &Listener::keyEnter, &Listener::keyStay, &Listener::keyLeave},
    {"Door", &Listener::doorEnter, nullptr, nullptr},
    {kAnyTag, nullptr, nullptr, &Listener::anyLeave},
};

enum class Phase { Enter, Stay, Leave };

class TagTableTest : public EngineTest {
 protected:
  TagTableTest() {
    startWith([](Scene&) {});
  }

  Strings heardFrom(const TagTable<Listener>& table, const std::string& tag, Phase phase) {
    GameObject& volume = scene().create("Volume");
    volume.setTag(tag);
    Listener listener;
    switch (phase) {
      case Phase::Enter:
        table.enter(listener, volume);
        break;
      case Phase::Stay:
        table.stay(listener, volume);
        break;
      case Phase::Leave:
        table.leave(listener, volume);
        break;
    }
    return listener.heard;
  }
};

TEST_F(TagTableTest, TheRowsOfTheVolumesTagRunForThePhase) {
  struct Case {
    const char* tag;
    Phase phase;
    Strings heard;
  };
  const Case cases[] = {
      {"Key", Phase::Enter, {"Key enter"}},
      {"Key", Phase::Stay, {"Key stay"}},
      {"Key", Phase::Leave, {"Key leave", "any leave of Key"}},
      // A row with only an enter handler ignores staying and leaving.
      {"Door", Phase::Enter, {"Door enter"}},
      {"Door", Phase::Stay, {}},
      {"Door", Phase::Leave, {"any leave of Door"}},
      // A tag of no row is heard only by the row for every tag.
      {"Lamp", Phase::Enter, {}},
      {"Lamp", Phase::Stay, {}},
      {"Lamp", Phase::Leave, {"any leave of Lamp"}},
      {"Untagged", Phase::Leave, {"any leave of Untagged"}},
      // Tags are compared whole and with their case.
      {"key", Phase::Enter, {}},
      {"Keys", Phase::Enter, {}},
      {"", Phase::Enter, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(heardFrom(kTable, c.tag, c.phase), c.heard)
        << c.tag << " phase " << static_cast<int>(c.phase);
  }
}

TEST_F(TagTableTest, RowsOfOneTagRunInTheirOrderOnTheTagTheVolumeCameWith) {
  const TagTable<Listener> table{
      {"Gate", &Listener::firstOfTwo, nullptr, nullptr},
      {"Door", &Listener::doorEnter, nullptr, nullptr},
      {"Gate", &Listener::secondOfTwo, nullptr, nullptr},
  };
  // The first row retags the volume "Door"; the Door row still does not run.
  EXPECT_EQ(heardFrom(table, "Gate", Phase::Enter), (Strings{"first", "second"}));
}

}  // namespace
}  // namespace bd::core_test
