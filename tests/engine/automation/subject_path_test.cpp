/*
 * Checks how the text that names something in the game is taken apart, and how an operation is
 * split from its subject. Parsed paths are flattened to a string and expected ones are built
 * through the same routine, so a table row compares a whole path, or an error message, as one
 * string. Further tests cover the step that cuts Subject.Operation(argument) into its parts, and
 * the different demands a button operation and a call make on the subject.
 */
#include "engine/automation/subject_path.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/automation/script_operation.h"

namespace bd::automation {
namespace {

// "root|name|index|member[i]..." so a whole path compares in one line.
std::string describe(const SubjectPath& path) {
  std::ostringstream out;
  // The root number matters: EnemyLife and EnemyLife#0 share their name and index 0 and differ by
  // root alone.
  out << static_cast<int>(path.root) << "|" << path.rootName << "|" << path.index;
  for (const Member& m : path.members) {
    out << "|" << m.name;
    // Indices stay attached to their member: cells[2][10] prints as one part, not three.
    for (int i : m.indices) {
      out << "[" << i << "]";
    }
  }
  return out.str();
}

std::string parsed(std::string_view text) {
  auto result = parseSubject(text);
  if (auto* error = std::get_if<ParseError>(&result)) {
    // The prefix lets one helper serve good and bad subjects: a good row that fails to parse shows
    // its reason in the mismatch.
    return "error: " + error->message;
  }
  return describe(std::get<SubjectPath>(result));
}

std::string path(RootKind root, std::string name, int index, std::vector<Member> members) {
  // Goes through describe like the parsed side, so the expected text follows when the format or
  // the enum order changes.
  return describe(SubjectPath{root, std::move(name), index, std::move(members)});
}

TEST(ParseSubject, ReadsEveryRoot) {
  using R = RootKind;
  // What ends a name depends on the root. After tag: and name: it runs to the first dot, so # and
  // [ belong to it. A pref key takes the rest of the text, dots and inner spaces included, with
  // outer blanks trimmed. clickable keeps its operation unsplit in the name. scene is special only
  // as a whole word: sceneLoader is an ordinary type.
  const std::pair<const char*, std::string> cases[] = {
      {"Money", path(R::Type, "Money", 0, {})},
      {"_Hidden2", path(R::Type, "_Hidden2", 0, {})},
      {"Money.currentMoney", path(R::Type, "Money", 0, {{"currentMoney", {}}})},
      {"EnemyLife#12.health", path(R::TypeIndex, "EnemyLife", 12, {{"health", {}}})},
      {"EnemyLife#0", path(R::TypeIndex, "EnemyLife", 0, {})},
      {"tag:Player.position.x", path(R::Tag, "Player", 0, {{"position", {}}, {"x", {}}})},
      {"tag:Finish-Line#2", path(R::Tag, "Finish-Line#2", 0, {})},
      {"name:Main[Camera].active", path(R::Name, "Main[Camera]", 0, {{"active", {}}})},
      {"pref.int prefMoney", path(R::PrefInt, "prefMoney", 0, {})},
      {"pref.str _language", path(R::PrefStr, "_language", 0, {})},
      {"pref.int level.3.best", path(R::PrefInt, "level.3.best", 0, {})},
      {"pref.str  two words ", path(R::PrefStr, "two words", 0, {})},
      {"scene", path(R::Scene, "", 0, {})},
      {"timescale", path(R::TimeScale, "", 0, {})},
      {"sceneLoader.busy", path(R::Type, "sceneLoader", 0, {{"busy", {}}})},
      {"clickable MainMenu.Continue", path(R::Clickable, "MainMenu.Continue", 0, {})},
      {"clickable DailyReward.Reward(1)", path(R::Clickable, "DailyReward.Reward(1)", 0, {})},
      {"count:EnemyLife", path(R::Count, "EnemyLife", 0, {})},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(parsed(text), expected) << text;
  }
}

TEST(ParseSubject, ReadsIndexedMembers) {
  EXPECT_EQ(parsed("BuySystem.charsLock[1].active"),
            path(RootKind::Type, "BuySystem", 0, {{"charsLock", {1}}, {"active", {}}}));
  EXPECT_EQ(parsed("Grid.cells[2][10].param.Speed"),
            path(RootKind::Type, "Grid", 0, {{"cells", {2, 10}}, {"param", {}}, {"Speed", {}}}));
}

TEST(ParseSubject, ExplainsMalformedSubjects) {
  // Apart from the empty subject, a message quotes the whole subject and then says what is wrong.
  // A type takes its index with #, so Money[0] is refused; square brackets belong to members. For
  // "clickable Continue" the operation's own message is nested inside the subject's.
  const std::pair<const char*, const char*> cases[] = {
      {"", "empty subject"},
      {"Money.", "malformed subject 'Money.': empty member"},
      {"Money..x", "malformed subject 'Money..x': empty member"},
      {"Money.[1]", "malformed subject 'Money.[1]': empty member"},
      {"Money.1st", "malformed subject 'Money.1st': '1st' is not a member name"},
      {"Money.a-b", "malformed subject 'Money.a-b': unexpected '-b'"},
      {"Type#x", "malformed subject 'Type#x': '#x' needs a whole number >= 0"},
      {"Type#", "malformed subject 'Type#': '#' needs a whole number >= 0"},
      {"Type#-1.x", "malformed subject 'Type#-1.x': '#-1' needs a whole number >= 0"},
      {"List.items[1", "malformed subject 'List.items[1': unclosed '['"},
      {"List.items[]", "malformed subject 'List.items[]': '[]' needs a whole number >= 0"},
      {"List.items[-1]", "malformed subject 'List.items[-1]': '[-1]' needs a whole number >= 0"},
      {"List.items[a]", "malformed subject 'List.items[a]': '[a]' needs a whole number >= 0"},
      {"List.items[1]x", "malformed subject 'List.items[1]x': unexpected 'x'"},
      {"Money[0]", "malformed subject 'Money[0]': unexpected '[0]'"},
      {"[1", "malformed subject '[1': missing type name"},
      {"2Fast", "malformed subject '2Fast': '2Fast' is not a type name"},
      {".x", "malformed subject '.x': missing type name"},
      {"pref.int", "malformed subject 'pref.int': pref.int needs a key"},
      {"pref.str  ", "malformed subject 'pref.str  ': pref.str needs a key"},
      {"clickable", "malformed subject 'clickable': clickable needs an operation"},
      {"clickable Continue",
       "malformed subject 'clickable Continue': malformed operation "
       "'Continue' (expected Type.Operation or Type.Operation(arg))"},
      {"scene.name", "malformed subject 'scene.name': scene has no members"},
      {"timescale#1", "malformed subject 'timescale#1': timescale has no members"},
      {"tag:", "malformed subject 'tag:': tag: needs a name"},
      {"name:.active", "malformed subject 'name:.active': name: needs a name"},
      {"tag:Player.", "malformed subject 'tag:Player.': empty member"},
      {"count:2x", "malformed subject 'count:2x': '2x' is not a type name"},
      {"count:Enemy.x", "malformed subject 'count:Enemy.x': a count has no members"},
      {"id:5", "malformed subject 'id:5': unknown root 'id:'"},
      {"Money .x", "malformed subject 'Money .x': a subject has no spaces"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_EQ(parsed(text), std::string("error: ") + message) << text;
  }
}

TEST(SplitOperation, SplitsAtTheLastDotBeforeTheOperation) {
  struct Case {
    const char* text;
    const char* subject;
    const char* operation;
    // nullopt when there is no argument text; empty brackets, as in Money.Save(), give the same.
    std::optional<std::string> argument;
  };
  // Dots inside the argument are not split points: 0.5 and a.b(c) stay whole. Brackets before the
  // last dot belong to the subject, so tag:Gate(1).Open gives tag:Gate(1) and Open with no
  // argument.
  const Case cases[] = {
      {"MainMenu.OpenSure", "MainMenu", "OpenSure", std::nullopt},
      {"DailyReward.Reward(1)", "DailyReward", "Reward", "1"},
      {"EnemyLife#2.TakeDamage(7)", "EnemyLife#2", "TakeDamage", "7"},
      {"RaceManager.myCar.Foo", "RaceManager.myCar", "Foo", std::nullopt},
      {"Garage.cars[3].Paint(0.5)", "Garage.cars[3]", "Paint", "0.5"},
      {"Speaker.Say(a.b(c))", "Speaker", "Say", "a.b(c)"},
      {"tag:Gate(1).Open", "tag:Gate(1)", "Open", std::nullopt},
      {"Money.Save()", "Money", "Save", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<OperationRef> ref = splitOperation(c.text);
    // ASSERT, since ref is dereferenced next and that is undefined on an empty optional.
    ASSERT_TRUE(ref.has_value()) << c.text;
    EXPECT_EQ(ref->subject, c.subject) << c.text;
    EXPECT_EQ(ref->operation, c.operation) << c.text;
    EXPECT_EQ(ref->argument, c.argument) << c.text;
  }
}

TEST(SplitOperation, RejectsMalformedOperations) {
  // Both parts are needed, the operation has to be a name (1B is not), and a single closed pair of
  // brackets may follow it with nothing after: A.B(1)x and A.B(x)(y) are refused.
  for (const char* text : {"", "OpenSure", ".OpenSure", "MainMenu.", "MainMenu.Open(", "A.B(1",
                           "A.B1)", "A.B(1)x", "A.B[0]", "A.(1)", "A.1B", "A.B(x)(y)"}) {
    EXPECT_FALSE(splitOperation(text).has_value()) << text;
  }
}

TEST(OperationProblems, ButtonsNeedATypeWhileCallTakesAnySubject) {
  // An empty result means no problem. The button check refuses a member path or a tag before the
  // operation; the call check accepts both.
  EXPECT_FALSE(buttonOperationProblem("MainMenu.OpenSure").has_value());
  EXPECT_TRUE(buttonOperationProblem("RaceManager.myCar.Foo").has_value());
  EXPECT_TRUE(buttonOperationProblem("tag:Player.Jump").has_value());
  EXPECT_FALSE(callOperationProblem("RaceManager.myCar.Foo").has_value());
  EXPECT_FALSE(callOperationProblem("tag:Player.Jump").has_value());
  // Splitting at the last dot leaves "Money." as the subject, which is why the message quotes that
  // and not the whole text.
  EXPECT_EQ(callOperationProblem("Money..Save"), "malformed subject 'Money.': empty member");
}

}  // namespace
}  // namespace bd::automation
