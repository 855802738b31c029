/*
 * Checks how `parseScript` turns script text into a list of commands, or into a single error with
 * a line number and a message. Most tests are tables of one-line scripts: accepted lines go
 * through `parsesTo`, which compares commands by their printed form, and refused ones through
 * `errorOf`, which takes the error out of the result. Longer scripts check line numbers, comments,
 * line endings and which error is reported. No engine or scene is involved, so only the form of a
 * line is judged, not whether the names in it exist.
 */
#include "engine/automation/script_parser.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <variant>

namespace bd::automation {
namespace {

// Every field of a command in one line, so a mismatch shows all of it at once.
std::string describe(const Command& c) {
  std::ostringstream out;
  // Seventeen significant digits tell any two doubles apart, so two different numbers cannot print
  // alike and pass as equal.
  out.precision(17);
  // The brackets make an empty text or a stray space at either end visible in a failure.
  out << "kind=" << static_cast<int>(c.kind) << " subject=[" << c.subject << "] value=[" << c.value
      << "] atSubject=" << c.valueIsSubject << " target=[" << c.target << "] vec=";
  if (c.vec) {
    out << c.vec->x << "," << c.vec->y << "," << c.vec->z;
  } else {
    out << "none";
  }
  // `line` and `source` are left out of the text, so the tables need not state them;
  // SkipsBlankLinesAndCommentsAndKeepsLineNumbers checks those two.
  out << " op=" << static_cast<int>(c.op) << " count=" << c.count << " number=" << c.number
      << " tap=" << c.x << "," << c.y;
  return out.str();
}

// The single command of a one-line script, or a failure naming the parse error.
::testing::AssertionResult parsesTo(std::string_view line, const Command& expected) {
  auto parsed = parseScript(line);
  // The result holds either a script or an error, so the error is ruled out before
  // `std::get<Script>` below, which would throw on the other alternative.
  if (auto* error = std::get_if<ParseError>(&parsed)) {
    return ::testing::AssertionFailure() << "'" << line << "' failed: " << error->message;
  }
  // A reference into `parsed`, which therefore has to stay alive until the end of the function.
  const auto& commands = std::get<Script>(parsed).commands;
  // Also keeps `front()` below from being called on an empty list.
  if (commands.size() != 1) {
    return ::testing::AssertionFailure() << "'" << line << "' gave " << commands.size();
  }
  const std::string actual = describe(commands.front());
  // Commands are compared as text, so a field added to `Command` is not checked until `describe`
  // prints it too.
  if (actual != describe(expected)) {
    return ::testing::AssertionFailure()
           << "'" << line << "'\n  got      " << actual << "\n  expected " << describe(expected);
  }
  return ::testing::AssertionSuccess();
}

// The parse error of a script that must not parse; an empty message when it parsed.
ParseError errorOf(std::string_view text) {
  auto parsed = parseScript(text);
  if (auto* error = std::get_if<ParseError>(&parsed)) {
    // Copied out, since `parsed` ends with this function.
    return *error;
  }
  return {};
}

// Fields that a row does not name keep the defaults of `Command` and are compared as well, so a
// parser that fills in a field the command does not use fails the row.
struct CommandCase {
  const char* line;
  Command expected;
};

TEST(ParseScript, ReadsEveryCommand) {
  using K = CommandKind;
  // The rows fix which field each argument lands in: whole numbers of `frames` and `select` go to
  // `count`, those of `wait` and `axis` to `number`. A bracketed argument such as `(1)` stays
  // inside `subject`. For `place`, three numbers fill `vec`, so `1,-2.5,3e1` gives 1, -2.5 and 30,
  // and anything that reads as a subject goes to `target`. The `@` before a compared subject is
  // dropped and leaves `valueIsSubject` set.
  const CommandCase cases[] = {
      {"frames 3", {.kind = K::Frames, .count = 3}},
      {"frames 0", {.kind = K::Frames, .count = 0}},
      {"wait 0.5", {.kind = K::Wait, .number = 0.5}},
      {"wait 2", {.kind = K::Wait, .number = 2}},
      {"scene SelectionMenu", {.kind = K::Scene, .subject = "SelectionMenu"}},
      {"settle", {.kind = K::Settle}},
      {"click MainMenu.OpenSure", {.kind = K::Click, .subject = "MainMenu.OpenSure"}},
      {"click DailyReward.Reward(1)", {.kind = K::Click, .subject = "DailyReward.Reward(1)"}},
      {"press CarCont.GasPressed", {.kind = K::Press, .subject = "CarCont.GasPressed"}},
      {"release CarCont.GasReleased", {.kind = K::Release, .subject = "CarCont.GasReleased"}},
      {"select Settings.quality 2", {.kind = K::Select, .subject = "Settings.quality", .count = 2}},
      {"axis Horizontal -1", {.kind = K::Axis, .subject = "Horizontal", .number = -1}},
      {"axis \"Mouse X\" 0.25", {.kind = K::Axis, .subject = "Mouse X", .number = 0.25}},
      {"tap 640 360.5", {.kind = K::Tap, .x = 640, .y = 360.5}},
      {"key R", {.kind = K::Key, .subject = "R"}},
      {"key 7", {.kind = K::Key, .subject = "7"}},
      {"set Money.currentMoney 1000",
       {.kind = K::Set, .subject = "Money.currentMoney", .value = "1000"}},
      {"set name:Panel.active false",
       {.kind = K::Set, .subject = "name:Panel.active", .value = "false"}},
      {"place tag:Player at Teleport#0.teleportPlace",
       {.kind = K::Place, .subject = "tag:Player", .target = "Teleport#0.teleportPlace"}},
      {"place tag:Player at 1,-2.5,3e1",
       {.kind = K::Place, .subject = "tag:Player", .vec = Vec3Value{1, -2.5, 30}}},
      {"rotate name:Car to 0,90,0",
       {.kind = K::Rotate, .subject = "name:Car", .vec = Vec3Value{0, 90, 0}}},
      {"call EnemyLife#2.TakeDamage(7)", {.kind = K::Call, .subject = "EnemyLife#2.TakeDamage(7)"}},
      {"call RaceManager.myCar.Foo", {.kind = K::Call, .subject = "RaceManager.myCar.Foo"}},
      {"expect Money.currentMoney == 350",
       {.kind = K::Expect, .subject = "Money.currentMoney", .value = "350", .op = CompareOp::Eq}},
      {"expect tag:Player.position.x ~= @Teleport#0.teleportPlace.position.x",
       {.kind = K::Expect,
        .subject = "tag:Player.position.x",
        .value = "Teleport#0.teleportPlace.position.x",
        .valueIsSubject = true,
        .op = CompareOp::Near}},
      {"print RaceManager.laps", {.kind = K::Print, .subject = "RaceManager.laps"}},
      {"dump", {.kind = K::Dump}},
      {"screenshot shots/menu.png", {.kind = K::Screenshot, .subject = "shots/menu.png"}},
  };
  // EXPECT rather than ASSERT, so one broken row does not hide the rows after it.
  for (const auto& c : cases) {
    EXPECT_TRUE(parsesTo(c.line, c.expected));
  }
}

TEST(ParseScript, ReadsEveryOperator) {
  const std::pair<const char*, CompareOp> cases[] = {
      {"==", CompareOp::Eq}, {"!=", CompareOp::Ne}, {"<", CompareOp::Lt},    {"<=", CompareOp::Le},
      {">", CompareOp::Gt},  {">=", CompareOp::Ge}, {"~=", CompareOp::Near},
  };
  for (const auto& [text, op] : cases) {
    // Gives lines such as `expect timescale <= 1`, where the operator is the only thing that
    // changes.
    const std::string line = std::string("expect timescale ") + text + " 1";
    EXPECT_TRUE(parsesTo(
        line, {.kind = CommandKind::Expect, .subject = "timescale", .value = "1", .op = op}));
  }
}

// `pref.int`, `pref.str` and `clickable` take the next word into the subject, so the operator or
// value is looked for one word later. The two words are joined by a single space whatever stood
// between them: two tabs in the script still give `pref.int prefMoney`. The same joining applies
// after `@`, and a quoted key loses its quotes.
TEST(ParseScript, KeepsTwoWordSubjectsWhole) {
  using K = CommandKind;
  // The `expect` rows leave `op` out although they use `==`, so they rely on `Eq` being the
  // default of `Command`.
  const CommandCase cases[] = {
      {"set pref.int prefMoney 1000",
       {.kind = K::Set, .subject = "pref.int prefMoney", .value = "1000"}},
      {"expect pref.str _language == en",
       {.kind = K::Expect, .subject = "pref.str _language", .value = "en"}},
      {"expect clickable MainMenu.Continue == false",
       {.kind = K::Expect, .subject = "clickable MainMenu.Continue", .value = "false"}},
      {"expect pref.int\t\tprefMoney   == 350",
       {.kind = K::Expect, .subject = "pref.int prefMoney", .value = "350"}},
      {"expect Money.currentMoney == @pref.int prefMoney",
       {.kind = K::Expect,
        .subject = "Money.currentMoney",
        .value = "pref.int prefMoney",
        .valueIsSubject = true}},
      {"print pref.str \"player name\"", {.kind = K::Print, .subject = "pref.str player name"}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(parsesTo(c.line, c.expected));
  }
}

TEST(ParseScript, QuotedWordsHoldSpacesAndEscapes) {
  using K = CommandKind;
  // Inside quotes, `\"` stands for a quote and `\\` for a backslash. The `C:\\dir\\` row ends in
  // an escaped backslash followed by the closing quote, so escapes have to be read in pairs from
  // the left; looking only at the character before the quote would take it for an escaped one.
  const CommandCase cases[] = {
      {R"(expect name:Title.text == "You Win!")",
       {.kind = K::Expect, .subject = "name:Title.text", .value = "You Win!"}},
      {R"(set name:Sign.text "say \"hi\"")",
       {.kind = K::Set, .subject = "name:Sign.text", .value = "say \"hi\""}},
      {R"(set name:Sign.text "C:\\dir\\")",
       {.kind = K::Set, .subject = "name:Sign.text", .value = R"(C:\dir\)"}},
      {R"(expect pref.str _language == "")",
       {.kind = K::Expect, .subject = "pref.str _language", .value = ""}},
      // Quoted, the `@` is text, not a reference to another subject.
      {R"(expect name:Mail.text == "@home")",
       {.kind = K::Expect, .subject = "name:Mail.text", .value = "@home"}},
      // A `#` after the first word is part of the line, not a comment.
      {"expect name:Score.text == #1",
       {.kind = K::Expect, .subject = "name:Score.text", .value = "#1"}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(parsesTo(c.line, c.expected));
  }
}

// The rows are, in order: no closing quote, a closing quote used up by an escape, an escape other
// than the two known ones, a quote that opens in the middle of a word, and text stuck to a closing
// quote.
TEST(ParseScript, RejectsBrokenQuotes) {
  const char* lines[] = {
      R"(set name:Sign.text "no end)",         R"(set name:Sign.text "ends in escape\")",
      R"(set name:Sign.text "bad \n escape")", R"(set name:Sign.text half"quoted")",
      R"(set name:Sign.text "glued"on)",
  };
  for (const char* line : lines) {
    const ParseError error = errorOf(line);
    EXPECT_EQ(error.line, 1) << line;
    // The wording differs between the rows, so only a stem common to "quote" and "quoted" is
    // looked for. A line that parsed leaves the message empty and fails here.
    EXPECT_NE(error.message.find("quot"), std::string::npos) << line << ": " << error.message;
  }
  EXPECT_EQ(errorOf(R"(set a.b "x)").message, "unterminated quote");
}

TEST(ParseScript, SkipsBlankLinesAndCommentsAndKeepsLineNumbers) {
  const char* text =
      "# a fresh store\n"
      "\n"
      "   \t\n"
      "  # indented comment\n"
      "frames 1\r\n"
      "\r\n"
      "  expect scene == MainMenu  \r\n";
  auto parsed = parseScript(text);
  // The streamed part runs only when the assertion fails. That matters, because
  // `std::get<ParseError>` throws when the result holds a script.
  ASSERT_TRUE(std::holds_alternative<Script>(parsed)) << std::get<ParseError>(parsed).message;
  const auto& commands = std::get<Script>(parsed).commands;
  // ASSERT, because the indexing below needs both commands to be there.
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].line, 5);
  EXPECT_EQ(commands[0].source, "frames 1");
  EXPECT_EQ(commands[1].line, 7);
  // `source` is the line without the spaces around it and without its line ending.
  EXPECT_EQ(commands[1].source, "expect scene == MainMenu");
  EXPECT_EQ(commands[1].value, "MainMenu");  // no carriage return left on the last word
}

TEST(ParseScript, EmptyAndCommentOnlyScriptsHaveNoCommands) {
  // The last text is a lone UTF-8 byte order mark, which must not be taken for a command word.
  for (const char* text : {"", "\n\n", "# only a note", "\xEF\xBB\xBF"}) {
    auto parsed = parseScript(text);
    ASSERT_TRUE(std::holds_alternative<Script>(parsed)) << text;
    EXPECT_TRUE(std::get<Script>(parsed).commands.empty());
  }
}

TEST(ParseScript, IgnoresByteOrderMark) {
  // The literal is in two pieces because a hex escape takes in every hex digit that follows it:
  // written as one, the `f` of `frames` would become part of the last escape.
  auto parsed = parseScript(
      "\xEF\xBB\xBF"
      "frames 2\r\n");
  ASSERT_TRUE(std::holds_alternative<Script>(parsed)) << std::get<ParseError>(parsed).message;
  // `at` throws on an empty list, where `[]` would read past its end.
  EXPECT_EQ(std::get<Script>(parsed).commands.at(0).count, 2);
}

TEST(ParseScript, ErrorCarriesLineOfTheBrokenCommand) {
  // The unknown command is the sixth line, counting the comments and blank lines. The `frames x`
  // after it is wrong too, but is not reported.
  const ParseError error = errorOf(
      "# intro\n\nframes 1\r\n   \n# more\nclik MainMenu.OpenSure\n"
      "frames x\n");
  EXPECT_EQ(error.line, 6);
  EXPECT_EQ(error.message, "unknown command 'clik'");
}

TEST(ParseScript, FirstErrorWins) {
  const ParseError error = errorOf("frames 1\nframes -1\nbogus\n");
  EXPECT_EQ(error.line, 2);
  EXPECT_EQ(error.message, "expected a whole number >= 0, got '-1'");
}

// `message` is the complete text, compared for equality, so a change of wording in the parser has
// to be repeated here.
struct ErrorCase {
  const char* line;
  const char* message;
};

TEST(ParseScript, ExplainsWhatIsWrong) {
  // Some rows depend on the order of the checks. In `at 1, 2, 3` the spaces split the position
  // into words, and the complaint is about `1,`, not about extra words. `click` and `press` refuse
  // an instance index such as `Main#0`, whereas `call` takes a full subject and so reports the bad
  // index in `Enemy#x` instead. A count that is too large gets the same message as one with a
  // fraction.
  const ErrorCase cases[] = {
      {"Frames 1", "unknown command 'Frames'"},
      {"frames", "wrong number of words: expected 'frames N'"},
      {"frames 1 2", "wrong number of words: expected 'frames N' (extra '2')"},
      {"frames 1.5", "expected a whole number >= 0, got '1.5'"},
      {"frames 99999999999", "expected a whole number >= 0, got '99999999999'"},
      {"wait soon", "malformed number 'soon'"},
      {"wait -1", "wait takes seconds >= 0"},
      {"settle now", "wrong number of words: expected 'settle' (extra 'now')"},
      {"dump all", "wrong number of words: expected 'dump' (extra 'all')"},
      {"scene", "wrong number of words: expected 'scene NAME'"},
      {"scene \"\"", "empty scene name"},
      {"tap 1,2 3", "malformed number '1,2'"},
      {"tap 10", "wrong number of words: expected 'tap X Y'"},
      {"axis Horizontal", "wrong number of words: expected 'axis NAME VALUE'"},
      {"axis Horizontal full", "malformed number 'full'"},
      {"key Enter", "key takes one letter or digit, got 'Enter'"},
      {"key _", "key takes one letter or digit, got '_'"},
      {"select Settings.quality -1", "expected a whole number >= 0, got '-1'"},
      {"select Settings.quality", "wrong number of words: expected 'select SUBJECT INDEX'"},
      {"set Money.currentMoney", "wrong number of words: expected 'set SUBJECT VALUE'"},
      {"set Money.currentMoney 1 2",
       "wrong number of words: expected 'set SUBJECT VALUE' (extra '2')"},
      {"set Money. 5", "malformed subject 'Money.': empty member"},
      {"print pref.int", "malformed subject 'pref.int': pref.int needs a key"},
      {"expect Money.currentMoney = 350", "bad operator '=' (expected ==, !=, <, <=, >, >= or ~=)"},
      {"expect Money.currentMoney ==",
       "wrong number of words: expected 'expect SUBJECT OPERATOR "
       "VALUE'"},
      {"expect Money.currentMoney == @", "empty subject"},
      {"expect Money.currentMoney == @Type#x",
       "malformed subject 'Type#x': '#x' needs a whole "
       "number >= 0"},
      {"place tag:Player to 1,2,3", "expected 'at' after the subject, got 'to'"},
      {"place tag:Player at 1,2", "malformed position '1,2' (expected X,Y,Z without spaces)"},
      {"place tag:Player at 1,2,3,4",
       "malformed position '1,2,3,4' (expected X,Y,Z without spaces)"},
      {"place tag:Player at 1, 2, 3", "malformed position '1,' (expected X,Y,Z without spaces)"},
      // The scene holds floats: a number past their range would put the object at infinity.
      {"place tag:Player at 1e39,0,0",
       "malformed position '1e39,0,0' (expected X,Y,Z without spaces)"},
      {"rotate name:Car to 0,0,-1e39",
       "malformed position '0,0,-1e39' (expected X,Y,Z without spaces)"},
      {"place tag:Player at", "wrong number of words: expected 'place SUBJECT at TARGET'"},
      {"rotate name:Car to name:Other",
       "malformed position 'name:Other' (expected X,Y,Z without "
       "spaces)"},
      {"rotate name:Car at 0,0,0", "expected 'to' after the subject, got 'at'"},
      {"click OpenSure",
       "malformed operation 'OpenSure' (expected Type.Operation or "
       "Type.Operation(arg))"},
      {"click Main#0.OpenSure",
       "malformed operation 'Main#0.OpenSure' (expected Type.Operation "
       "or Type.Operation(arg))"},
      {"press CarCont.",
       "malformed operation 'CarCont.' (expected Type.Operation or "
       "Type.Operation(arg))"},
      {"call Money",
       "malformed operation 'Money' (expected SUBJECT.Operation or "
       "SUBJECT.Operation(arg))"},
      {"call Enemy#x.TakeDamage(7)",
       "malformed subject 'Enemy#x': '#x' needs a whole number >= "
       "0"},
      {"screenshot a.png b.png",
       "wrong number of words: expected 'screenshot FILE' (extra 'b.png')"},
  };
  for (const auto& c : cases) {
    const ParseError error = errorOf(c.line);
    EXPECT_EQ(error.line, 1) << c.line;
    EXPECT_EQ(error.message, c.message) << c.line;
  }
}

// A comma alone does not make a target a position. `1,2` is refused above as a malformed one, but
// `name:Spawn,East` has to stay whole in `target` with `vec` unset.
TEST(ParseScript, PlaceTargetWithCommaInNameIsASubject) {
  EXPECT_TRUE(
      parsesTo("place tag:Player at name:Spawn,East",
               {.kind = CommandKind::Place, .subject = "tag:Player", .target = "name:Spawn,East"}));
}

}  // namespace
}  // namespace bd::automation
