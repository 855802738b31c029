/*
 * Checks the registry through which component fields and operations are reached by name. A
 * description enters a class in a TypeRegistry; a test then looks up the entry for a name and uses
 * its functions on a component instance, mostly comparing the result as text. Plain fields are
 * tested on bare components with a registry of their own. Reference fields run in an engine,
 * because their targets are scene objects that can be destroyed. Operations and the printing of
 * values have their own tests at the end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"
#include "engine_fixture.h"

namespace bd::core_test {
namespace {

// A component with one field of each kind that scenes and scripts address.
class Tuning : public Component {
 public:
  // The defaults are part of the expectations: a refused write must leave count at 3 or offset at
  // (0, 1, 0), so changing one here means changing the tables below.
  int count = 3;
  // Narrower than int, so that the range check is seen to follow the field's own type: 255 is
  // taken and 256 is refused.
  uint8_t level = 1;
  bool flag = false;
  float speed = 1.5f;
  double weight = 2.0;
  std::string title = "start";
  Vec3 offset{0, 1, 0};
  // References can be read by name but not written, and they read as null once their target is
  // destroyed.
  Ref<GameObject> target;
  Ref<Probe> partner;
  std::vector<int> scores{3, 5};
  std::vector<std::string> names{"a", "b", "c"};
  // A list of references, so elements can be null while the list keeps its size.
  std::vector<Ref<GameObject>> stops;
};

class Special : public Tuning {
 public:
  int extra = 0;
};

// The names given here are the ones the tests look up. "doubled" has only a getter, which is what
// makes it read-only, and it returns int64_t because that is the form integers take in a Value.
void describeTuning(TypeRegistry& types) {
  describe<Tuning>(types, "Tuning")
      .field("count", &Tuning::count)
      .field("level", &Tuning::level)
      .field("flag", &Tuning::flag)
      .field("speed", &Tuning::speed)
      .field("weight", &Tuning::weight)
      .field("title", &Tuning::title)
      .field("offset", &Tuning::offset)
      .field("target", &Tuning::target)
      .field("partner", &Tuning::partner)
      .field("scores", &Tuning::scores)
      .field("names", &Tuning::names)
      .field("stops", &Tuning::stops)
      .computed("doubled", FieldKind::Plain,
                [](Tuning& t) { return static_cast<int64_t>(t.count * 2); });
  // Only the new field is listed. Naming Tuning as the base is what lets a lookup on Special find
  // the inherited ones.
  describe<Special, Tuning>(types, "Special").field("extra", &Special::extra);
}

class FieldText : public ::testing::Test {
 protected:
  FieldText() { describeTuning(types); }
  // For names that describeTuning gives to Tuning; the entry is returned by reference, so it has
  // to exist.
  const FieldInfo& field(std::string_view name) {
    const FieldInfo* found = types.of<Tuning>()->field(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  TypeRegistry types;
};

struct WriteCase {
  const char* field;
  const char* text;
  bool accepted;
  const char* reads;  // the field's text afterwards; rejected text leaves the default
};

TEST_F(FieldText, WritesAcceptWellFormedTextAndLeaveTheValueOnMalformedText) {
  // Numbers may have spaces around them and a leading plus, but all of the text must be used, so
  // "12abc" is refused. Values out of range are refused and not clamped: 2147483647 is the largest
  // int and one more leaves 3. Vectors need exactly three finite numbers, each within float's
  // range of about 3.4e38, so 1e39 is refused although a double could hold it.
  const WriteCase cases[] = {
      {"count", "42", true, "42"},
      {"count", "-7", true, "-7"},
      {"count", "+5", true, "5"},
      {"count", " 8 ", true, "8"},
      {"count", "2147483647", true, "2147483647"},
      {"count", "2147483648", false, "3"},
      {"count", "-2147483649", false, "3"},
      {"count", "99999999999999999999", false, "3"},
      {"count", "1.5", false, "3"},
      {"count", "12abc", false, "3"},
      {"count", "", false, "3"},
      {"count", "0x10", false, "3"},
      {"count", "- 1", false, "3"},
      {"level", "255", true, "255"},
      {"level", "256", false, "1"},
      {"level", "-1", false, "1"},
      {"flag", "true", true, "true"},
      {"flag", "1", true, "true"},
      {"flag", "0", true, "false"},
      {"flag", "yes", false, "false"},
      {"flag", "", false, "false"},
      {"speed", "2.25", true, "2.25"},
      {"speed", "-1e3", true, "-1000"},
      {"speed", "7", true, "7"},
      {"speed", "nan", false, "1.5"},
      {"speed", "inf", false, "1.5"},
      {"speed", "1e400", false, "1.5"},
      {"speed", "1.5.2", false, "1.5"},
      {"speed", "fast", false, "1.5"},
      {"weight", "0.1", true, "0.1"},
      {"title", "hello world", true, "hello world"},
      {"title", "", true, ""},
      {"offset", "1,2,3", true, "(1, 2, 3)"},
      {"offset", " 1 , -2.5 , 0 ", true, "(1, -2.5, 0)"},
      {"offset", "1,2", false, "(0, 1, 0)"},
      {"offset", "1,2,3,4", false, "(0, 1, 0)"},
      {"offset", "1,,3", false, "(0, 1, 0)"},
      {"offset", "(1,2,3)", false, "(0, 1, 0)"},
      {"offset", "1,2,x", false, "(0, 1, 0)"},
      {"offset", "1,2,nan", false, "(0, 1, 0)"},
      {"offset", "1e39,0,0", false, "(0, 1, 0)"},
      {"offset", "0,-1e39,0", false, "(0, 1, 0)"},
      {"offset", "0,0,3.4e38", true, "(0, 0, 3.4e+38)"},
      {"offset", "", false, "(0, 1, 0)"},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.field << " <- '" << c.text << "'");
    // A new component for each row, so a refused write is compared with the defaults and not with
    // what an earlier row wrote.
    Tuning tuning;
    const FieldInfo& f = field(c.field);
    ASSERT_TRUE(f.set);
    EXPECT_EQ(f.set(tuning, c.text), c.accepted ? WriteResult::Ok : WriteResult::Malformed);
    // The value is printed afresh and not echoed from the input: "+5" reads back as "5" and "-1e3"
    // as "-1000".
    EXPECT_EQ(toText(f.get(tuning)), c.reads);
  }
}

TEST_F(FieldText, ValuesReadAsTheirOwnKind) {
  Tuning tuning;
  // std::get throws if the value holds another type, so these lines check the kind as well as the
  // number. An int comes back as int64_t, while float and double stay distinct.
  EXPECT_EQ(std::get<int64_t>(field("count").get(tuning)), 3);
  EXPECT_EQ(std::get<bool>(field("flag").get(tuning)), false);
  EXPECT_EQ(std::get<float>(field("speed").get(tuning)), 1.5f);
  EXPECT_EQ(std::get<double>(field("weight").get(tuning)), 2.0);
  EXPECT_EQ(std::get<std::string>(field("title").get(tuning)), "start");
  EXPECT_EQ(std::get<Vec3>(field("offset").get(tuning)), Vec3(0, 1, 0));
}

TEST_F(FieldText, ComputedFieldsAreReadOnly) {
  Tuning tuning;
  tuning.count = 4;
  const FieldInfo& doubled = field("doubled");
  // An empty setter is how an entry says that it cannot be written, so callers have to test it
  // before calling.
  EXPECT_FALSE(doubled.set);
  EXPECT_EQ(std::get<int64_t>(doubled.get(tuning)), 8);
}

TEST_F(FieldText, ArraysGiveTheirSizeAndElements) {
  Tuning tuning;
  const FieldInfo& scores = field("scores");
  EXPECT_EQ(scores.kind, FieldKind::Array);
  // An array has no value as a whole: both functions are empty, and it is reached through size and
  // at instead.
  EXPECT_FALSE(scores.get);
  EXPECT_FALSE(scores.set);
  // Stops the test if the size is wrong, because the next line reads element 1 and needs it to
  // exist.
  ASSERT_EQ(scores.size(tuning), 2u);
  EXPECT_EQ(std::get<int64_t>(scores.at(tuning, 1)), 5);
  const FieldInfo& names = field("names");
  ASSERT_EQ(names.size(tuning), 3u);
  EXPECT_EQ(std::get<std::string>(names.at(tuning, 2)), "c");
  tuning.scores.push_back(8);
  EXPECT_EQ(scores.size(tuning), 3u) << "read from the component each time";
}

TEST_F(FieldText, DerivedTypesFindTheFieldsOfTheirBase) {
  const TypeInfo* special = types.find("Special");
  ASSERT_NE(special, nullptr);
  EXPECT_NE(special->field("extra"), nullptr);
  // The pointers are equal, so a derived type leads to its base's own entry and not to a copy of
  // it.
  EXPECT_EQ(special->field("count"), types.of<Tuning>()->field("count"));
  EXPECT_EQ(special->field("missing"), nullptr);
  EXPECT_TRUE(special->isA(*types.of<Tuning>()));
  EXPECT_FALSE(types.of<Tuning>()->isA(*special));

  Special component;
  EXPECT_EQ(types.of(component), special) << "a component is known by its most derived type";
  // The entry belongs to Tuning but is used on a Special; the write must land in the inherited
  // part of that object.
  ASSERT_EQ(special->field("count")->set(component, "11"), WriteResult::Ok);
  EXPECT_EQ(component.count, 11);
}

TEST_F(FieldText, RegistryFindsTypesByNameAndClassOnce) {
  const TypeInfo* tuning = types.of<Tuning>();
  ASSERT_NE(tuning, nullptr);
  EXPECT_EQ(types.find("Tuning"), tuning);
  // Names are matched by exact case.
  EXPECT_EQ(types.find("tuning"), nullptr);
  // Probe was not described in this registry, so asking for it gives null.
  EXPECT_EQ(types.of<Probe>(), nullptr);
  TypeInfo& again = describe<Tuning>(types, "Tuning").info();
  EXPECT_EQ(&again, tuning) << "describing a class twice keeps one entry";
}

// Reference fields need scene objects, so they run in an engine.
class ReferenceFields : public EngineTest {
 protected:
  // The types are described in the constructor, before a test builds its scene, so they are known
  // by the time components are created.
  ReferenceFields() { describeTuning(types); }
};

TEST_F(ReferenceFields, ReadTheirTargetUntilItIsDestroyedAndAreNotWritable) {
  Tuning* tuning = nullptr;
  Probe* partner = nullptr;
  // The builder fills the two pointers while the scene is being made, so they can be used only
  // once startWith has returned.
  startWith([&](Scene& s) {
    tuning = &s.create("holder").add<Tuning>();
    partner = &probedObject(s, "partner");
    tuning->target = &partner->gameObject();
    tuning->partner = partner;
    // The second stop is null from the start, so an element that never had a target is covered
    // beside one that loses it later.
    tuning->stops = {&partner->gameObject(), nullptr};
  });
  const TypeInfo* info = types.of<Tuning>();
  const FieldInfo* target = info->field("target");
  const FieldInfo* partnerField = info->field("partner");
  EXPECT_EQ(target->kind, FieldKind::Reference);
  EXPECT_FALSE(target->set);
  EXPECT_FALSE(partnerField->set);
  EXPECT_EQ(std::get<GameObject*>(target->get(*tuning)), &partner->gameObject());
  EXPECT_EQ(std::get<Component*>(partnerField->get(*tuning)), partner);
  const FieldInfo* stops = info->field("stops");
  ASSERT_EQ(stops->size(*tuning), 2u);
  EXPECT_EQ(toText(stops->at(*tuning, 0)), "partner");
  EXPECT_TRUE(isNull(stops->at(*tuning, 1)));

  // This destroys the partner object together with its probe, so the references to the object and
  // to the component must both turn null. The holder survives, which keeps tuning usable below,
  // and the first stop stays in its place but reads as null.
  scene().destroyNow(partner->gameObject());
  EXPECT_TRUE(isNull(target->get(*tuning)));
  EXPECT_TRUE(isNull(partnerField->get(*tuning)));
  EXPECT_TRUE(isNull(stops->at(*tuning, 0)));
  EXPECT_EQ(toText(target->get(*tuning)), "null");
}

TEST_F(ReferenceFields, ComponentsOfATypeIncludeDerivedOnesInCreationOrder) {
  Tuning* plain = nullptr;
  Special* special = nullptr;
  startWith([&](Scene& s) {
    special = &s.create("special").add<Special>();
    probedObject(s, "probe");
    plain = &s.create("plain").add<Tuning>();
  });
  // A Special is also a Tuning, so both are found, and special comes first because it was created
  // first. The probe is left out.
  EXPECT_EQ(scene().componentsOf(types.of<Tuning>()), (std::vector<Component*>{special, plain}));
  EXPECT_EQ(scene().componentsOf(types.of<Special>()), (std::vector<Component*>{special}));
  // A null type means no filter: the special, the probe and the plain component make three.
  EXPECT_EQ(scene().componentsOf(nullptr).size(), 3u);
}

// A missing argument is not the same as an empty one: nullopt means a call without an argument,
// while "" is an argument that fails to read as a number.
struct OperationCase {
  const char* operation;
  std::optional<std::string_view> argument;
  bool accepted;
  int pings;
  int total;
};

TEST(Operations, RunWithTheArgumentTheyTakeAndRefuseAnyOther) {
  TypeRegistry types;
  describeProbe(types);
  const TypeInfo* info = types.of<Probe>();
  const OperationCase cases[] = {
      {"Ping", std::nullopt, true, 1, 0}, {"Ping", "3", false, 0, 0},
      {"Add", "4", true, 0, 4},           {"Add", "-3", true, 0, -3},
      {"Add", " 5 ", true, 0, 5},         {"Add", std::nullopt, false, 0, 0},
      {"Add", "x", false, 0, 0},          {"Add", "2.5", false, 0, 0},
      {"Add", "", false, 0, 0},           {"Add", "2147483648", false, 0, 0},
  };
  for (const OperationCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.operation << "(" << c.argument.value_or("none") << ")");
    // Each row gets a new probe with its counters at zero, so a refused call must leave both at 0
    // to pass.
    Probe probe;
    const OperationInfo* op = info->operation(c.operation);
    ASSERT_NE(op, nullptr);
    // Of the two operations tested, only Add takes an argument, and the entry must say so without
    // being called.
    EXPECT_EQ(op->takesArgument, std::string_view(c.operation) == "Add");
    EXPECT_EQ(op->call(probe, c.argument), c.accepted);
    EXPECT_EQ(probe.pings, c.pings);
    EXPECT_EQ(probe.total, c.total);
  }
  EXPECT_EQ(info->operation("ping"), nullptr);
}

struct TextCase {
  Value value;
  const char* text;
};

TEST(ValueText, ValuesPrintInTheirShortestForm) {
  // A float is printed with its own precision: widened to double first, 0.1f would come out as
  // 0.10000000149011612. Whole numbers lose their point, and negative zero loses its sign.
  const TextCase cases[] = {
      {std::monostate{}, "null"},
      {true, "true"},
      {int64_t{-42}, "-42"},
      {0.1f, "0.1"},
      {3.0f, "3"},
      {-0.0f, "0"},
      {2.5, "2.5"},
      {1.0 / 3.0, "0.3333333333333333"},
      {std::string("hi there"), "hi there"},
      {Vec3(1, -2.5f, 0), "(1, -2.5, 0)"},
      {static_cast<GameObject*>(nullptr), "null"},
      {static_cast<Component*>(nullptr), "null"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(toText(c.value), c.text);
  }
  EXPECT_TRUE(isNull(Value{}));
  EXPECT_TRUE(isNull(static_cast<GameObject*>(nullptr)));
  // Zero is a value like any other; only an empty value or a null pointer counts as null.
  EXPECT_FALSE(isNull(int64_t{0}));
}

}  // namespace
}  // namespace bd::core_test
