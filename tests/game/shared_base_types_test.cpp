/*
 * Checks classes that share a template or a base through the type registry, as scripts see them.
 * One test looks up each name, adds the component by that name and asks for its fields; the other
 * writes and reads a shared field through both animator types. Both begin with an empty scene to
 * add the components to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"

namespace bd::testing {
namespace {

class SharedBaseTypes : public GameFixture {};

// Classes that share a template or a base still answer to their own names, with every field
// that scripts and scenes address, and can be added by name.
TEST_F(SharedBaseTypes, KeepTheirNamesAndFields) {
  struct Case {
    const char* type;
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {"LangDropDown", {"myLangs", "drp", "index"}},
      {"StyledLangDropDown", {"myLangs", "drp", "index"}},
      {"TextTranslator", {"key"}},
      {"StyledTextTranslator", {"key"}},
      {"UIAnim", {"sprites", "loopTime", "nimage"}},
      {"UIAnimTwo", {"sprites", "loopTime", "nimage"}},
  };
  play([](Scene&) {});
  for (const Case& c : cases) {
    const TypeInfo* info = types.find(c.type);
    ASSERT_NE(info, nullptr) << c.type;
    ASSERT_TRUE(info->addTo) << c.type;
    Component& added = info->addTo(scene().create(c.type));
    // The registry has to lead from the object back to the very entry that made it. An entry for
    // the shared base or for the sibling class would fail here.
    EXPECT_EQ(types.of(added), info) << c.type;
    for (const std::string& name : c.fields) {
      EXPECT_NE(info->field(name), nullptr) << c.type << "." << name;
    }
  }
}

TEST_F(SharedBaseTypes, TheLoopsFieldsWriteThroughEitherAnimator) {
  play([](Scene&) {});
  for (const char* type : {"UIAnim", "UIAnimTwo"}) {
    const TypeInfo* info = types.find(type);
    ASSERT_NE(info, nullptr) << type;
    const FieldInfo* loopTime = info->field("loopTime");
    ASSERT_NE(loopTime, nullptr) << type;
    Component& added = info->addTo(scene().create(type));
    // 1.25 has an exact binary form, so the value read back can be compared for equality without a
    // tolerance.
    ASSERT_EQ(loopTime->set(added, "1.25"), WriteResult::Ok) << type;
    EXPECT_EQ(loopTime->get(added), Value(1.25f)) << type;
  }
}

}  // namespace
}  // namespace bd::testing
