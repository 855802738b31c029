#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/published.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/ui/widgets.h"
#include "game/common/mission_zones.h"
#include "game/missions/cup_mission.h"
#include "game/missions/parkour_best.h"
#include "game/missions/parkour_run.h"
#include "game/missions/street_race.h"

namespace bd::game {

class LapGhost;
class Money;

// The city's one mission manager as the scene and scripts see it: the street race against the
// computer-driven racers, the paid parkour run and the jetpack's cup mission, with the player's
// car that they all put in place, the nitro boost and the button that puts the car back on its
// wheels. The rules and clocks of the three missions are plain classes of their own; this shows
// and hides the scene's parts, pays and takes the money and places the car.
class RaceManager : public MissionZones {
 public:
  static constexpr float kResultShownFor = 4.0f;
  // The words of the text by the parkour start button, looked up in the chosen language.
  static constexpr const char* kParkourBestKey = "PARKOUR_BEST";
  static constexpr const char* kParkourNoBestKey = "PARKOUR_NO_BEST";
  static constexpr const char* kParkourTargetKey = "PARKOUR_TARGET";

  static Published<RaceManager> instance;  // the race manager of the scene that loaded last
  static void describe(TypeBuilder<RaceManager>& type);

  bool isStart = false;
  bool isParkourStart = false;
  Ref<GameObject> myCar;
  Ref<GameObject> startPlace;
  Ref<GameObject> startPlaceParkour;
  std::vector<Ref<GameObject>> startPlaceAI;
  Ref<GameObject> raceEnv;
  float nitroGeriSayim = 0.0f;
  Ref<GameObject> ParkourRaceEnv;
  Ref<GameObject> raceCars;
  std::vector<Ref<GameObject>> raceCarsAlone;
  Ref<ui::Button> exitCar;
  std::vector<Ref<GameObject>> myCars;  // by car index
  // The cars' ownership keys by car index, from the scene's tables; a car past them (every car,
  // while there are none) is not owned and so never put in place of the scene's car.
  std::vector<std::string> carKeys;
  Ref<GameObject> raceOneRotas;
  Ref<GameObject> loseParkourCond;
  Ref<ui::TextLabel> LapTimer;
  float lapTimerF = StreetRace::kRaceTime;  // every race's time, as it is when the manager loads
  float DisableTimer = kResultShownFor;
  Ref<ui::TextLabel> ForWinOrLose;
  float geriSayimForParkour = ParkourRun::kCountdown;  // every run's start, as at load
  bool isJetPackStart = false;
  Ref<GameObject> Cups;
  Ref<ui::TextLabel> JetPackTimer;

 private:
  float JetPackTimerFloat = CupMission::kTime;

 public:
  Ref<GameObject> startJetPlace;
  Ref<ui::TextLabel> CupCounter;
  int32_t cupSayan = 0;
  Ref<ui::TextLabel> jetPackAtten;
  Ref<ui::TextLabel> WinOrLoseText;
  Ref<ui::TextLabel> jetPackWon;  // shown when the cup mission is won
  Ref<ui::Button> startRaceOne;
  Ref<ui::Button> StartttButton;
  Ref<ui::Button> nitrobutton;
  Ref<ui::TextLabel> AreUReady;
  Ref<ui::TextLabel> GoldEarn;
  // By the parkour start button: the best time kept and the countdown a good run beats.
  Ref<ui::TextLabel> parkourBestText;
  Ref<ui::TextLabel> parkourTargetText;
  Ref<GameObject> aiChars;
  Ref<GameObject> aiCars;
  Ref<LapGhost> lapGhost;  // told of a win, to keep the lap if it is the best

  float jetPackTimeLeft() const { return JetPackTimerFloat; }
  // Race time since go: 0 while the race waits at the start line or none is on.
  float raceSeconds() const { return street_.running() ? street_.raceTime() - lapTimerF : 0.0f; }

  void bet50();
  void startRaceOnee();
  void Startttt();
  void earnRaceOnePrize();
  void loseRace();
  void Nitro();
  void arabagiDuzelt();
  void GoParkour();
  void loseParkour();
  void WinParkour();
  void StartJetPackMis();
  void LoseJetPackMis();
  void WinJetPackMis();

  void carReachedRaceFinish() override { earnRaceOnePrize(); }
  void carTouchedParkourLoss() override { loseParkour(); }
  void carReachedParkourFinish() override { WinParkour(); }
  void cupCollected() override { cups_.collect(); }

  void onLoad() override;
  void onStart() override;
  void onFrame() override;

 private:
  void chooseCar();
  void runJetPackMission(float dt);
  void coolNitro(float dt);
  void runParkourCountdown(float dt);
  void showParkourBest();
  bool keepParkourTime();
  void readParkourBest();
  void runStreetRace(float dt);
  void hideWaitingTexts();
  void countDownResult(float dt);
  bool resultOnDisplay() const;

  void showEveryCup();
  void showRaceScene(bool racing);
  void resetRacers();
  void showResult(const char* result);
  void putCarAt(const Ref<GameObject>& place, Vec3 eulerDegrees);
  Money* wallet(const char* forWhat) const;

  StreetRace street_{isStart, lapTimerF};
  ParkourRun parkour_{isParkourStart, geriSayimForParkour};
  ParkourBest parkourBest_{0};
  bool parkourBestUp_ = false;  // the best time by the start button was up on the last frame
  CupMission cups_{isJetPackStart, JetPackTimerFloat, cupSayan};
};

}  // namespace bd::game
