/*
 * Exercises game::Halka, a ring that adds its points to a score held as label text. Two rings
 * worth 10 and 25 share one label, so what one ring writes is what the next one reads back. The
 * first tests hand colliders straight to onTriggerEnter, which keeps physics out of the scoring;
 * the last lets a flown plane meet the trigger volumes.
 */
#include "game/missions/halka.h"

#include <gtest/gtest.h>

#include "../game_fixture.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/vehicles/ucak_cont.h"

namespace bd::testing {
namespace {

using game::Halka;

// Two rings sharing a score label, the plane and a walker standing by.
class HalkaTest : public GameFixture {
 protected:
  void SetUp() override {
    play([this](Scene& s) {
      score = &s.create("Score").add<ui::TextLabel>();
      score->text = "0";
      first = &ring(s, "Halka0", {0.0f, 50.0f, 40.0f}, 10);
      second = &ring(s, "Halka1", {0.0f, 50.0f, 80.0f}, 25);
      GameObject& ucak = s.create("Plane");
      ucak.setTag("Ucak");
      ucak.setPosition({0.0f, 50.0f, 0.0f});
      ucak.add<physics::RigidBody>().setKinematic(true);
      auto& body = ucak.add<physics::BoxCollider>();
      body.size = {2.0f, 2.0f, 10.0f};
      plane = &body;
      GameObject& person = s.create("Walker");
      person.setTag("Player");
      person.setPosition({30.0f, 0.0f, 0.0f});
      walker = &person.add<physics::CapsuleCollider>();
    });
  }
  Halka& ring(Scene& s, const char* name, Vec3 at, int points) {
    GameObject& gate = s.create(name);
    gate.setPosition(at);
    auto& volume = gate.add<physics::BoxCollider>();
    volume.size = {14.0f, 14.0f, 2.0f};
    volume.isTrigger = true;
    auto& halka = gate.add<Halka>();
    halka.skor = points;
    halka.SkorText = score;
    return halka;
  }

  ui::TextLabel* score = nullptr;
  Halka* first = nullptr;
  Halka* second = nullptr;
  Collider* plane = nullptr;
  Collider* walker = nullptr;
};

struct LabelCase {
  const char* text;
  int32_t readBack;
  const char* after;  // with a ring worth 10
};

TEST_F(HalkaTest, TheScoreIsReadBackFromTheLabelAndAnythingButAWholeNumberReadsNothing) {
  // Each row gives the text before, the number read from it and the text after adding 10. Outer
  // spaces and a single sign are accepted, while letters, a decimal point or a number too large
  // for int32_t read as 0. The last sum would be 2147483650, so it stops at 2147483647.
  const LabelCase cases[] = {
      {"0", 0, "10"},     {"35", 35, "45"},         {"-5", -5, "5"},
      {" 7 ", 7, "17"},   {"+5", 5, "15"},          {"", 0, "10"},
      {"Score", 0, "10"}, {"12abc", 0, "10"},       {"1.5", 0, "10"},
      {"+-5", 0, "10"},   {"99999999999", 0, "10"}, {"2147483640", 2147483640, "2147483647"},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.text);
    score->text = c.text;
    // A ring that has been passed ignores further entries, so the flag is cleared for the same
    // ring to score in every row.
    first->isPass = false;
    first->onTriggerEnter(*plane);
    EXPECT_EQ(first->icin, c.readBack);
    EXPECT_EQ(score->text, c.after);
    EXPECT_TRUE(first->isPass);
  }
}

TEST_F(HalkaTest, ARingScoresOnceAndOnlyForThePlane) {
  first->onTriggerEnter(*walker);
  EXPECT_EQ(score->text, "0");
  EXPECT_FALSE(first->isPass);
  first->onTriggerEnter(*plane);
  first->onTriggerEnter(*plane);
  second->onTriggerEnter(*plane);
  first->onTriggerEnter(*plane);
  // 10 from the first ring plus 25 from the second; the repeated entries add nothing and leave
  // icin as it was.
  EXPECT_EQ(score->text, "35");
  EXPECT_EQ(first->icin, 0);
  EXPECT_EQ(second->icin, 10);
}

TEST_F(HalkaTest, WithoutALabelARingMarksItselfPassedAndScoresNothing) {
  first->SkorText = nullptr;
  first->onTriggerEnter(*plane);
  EXPECT_TRUE(first->isPass);
  EXPECT_EQ(score->text, "0");
}

// The plane's body is kinematic, so the rings' still volumes see it fly in.
TEST_F(HalkaTest, ThePlaneFlownThroughBothRingsScoresThemBoth) {
  auto& cont = plane->gameObject().add<game::UcakCont>();
  cont.speed = 30.0f;
  cont.maxSpeed = 30.0f;
  frames(240);
  // Past z 100 the plane has cleared both volumes, centred at z 40 and 80, before the score is
  // checked.
  EXPECT_GT(plane->gameObject().position().z, 100.0f);
  EXPECT_EQ(score->text, "35");
}

}  // namespace
}  // namespace bd::testing
