#pragma once

#include "engine/core/scene.h"
#include "engine/ui/widgets.h"

namespace bd::scenes {

// The controls and read-outs of the street race, the parkour run and the jetpack mission, all
// hidden at load: the race manager shows each when its moment comes.
struct RaceHud {
  // What the race start zone shows: the bet button, with the start button beside it as its
  // child, so both show and hide together.
  ui::Button* StartRace1 = nullptr;
  ui::Button* startRaceOne = nullptr;  // pressable only after a bet
  ui::Button* StartPark = nullptr;
  // Over StartPark, as its children: the best time, and the countdown under it.
  ui::TextLabel* parkourBestText = nullptr;
  ui::TextLabel* parkourTargetText = nullptr;
  ui::Button* StartttButton = nullptr;
  ui::TextLabel* AreUReady = nullptr;
  ui::TextLabel* LapTimer = nullptr;
  ui::TextLabel* ForWinOrLose = nullptr;
  ui::TextLabel* GoldEarn = nullptr;
  ui::TextLabel* WinOrLoseText = nullptr;
  ui::TextLabel* jetPackAtten = nullptr;
  ui::TextLabel* jetPackWon = nullptr;  // says the cup mission is won
  ui::TextLabel* CupCounter = nullptr;
  ui::TextLabel* JetPackTimer = nullptr;
  ui::Button* nitrobutton = nullptr;  // its image fills back as the cool-down runs out
};

RaceHud makeRaceHud(Scene& scene, GameObject& canvas);

}  // namespace bd::scenes
