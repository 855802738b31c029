#include "game/missions/race_manager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/type_builder.h"
#include "engine/physics/rigid_body.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/engine.h"
#include "game/common/shown_parts.h"
#include "game/front_end/game_multi_lang.h"
#include "game/missions/lap_ghost.h"
#include "game/missions/whole_seconds.h"
#include "game/state/car_ownership.h"
#include "game/state/money.h"
#include "game/state/pref_keys.h"
#include "game/vehicles/car_cont.h"

namespace bd::game {

Published<RaceManager> RaceManager::instance;

void RaceManager::describe(TypeBuilder<RaceManager>& type) {
  type.computed("instance", FieldKind::Reference,
                [](RaceManager& c) {
                  return static_cast<Component*>(RaceManager::instance.in(c.engine()));
                })
      .field("isStart", &RaceManager::isStart)
      .field("isParkourStart", &RaceManager::isParkourStart)
      .field("myCar", &RaceManager::myCar)
      .field("startPlace", &RaceManager::startPlace)
      .field("startPlaceParkour", &RaceManager::startPlaceParkour)
      .field("startPlaceAI", &RaceManager::startPlaceAI)
      .field("raceEnv", &RaceManager::raceEnv)
      .field("nitroGeriSayim", &RaceManager::nitroGeriSayim)
      .field("ParkourRaceEnv", &RaceManager::ParkourRaceEnv)
      .field("raceCars", &RaceManager::raceCars)
      .field("raceCarsAlone", &RaceManager::raceCarsAlone)
      .field("exitCar", &RaceManager::exitCar)
      .field("myCars", &RaceManager::myCars)
      .field("raceOneRotas", &RaceManager::raceOneRotas)
      .field("loseParkourCond", &RaceManager::loseParkourCond)
      .field("LapTimer", &RaceManager::LapTimer)
      .field("lapTimerF", &RaceManager::lapTimerF)
      .field("DisableTimer", &RaceManager::DisableTimer)
      .field("ForWinOrLose", &RaceManager::ForWinOrLose)
      .field("geriSayimForParkour", &RaceManager::geriSayimForParkour)
      .field("isJetPackStart", &RaceManager::isJetPackStart)
      .field("Cups", &RaceManager::Cups)
      .field("JetPackTimer", &RaceManager::JetPackTimer)
      .field("JetPackTimerFloat", &RaceManager::JetPackTimerFloat)
      .field("startJetPlace", &RaceManager::startJetPlace)
      .field("CupCounter", &RaceManager::CupCounter)
      .field("cupSayan", &RaceManager::cupSayan)
      .field("jetPackAtten", &RaceManager::jetPackAtten)
      .field("WinOrLoseText", &RaceManager::WinOrLoseText)
      .field("jetPackWon", &RaceManager::jetPackWon)
      .field("startRaceOne", &RaceManager::startRaceOne)
      .field("StartttButton", &RaceManager::StartttButton)
      .field("nitrobutton", &RaceManager::nitrobutton)
      .field("AreUReady", &RaceManager::AreUReady)
      .field("GoldEarn", &RaceManager::GoldEarn)
      .field("parkourBestText", &RaceManager::parkourBestText)
      .field("parkourTargetText", &RaceManager::parkourTargetText)
      .field("aiChars", &RaceManager::aiChars)
      .field("aiCars", &RaceManager::aiCars)
      .operation("bet50", &RaceManager::bet50)
      .operation("startRaceOnee", &RaceManager::startRaceOnee)
      .operation("Startttt", &RaceManager::Startttt)
      .operation("earnRaceOnePrize", &RaceManager::earnRaceOnePrize)
      .operation("loseRace", &RaceManager::loseRace)
      .operation("Nitro", &RaceManager::Nitro)
      .operation("arabagiDuzelt", &RaceManager::arabagiDuzelt)
      .operation("GoParkour", &RaceManager::GoParkour)
      .operation("loseParkour", &RaceManager::loseParkour)
      .operation("WinParkour", &RaceManager::WinParkour)
      .operation("StartJetPackMis", &RaceManager::StartJetPackMis)
      .operation("LoseJetPackMis", &RaceManager::LoseJetPackMis)
      .operation("WinJetPackMis", &RaceManager::WinJetPackMis);
}

namespace {

constexpr float kNitroCoolDown = 3.0f;
constexpr float kNitroReady = 0.01f;
// At 60 frames a second the 3-second cool-down takes 180 steps, about 0.75 in all, so the fill
// sinks to about 0.25 and then jumps back to 1.
constexpr float kNitroFillStep = 0.00414f;  // a frame, whatever the frame time
constexpr Vec3 kNitroAcceleration{100.0f, 0.0f, 100.0f};
constexpr Vec3 kNitroManagerPlace{1.0f, 0.0f, 1.0f};
constexpr Vec3 kFacingRaceStart{0.0f, -180.0f, 0.0f};
constexpr Vec3 kUpright{0.0f, 0.0f, 0.0f};
constexpr size_t kRacers = 3;
// Written to the preferences on a win and compared in onStart, so changing the text would bring
// the mission back for players who have finished it.
constexpr const char* kJetPackDone = "End";

void setText(const Ref<ui::TextLabel>& label, const std::string& text) {
  if (label) {
    label->text = text;
  }
}

// Told of a body put down by hand, the physics world starts it from rest where it is put, and
// the navigation crowd takes up the agent there instead of pulling it back to where it had it.
void putDown(Engine& engine, GameObject& object, Vec3 position, Vec3 eulerDegrees) {
  object.setPosition(position);
  object.setEulerAngles(eulerDegrees);
  // Comes last, so the pose it announces is the finished one.
  engine.objectPlaced(object);
}

}  // namespace

void RaceManager::onLoad() {
  instance = this;
  MissionZones::instance = this;
  // What the scene left on the clocks is every race's time and every parkour run's countdown.
  street_.setRaceTime(lapTimerF);
  parkour_.setCountdown(geriSayimForParkour);
  chooseCar();
  readParkourBest();
}

void RaceManager::readParkourBest() {
  const int32_t stored = engine().prefs().getInt(keys::kParkourBest);
  parkourBest_ = ParkourBest(stored);
  if (parkourBest_.storedJunk()) {
    spdlog::warn(
        "race manager: the saved parkour best time {} is no time a run takes; there is "
        "no best time until the next won run",
        stored);
  }
}

// A stored car that is not owned, or not in the scene's list, leaves the scene's car.
void RaceManager::chooseCar() {
  const prefs::PrefStore& store = engine().prefs();
  const int chosen = store.getInt(keys::kCarSelect);
  if (!isCarOwned(store, carKeys, chosen) || static_cast<size_t>(chosen) >= myCars.size()) {
    return;
  }
  if (const Ref<GameObject>& car = myCars[static_cast<size_t>(chosen)]) {
    myCar = car;
  }
}

void RaceManager::onStart() {
  // The win destroyed the place only in the scene then running; a reloaded scene has it again, so
  // the stored mark removes it here.
  if (engine().prefs().getString(keys::kDes) == kJetPackDone && startJetPlace) {
    scene().destroy(*startJetPlace);
  }
}

void RaceManager::onFrame() {
  const float dt = engine().clock().delta();
  runJetPackMission(dt);
  coolNitro(dt);
  runParkourCountdown(dt);
  runStreetRace(dt);
  hideWaitingTexts();
  countDownResult(dt);
  showParkourBest();
}

// The timer shows the time as it ran down, before a loss sets it to 0.
void RaceManager::runJetPackMission(float dt) {
  if (!cups_.running()) {
    setObjectShown(CupCounter, false);
    setObjectShown(JetPackTimer, false);
    setObjectShown(Cups, false);
    return;
  }
  cups_.runDown(dt);
  setText(JetPackTimer, wholeSeconds(JetPackTimerFloat));
  const CupMission::Outcome outcome = cups_.settle();
  if (outcome == CupMission::Outcome::Lost) {
    LoseJetPackMis();
  }
  setText(CupCounter, cups_.countText());
  if (outcome == CupMission::Outcome::Won) {
    WinJetPackMis();
  }
}

void RaceManager::coolNitro(float dt) {
  // Without a button or its image only the fill is left out; the cool-down itself still runs.
  ui::Image* fill = nitrobutton ? nitrobutton->image.get() : nullptr;
  if (nitroGeriSayim > 0.0f) {
    nitroGeriSayim -= dt;
    if (fill != nullptr) {
      fill->fill = std::max(0.0f, fill->fill - kNitroFillStep);
    }
  } else if (fill != nullptr) {
    fill->fill = 1.0f;
  }
}

void RaceManager::runParkourCountdown(float dt) {
  if (parkour_.running()) {
    parkour_.runDown(dt);
    setText(LapTimer, wholeSeconds(geriSayimForParkour));
    return;
  }
  setObjectShown(nitrobutton, false);
  if (!street_.running() && !resultOnDisplay()) {
    setObjectShown(LapTimer, false);
  }
}

// A result keeps the lap timer beside it for its display time, which the result display then
// counts down: hidden at once, as the timer otherwise is between runs, a loss would never be
// counted down and "You Lose!" would stay on screen for good.
bool RaceManager::resultOnDisplay() const {
  return ForWinOrLose && ForWinOrLose->gameObject().activeInHierarchy() && DisableTimer > 0.0f;
}

void RaceManager::runStreetRace(float dt) {
  if (!street_.running()) {
    return;
  }
  setObjectShown(StartttButton, true);
  setObjectShown(AreUReady, true);
  setObjectShown(raceOneRotas, true);
  if (street_.runDown(dt)) {
    loseRace();
  }
  setText(LapTimer, wholeSeconds(lapTimerF));
}

void RaceManager::hideWaitingTexts() {
  if (engine().clock().timeScale > 0.0f) {
    setObjectShown(StartttButton, false);
    setObjectShown(AreUReady, false);
  }
}

void RaceManager::countDownResult(float dt) {
  if (!LapTimer || !ForWinOrLose || street_.running()) {
    return;
  }
  if (!LapTimer->gameObject().activeSelf() || !ForWinOrLose->gameObject().activeInHierarchy()) {
    return;
  }
  DisableTimer -= dt;
  if (DisableTimer <= 0.0f) {
    setObjectShown(LapTimer, false);
    setObjectShown(ForWinOrLose, false);
  }
}

// A bet already placed stays one bet: a second press takes nothing.
void RaceManager::bet50() {
  if (!startRaceOne) {
    spdlog::warn("race manager: no race start button to open, so no bet is taken");
    return;
  }
  Money* money = wallet("take the bet");
  if (money == nullptr || !street_.mayBet(money->currentMoney, startRaceOne->interactable)) {
    return;
  }
  money->PayMoney(StreetRace::kBet);
  startRaceOne->interactable = true;
}

void RaceManager::startRaceOnee() {
  street_.setUp();
  setObjectShown(aiCars, false);
  setObjectShown(aiChars, false);
  setObjectShown(exitCar, false);
  showRaceScene(true);
  setObjectShown(LapTimer, true);
  engine().clock().timeScale = 0.0f;
  putCarAt(startPlace, kFacingRaceStart);
  // A race lost after the last checkpoint but one must not pay out at the next race's finish.
  if (CarCont* car = myCar ? myCar->get<CarCont>() : nullptr) {
    car->RaceIndex = 0;
    car->passedCheckpoints = 0;
  }
}

void RaceManager::Startttt() {
  engine().clock().timeScale = 1.0f;
  if (startRaceOne) {
    // Closes the button again, so the next race needs a new bet.
    startRaceOne->interactable = false;
  }
}

void RaceManager::earnRaceOnePrize() {
  if (lapGhost) {
    lapGhost->raceWon(raceSeconds());
  }
  if (Money* money = wallet("pay the race prize")) {
    money->addMoney(StreetRace::kPrize);
    money->SaveMoney();
  }
  setObjectShown(raceOneRotas, false);
  setObjectShown(aiCars, true);
  setObjectShown(aiChars, true);
  street_.end();
  setObjectShown(exitCar, true);
  setObjectShown(raceCars, false);
  setObjectShown(raceEnv, false);
  setObjectShown(LapTimer, false);
  setObjectShown(GoldEarn, true);
  showResult("You Win!");
  resetRacers();
  setText(GoldEarn, std::to_string(StreetRace::kPrize) + " Gold!");
}

// The bet is not returned.
void RaceManager::loseRace() {
  street_.end();
  setObjectShown(aiCars, true);
  setObjectShown(aiChars, true);
  showResult("You Lose!");
  setObjectShown(exitCar, true);
  showRaceScene(false);
  setObjectShown(GoldEarn, false);
  resetRacers();
}

void RaceManager::Nitro() {
  // The small margin accepts a press just before the cool-down reaches 0; at 0.02 seconds left it
  // is still refused.
  if (nitroGeriSayim > kNitroReady) {
    return;
  }
  gameObject().setPosition(kNitroManagerPlace);
  auto* body = myCar ? myCar->get<physics::RigidBody>() : nullptr;
  if (body != nullptr) {
    body->addForce(kNitroAcceleration, physics::ForceMode::Acceleration);
  } else {
    spdlog::warn("race manager: the nitro has no car with a body to push");
  }
  // Starts even when there was no body to push, so a press without a car costs the cool-down as
  // well.
  nitroGeriSayim = kNitroCoolDown;
  if (nitrobutton && nitrobutton->image) {
    // coolNitro lowers the fill step by step from here, so it has to begin full.
    nitrobutton->image->fill = 1.0f;
  }
}

// The car stays where it lies; the body turns with it and stops spinning, its speed kept.
void RaceManager::arabagiDuzelt() {
  if (!myCar) {
    spdlog::warn("race manager: no car to put back on its wheels");
    return;
  }
  // Sets all three angles to 0, so the car loses its heading along with its roll and pitch.
  myCar->setEulerAngles(kUpright);
  if (auto* body = myCar->get<physics::RigidBody>()) {
    // Has to follow the new angles, since the body takes its pose from the object.
    body->teleportToObject(true);
    body->setAngularVelocity(Vec3(0.0f));
  }
}

void RaceManager::GoParkour() {
  Money* money = wallet("take the parkour fee");
  if (money == nullptr || money->buy({ParkourRun::kFee, false, {}}) != PurchaseResult::Bought) {
    return;
  }
  parkour_.start();
  setObjectShown(startPlaceParkour, true);
  putCarAt(startPlaceParkour, kUpright);
  setObjectShown(loseParkourCond, true);
  setObjectShown(aiCars, false);
  setObjectShown(aiChars, false);
  setObjectShown(exitCar, false);
  setObjectShown(ParkourRaceEnv, true);
  setObjectShown(LapTimer, true);
  setObjectShown(nitrobutton, true);
}

// The car stays where it touched the losing volume.
void RaceManager::loseParkour() {
  parkour_.end();
  setObjectShown(nitrobutton, false);
  setObjectShown(startPlaceParkour, false);
  setObjectShown(loseParkourCond, false);
  setObjectShown(aiCars, true);
  setObjectShown(aiChars, true);
  setObjectShown(exitCar, true);
  setObjectShown(ParkourRaceEnv, false);
  setObjectShown(GoldEarn, false);
  showResult("You Lose!");
}

void RaceManager::WinParkour() {
  const bool newBest = keepParkourTime();
  parkour_.end();
  putCarAt(startPlaceParkour, kUpright);
  setObjectShown(nitrobutton, false);
  setObjectShown(startPlaceParkour, false);
  setObjectShown(loseParkourCond, false);
  // The prize and a new best time go together, so the saved game never holds one without the
  // other.
  const int32_t best = parkourBest_.millis().value_or(0);
  if (Money* money = wallet("pay the parkour prize")) {
    money->addMoney(ParkourRun::kPrize);
    money->saveWith([newBest, best](prefs::PrefTransaction& transaction) {
      if (newBest) {
        transaction.setInt(keys::kParkourBest, best);
      }
    });
  } else if (newBest) {
    engine().prefs().setInt(keys::kParkourBest, best);
  }
  setObjectShown(aiCars, true);
  setObjectShown(aiChars, true);
  setObjectShown(exitCar, true);
  setObjectShown(ParkourRaceEnv, false);
  setObjectShown(GoldEarn, true);
  showResult("You Win!");
  setText(GoldEarn, std::to_string(ParkourRun::kPrize) + " Gold!");
  setObjectShown(WinOrLoseText, true);
}

// A win with no run on (a script's call) has no time of its own. The lap timer, left up with the
// result, shows the time the run took in place of the countdown, which a slow run has left below 0.
bool RaceManager::keepParkourTime() {
  if (!parkour_.running()) {
    return false;
  }
  const float taken = parkour_.elapsed();
  if (const int32_t millis = runMillis(taken)) {
    setText(LapTimer, secondsText(millis));
  }
  return parkourBest_.offer(taken);
}

// Written as it comes up, so it has the best time and the countdown as they are then; it shows
// and hides with the start button it stands by.
void RaceManager::showParkourBest() {
  const bool up = parkourBestText && parkourBestText->gameObject().activeInHierarchy();
  const bool cameUp = up && !parkourBestUp_;
  parkourBestUp_ = up;
  if (!cameUp) {
    return;
  }
  const std::optional<int32_t> best = parkourBest_.millis();
  parkourBestText->text =
      best ? GameMultiLang::GetTraduction(kParkourBestKey) + ": " + secondsText(*best)
           : GameMultiLang::GetTraduction(kParkourNoBestKey);
  setText(parkourTargetText, GameMultiLang::GetTraduction(kParkourTargetKey) + ": " +
                                 wholeSeconds(parkour_.countdownStart()) + " s");
}

// Every mission starts afresh: a lost one leaves the cups it collected hidden.
void RaceManager::StartJetPackMis() {
  cups_.start();
  showEveryCup();
  setObjectShown(Cups, true);
  setObjectShown(CupCounter, true);
  setObjectShown(jetPackAtten, true);
  setObjectShown(JetPackTimer, true);
}

void RaceManager::showEveryCup() {
  if (!Cups) {
    return;
  }
  // Showing the parent alone would not bring back a cup that was switched off by itself, so each
  // child is switched on.
  for (GameObject* cup : Cups->children()) {
    cup->setActive(true);
  }
}

void RaceManager::LoseJetPackMis() {
  cups_.end();
  setObjectShown(JetPackTimer, false);
  setObjectShown(CupCounter, false);
  setObjectShown(Cups, false);
}

void RaceManager::WinJetPackMis() {
  cups_.end();
  setObjectShown(JetPackTimer, false);
  setObjectShown(Cups, false);
  setObjectShown(CupCounter, false);
  setObjectShown(jetPackWon, true);
  // The prize and the mark that the mission is won go together: a run cut off between two
  // writes would pay the prize again for the next win.
  if (Money* money = wallet("pay the jetpack prize")) {
    money->addMoney(CupMission::kPrize);
    money->saveWith([](prefs::PrefTransaction& transaction) {
      transaction.setString(keys::kDes, kJetPackDone);
    });
  } else {
    engine().prefs().setString(keys::kDes, kJetPackDone);
  }
  if (startJetPlace) {
    scene().destroy(*startJetPlace);
  }
}

// The racers, the route and the race scenery are there only while a race is set up; showing the
// racers while `isStart` holds puts each at its own start line place.
void RaceManager::showRaceScene(bool racing) {
  setObjectShown(raceCars, racing);
  setObjectShown(raceEnv, racing);
  setObjectShown(raceOneRotas, racing);
}

void RaceManager::resetRacers() {
  // The shortest of the three limits counts, so a scene with 2 start places resets 2 racers and
  // reads past neither list.
  const size_t count = std::min({kRacers, raceCarsAlone.size(), startPlaceAI.size()});
  for (size_t i = 0; i < count; ++i) {
    if (raceCarsAlone[i] && startPlaceAI[i]) {
      putDown(engine(), *raceCarsAlone[i], startPlaceAI[i]->position(), kFacingRaceStart);
    }
  }
}

// Every result is shown for the whole display time, not only the first one.
void RaceManager::showResult(const char* result) {
  setObjectShown(ForWinOrLose, true);
  setText(ForWinOrLose, result);
  DisableTimer = kResultShownFor;
}

void RaceManager::putCarAt(const Ref<GameObject>& place, Vec3 eulerDegrees) {
  if (!myCar || !place) {
    spdlog::warn("race manager: no car or no place to put it, so the car stays where it is");
    return;
  }
  putDown(engine(), *myCar, place->position(), eulerDegrees);
}

// Logs a missing wallet and returns null, which each caller has to test. `forWhat` ends the
// sentence of the warning, as in "no wallet in the scene to take the bet".
Money* RaceManager::wallet(const char* forWhat) const {
  Money* money = Money::instance.in(engine());
  if (money == nullptr) {
    spdlog::warn("race manager: no wallet in the scene to {}", forWhat);
  }
  return money;
}

}  // namespace bd::game
