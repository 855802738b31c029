// What a script run reports and how it ends: a name the game does not have stops the script
// (status 2); anything else that does not hold is a failed check, counted in the last line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../core/engine_fixture.h"
#include "engine/automation/clipped_text.h"
#include "engine/automation/script_driver.h"
#include "engine/ui/bind.h"
#include "engine/ui/ui_types.h"
#include "engine/ui/widgets.h"

namespace bd::core_test {
namespace {

// A component whose only instance sits on an inactive object.
class Idle : public Component {
 public:
  // Scripts reach this through the registry by name. A plain `Idle.level` finds no active
  // instance, while `Idle#0.level` picks the instance by index and works on the inactive object.
  int level = 0;
  void Rest() {}
};

// Builds one running scene that the scripts of a test share: a handler with a clickable `Ping`,
// and an `Idle` that exists but is not active. Pings and field values carry over from one script
// to the next within a test.
class ScriptExitStatus : public EngineTest {
 protected:
  // The types are described before `startWith`, because that call makes the engine from the
  // registry and builds the scene.
  ScriptExitStatus() {
    ui::describeUiTypes(types);
    describe<Idle>(types, "Idle").field("level", &Idle::level).operation("Rest", &Idle::Rest);
    startWith([this](Scene& s) {
      handler = &probedObject(s, "handler");
      // Only `Ping` gets a button. `Pong` stays a known operation that nothing on screen triggers,
      // which the `click Probe.Pong` case needs.
      ui::bindOperation(s.create("ping").add<ui::Button>().onClick, *handler, "Ping");
      GameObject& resting = s.create("resting");
      idle = &resting.add<Idle>();
      resting.setActive(false);
    });
  }

  // Empties `out` first, so a search in it sees the report of this script alone. The engine is not
  // restarted.
  int play(const std::string& text) {
    out.str("");
    return automation::runScriptText(text, *engine, out, {}, [] {});
  }

  // A running total since the scene was built; `play` does not reset it.
  int handlerPings() const { return handler->pings; }

  Probe* handler = nullptr;
  Idle* idle = nullptr;
  std::ostringstream out;
};

// `says` is a piece of the expected report, searched for anywhere in it, not the whole text.
struct StatusCase {
  const char* script;
  int status;
  const char* says;
};

TEST_F(ScriptExitStatus, ANameTheGameLacksStopsTheScript) {
  const StatusCase cases[] = {
      {"click Nope.Ping\nclick Probe.Ping", 2, "ERROR line 1: click Nope.Ping (there is no type"},
      {"press Probe.Nope", 2, "(Probe has no operation 'Nope')"},
      {"release Probe.Add", 2, "(Probe.Add takes an argument in brackets)"},
      {"click Probe.Ping(3)", 2, "(Probe.Ping takes no argument)"},
      {"expect clickable Nope.Ping == false", 2, "there is no type 'Nope'"},
      {"set Probe.nope 3", 2, "Probe has no field 'nope'"},
      {"print count:Nope", 2, "there is no type 'Nope'"},
      // The type is known and so are its fields, with no instance to ask.
      {"set Idle.nope 3", 2, "(Idle has no field 'nope')"},
      {"expect Idle.nope == 0", 2, "(Idle has no field 'nope')"},
      {"print Idle#7.nope", 2, "(Idle has no field 'nope')"},
      {"expect Idle.level[0] == 0", 2, "('level' is not an array)"},
      {"expect Idle.level == @Idle.nope", 2, "(Idle has no field 'nope')"},
      {"place Idle at Idle#0.nope", 2, "(Idle has no field 'nope')"},
  };
  for (const StatusCase& c : cases) {
    EXPECT_EQ(play(c.script), automation::kScriptFault) << c.script << "\n" << out.str();
    EXPECT_NE(out.str().find(c.says), std::string::npos) << out.str();
    // A fault is not counted as a failed check, yet the closing tally is still printed.
    EXPECT_NE(out.str().find("0 passed, 0 failed"), std::string::npos) << out.str();
    // The first case ends in a valid click that would raise this count if the script went on after
    // the fault.
    EXPECT_EQ(handlerPings(), 0) << c.script;
  }
}

TEST_F(ScriptExitStatus, WhatTheGameDoesNotShowNowIsAFailedCheckAndTheScriptGoesOn) {
  const StatusCase cases[] = {
      {"click Probe.Pong", 1, "FAIL line 1: click Probe.Pong (actual: no usable button)"},
      {"set Idle.level 3", 1, "FAIL line 1: set Idle.level 3 (actual: 0 active Idle)"},
      {"print Idle.level", 1, "FAIL line 1: print Idle.level (actual: 0 active Idle)"},
      {"call Idle.Rest", 1, "FAIL line 1: call Idle.Rest (actual: 0 active Idle)"},
      {"place Idle at 1,2,3", 1, "FAIL line 1: place Idle at 1,2,3 (actual: 0 active Idle)"},
      {"select name:handler 0", 1, "(actual: no dropdown there)"},
      {"expect Idle.level == 0", 1, "FAIL line 1: expect Idle.level == 0 (actual: 0 active Idle)"},
      {"expect Idle.active == false", 1, "(actual: 0 active Idle)"},
      {"expect Idle.Probe.total == 0", 1, "(actual: 0 active Idle)"},
      {"print Idle#7.level", 1, "(actual: only 1 Idle)"},
      {"expect clickable Probe.Pong == false", 0, "2 passed, 0 failed"},
      {"set Idle#0.level 3\nexpect Idle#0.level == 3", 0, "2 passed, 0 failed"},
  };
  for (const StatusCase& c : cases) {
    // The added click shows that the script went on: it passes and pings the handler once.
    EXPECT_EQ(play(std::string(c.script) + "\nclick Probe.Ping"), c.status) << c.script;
    EXPECT_NE(out.str().find(c.says), std::string::npos) << c.script << "\n" << out.str();
    // The failed line and the added click give one each. In the last two rows the `expect` and the
    // click pass, and a `set` that works adds nothing to the tally.
    if (c.status == automation::kChecksFailed) {
      EXPECT_NE(out.str().find("1 passed, 1 failed"), std::string::npos) << out.str();
    }
  }
  // Twelve rows with one added click each, so a new row raises this number.
  EXPECT_EQ(handlerPings(), 12);  // the click after each one ran
}

TEST_F(ScriptExitStatus, AHugeLineIsQuotedCutWithAMark) {
  const std::string huge(10'000'000, '7');
  const StatusCase cases[] = {
      {"frames ", 2, "ERROR line 1: expected a whole number >= 0, got '7777"},
      {"set Probe.total 1", 2, "ERROR line 1: set Probe.total 1777"},
      {"expect Probe.total == ", 1, "FAIL line 1: expect Probe.total == 7777"},
  };
  for (const StatusCase& c : cases) {
    EXPECT_EQ(play(c.script + huge), c.status) << c.says;
    // The bound is on the whole report, so ten million digits may not be echoed in full anywhere
    // in it.
    EXPECT_LT(out.str().size(), 1000u) << c.says;
    EXPECT_NE(out.str().find(c.says), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(" bytes cut ...] "), std::string::npos) << out.str();
  }
}

TEST(ClippedText, ShortTextIsWholeAndLongTextKeepsWholeCharacters) {
  EXPECT_EQ(automation::clipped("short"), "short");
  // The limit is inclusive: text of exactly this many bytes comes back unchanged.
  const std::string exactly(automation::kLongestQuote, 'a');
  EXPECT_EQ(automation::clipped(exactly), exactly);

  std::string accents;
  for (int i = 0; i < 1000; ++i) {
    accents += "\xC3\xA9";  // é, two bytes
  }
  const std::string cut = automation::clipped(accents);
  const size_t mark = cut.find(" [... ");
  const size_t after = cut.find(" bytes cut ...] ");
  ASSERT_NE(mark, std::string::npos) << cut;
  ASSERT_NE(after, std::string::npos) << cut;
  const std::string head = cut.substr(0, mark);
  const std::string tail = cut.substr(after + std::string(" bytes cut ...] ").size());
  // The input is nothing but two-byte characters, so an odd size would mean that the cut split
  // one.
  EXPECT_EQ(head.size() % 2, 0u);
  EXPECT_EQ(tail.size() % 2, 0u);
  EXPECT_EQ(head.substr(0, 2), "\xC3\xA9");
  EXPECT_EQ(tail.substr(0, 2), "\xC3\xA9");
  // The mark opens with six characters, so the number starts at `mark + 6`. It counts dropped
  // bytes, not characters: a head of 100 and a tail of 60 bytes out of 2000 would have to read
  // 1840.
  EXPECT_EQ(cut.substr(mark + 6, after - mark - 6),
            std::to_string(accents.size() - head.size() - tail.size()));
}

}  // namespace
}  // namespace bd::core_test
