#include "scenes/city/race_hud.h"

#include <string>

#include "scenes/localisation.h"
#include "scenes/ui_kit.h"

namespace bd::scenes {

namespace {

constexpr ui::Colour kResultColour{1.0f, 0.85f, 0.2f, 1.0f};
constexpr ui::Colour kPlateColour{0.05f, 0.05f, 0.1f, 0.6f};

// Texts the race manager writes itself (times, counts, results) carry no translation, which would
// overwrite them when the scene starts.
ui::TextLabel& hiddenLabel(Scene& scene, GameObject& canvas, std::string name, Place place,
                           float fontSize) {
  ui::TextLabel& label = makeLabel(scene, canvas, std::move(name), "", place, fontSize);
  // The whole object is switched off, so writing a text is not enough to show it; the object must
  // be made active as well.
  label.gameObject().setActive(false);
  return label;
}

ui::TextLabel& hiddenTranslatedLabel(Scene& scene, GameObject& canvas, std::string name,
                                     std::string key, Place place, float fontSize) {
  ui::TextLabel& label = hiddenLabel(scene, canvas, std::move(name), place, fontSize);
  translate(label, std::move(key));
  return label;
}

// The best time and the target, a line each, on a plate of their own so they read over the street.
// The manager writes them while they are up; over the button, so they come and go with it.
void addParkourBest(Scene& scene, RaceHud& hud) {
  constexpr float kLine = 40.0f;
  constexpr float kWide = 300.0f;
  // Above the button, clear of the car's upright button, which comes in from the right on a
  // narrow screen, and of the speedometer under the button.
  constexpr Vec2 kMiddle{-40.0f, 361.0f};
  ui::Image& plate = makeImage(scene, hud.StartPark->gameObject(), "parkourBestPlate", "panel",
                               {kBottom, kMiddle, {kWide, 2.0f * kLine + 8.0f}});
  plate.colour = kPlateColour;
  const Vec2 half{0.0f, kLine * 0.5f};
  hud.parkourBestText = &makeLabel(scene, plate.gameObject(), "parkourBestText", "",
                                   {kBottom, kMiddle + half, {kWide, kLine}}, kSmallestText);
  hud.parkourTargetText = &makeLabel(scene, plate.gameObject(), "parkourTargetText", "",
                                     {kBottom, kMiddle - half, {kWide, kLine}}, kSmallestText);
}

// Over the speedometer, one over the other, between the steering and the car's own buttons,
// which reach further in from the right than the steering does from the left.
void addStartControls(Scene& scene, GameObject& canvas, RaceHud& hud) {
  hud.StartRace1 = &makeHiddenButton(scene, canvas, "StartRace1", "BET_50",
                                     {kBottom, {-22.0f, 265.0f}, {250.0f, kTouchSide}});
  addCoin(scene, *hud.StartRace1);
  hud.startRaceOne = &makeButton(scene, hud.StartRace1->gameObject(), "startRaceOne", "",
                                 {kBottom, {-22.0f, 363.0f}, {250.0f, kTouchSide}});
  translateCaption(*hud.startRaceOne, "START_RACE");
  hud.startRaceOne->interactable = false;
  hud.StartPark = &makeHiddenButton(scene, canvas, "StartPark", "PARKOUR_250",
                                    {kBottom, {-30.0f, 265.0f}, {272.0f, kTouchSide}});
  addCoin(scene, *hud.StartPark);
  addParkourBest(scene, hud);
}

void addWaitingControls(Scene& scene, GameObject& canvas, RaceHud& hud) {
  hud.AreUReady = &hiddenTranslatedLabel(scene, canvas, "AreUReady", "ARE_YOU_READY",
                                         {kCentre, {0.0f, 190.0f}, {300.0f, 60.0f}}, 40.0f);
  hud.StartttButton = &makeHiddenButton(scene, canvas, "StartttButton", "GO",
                                        {kCentre, {-22.0f, 95.0f}, {220.0f, kTouchSide}});
}

void addResults(Scene& scene, GameObject& canvas, RaceHud& hud) {
  hud.LapTimer =
      &hiddenLabel(scene, canvas, "LapTimer", {kTop, {0.0f, -50.0f}, {160.0f, 60.0f}}, 44.0f);
  hud.ForWinOrLose = &hiddenLabel(scene, canvas, "ForWinOrLose",
                                  {kCentre, {0.0f, 200.0f}, {300.0f, 66.0f}}, 52.0f);
  hud.ForWinOrLose->colour = kResultColour;
  hud.GoldEarn =
      &hiddenLabel(scene, canvas, "GoldEarn", {kCentre, {0.0f, 140.0f}, {300.0f, 50.0f}}, 36.0f);
  hud.GoldEarn->colour = kResultColour;
  hud.WinOrLoseText =
      &hiddenTranslatedLabel(scene, canvas, "WinOrLoseText", "PARKOUR_DONE",
                             {kCentre, {0.0f, 258.0f}, {300.0f, 44.0f}}, kSmallestText);
}

void addJetPackReadouts(Scene& scene, GameObject& canvas, RaceHud& hud) {
  hud.jetPackAtten =
      &hiddenTranslatedLabel(scene, canvas, "jetPackAtten", "JETPACK_NOTICE",
                             {kCentre, {0.0f, 190.0f}, {400.0f, 80.0f}}, kSmallestText);
  hud.jetPackWon =
      &hiddenTranslatedLabel(scene, canvas, "jetPackWon", "CUP_MISSION_WON",
                             {kCentre, {0.0f, 190.0f}, {400.0f, 80.0f}}, kSmallestText);
  hud.jetPackWon->colour = kResultColour;
  hud.CupCounter =
      &hiddenLabel(scene, canvas, "CupCounter", {kTop, {0.0f, -104.0f}, {170.0f, 46.0f}}, 36.0f);
  hud.JetPackTimer =
      &hiddenLabel(scene, canvas, "JetPackTimer", {kTop, {0.0f, -50.0f}, {160.0f, 60.0f}}, 44.0f);
}

// Above the steering wheel; its picture fills back to whole as the cool-down ends.
void addNitro(Scene& scene, GameObject& canvas, RaceHud& hud) {
  hud.nitrobutton = &makePictureButton(scene, canvas, "nitrobutton", "nitro",
                                       {kLeft, {110.0f, 15.0f}, {110.0f, 110.0f}});
  hud.nitrobutton->image->fillMethod = ui::FillMethod::Radial;
  hud.nitrobutton->gameObject().setActive(false);
}

}  // namespace

RaceHud makeRaceHud(Scene& scene, GameObject& canvas) {
  RaceHud hud;
  addStartControls(scene, canvas, hud);
  addWaitingControls(scene, canvas, hud);
  addResults(scene, canvas, hud);
  addJetPackReadouts(scene, canvas, hud);
  addNitro(scene, canvas, hud);
  return hud;
}

}  // namespace bd::scenes
