/*
 * Builds the controls and gauges shown while driving and returns pointers to them; the objects
 * themselves belong to the scene. Everything starts hidden, by its own switch or through a hidden
 * parent, so the user of the struct must turn on what the moment needs. Pedals and action buttons
 * are made once per car, the copies lying on the same spots, while the steering, the speedometer,
 * the life bar and the upright button are shared.
 */
#include "scenes/city/driving_hud.h"

#include <string>

#include "engine/ui/touch_controls.h"
#include "scenes/localisation.h"
#include "scenes/ui_kit.h"

namespace bd::scenes {

namespace {

// The needle sweeps clockwise from lower left to lower right, as the dial's ticks run.
constexpr float kNeedleAtRest = -135.0f;
// Rest and top lie 270 degrees apart. Spread evenly over 200 km/h that is 1.35 degrees per km/h,
// with 100 km/h at 0 degrees.
constexpr float kNeedleAtTop = 135.0f;
constexpr float kDialTopSpeed = 200.0f;  // km/h

// Each car has its own group in the same place; only the chosen car's is active.
PedalGroup makePedalGroup(Scene& scene, GameObject& pedals, size_t car) {
  PedalGroup group;
  group.group = &scene.create("Pedals" + std::to_string(car), &pedals);
  group.gas = &makePictureButton(scene, *group.group, "Gas", "pedal_gas",
                                 {kBottomRight, {-90.0f, 115.0f}, {110.0f, 180.0f}});
  group.brake = &makePictureButton(scene, *group.group, "Brake", "pedal_brake",
                                   {kBottomRight, {-225.0f, 95.0f}, {90.0f, 150.0f}});
  group.toggle = &makePictureButton(scene, *group.group, "DriveDirection", "drive_forward",
                                    {kBottomRight, {-225.0f, 236.0f}, Vec2(kTouchSide)});
  // This is only the group's own switch: the pedals stay out of sight until their parent is turned
  // on too, and then the first car's are the ones that show.
  group.group->setActive(car == 0);
  return group;
}

void addSteering(Scene& scene, GameObject& canvas, DrivingHud& hud) {
  GameObject& wheel = scene.create("CarJoyStick", &canvas);
  wheel.add<ui::SteeringWheel>().layout = {kBottomLeft, {175.0f, 175.0f}, {260.0f, 260.0f}};
  wheel.setActive(false);
  hud.steeringWheel = &wheel;

  // The second way to steer lies over the same corner as the wheel, so showing both at once would
  // put one on top of the other.
  GameObject& buttons = scene.create("CarContButtonLR", &canvas);
  // The sign is both the steering value and the choice of side. Offsets of 100 and 260 with a
  // width of 140 leave 20 between the two buttons.
  for (const float side : {-1.0f, 1.0f}) {
    GameObject& object = scene.create(side < 0.0f ? "SteerLeft" : "SteerRight", &buttons);
    auto& button = object.add<ui::AxisButton>();
    button.value = side;
    button.layout = {kBottomLeft, {side < 0.0f ? 100.0f : 260.0f, 110.0f}, {140.0f, 140.0f}};
  }
  buttons.setActive(false);
  hud.steeringButtons = &buttons;
}

void addSpeedometer(Scene& scene, GameObject& canvas, DrivingHud& hud) {
  hud.speedDial = &makeImage(scene, canvas, "Speedometer", "speed_dial",
                             {kBottom, {0.0f, 115.0f}, {200.0f, 200.0f}});
  // Needle, label and meter all hang on the dial's object, so the one setActive(false) at the end
  // hides them together.
  GameObject& dial = hud.speedDial->gameObject();
  ui::Image& needle =
      makeImage(scene, dial, "Needle", "speed_needle", {kBottom, {0.0f, 115.0f}, {30.0f, 120.0f}});
  // Under the needle's sweep.
  ui::TextLabel& label =
      makeLabel(scene, dial, "SpeedLabel", "0km/h", {kBottom, {0.0f, 34.0f}, {200.0f, 40.0f}});
  auto& meter = dial.add<game::Speedometer>();
  meter.maxspeed = kDialTopSpeed;
  meter.minSpeedArrowAngle = kNeedleAtRest;
  meter.maxSpeedArrowAngle = kNeedleAtTop;
  meter.speedLabel = &label;
  meter.arrow = &needle.gameObject();
  dial.setActive(false);
  hud.speedometer = &meter;
}

// Under the mini-map: a frame, a car and the bar, which empties to the left.
void addCarLife(Scene& scene, GameObject& canvas, DrivingHud& hud) {
  GameObject& display = scene.create("ArabaCan", &canvas);
  hud.carLife = &display.add<ui::Slider>();
  hud.carLife->layout = {kTopRight, {-155.0f, -310.0f}, {270.0f, 40.0f}};
  hud.carLife->setValue(1.0f);
  // The slider only holds the display together; its pictures are the frame and the bar.
  hud.carLife->setEnabled(false);
  ui::Image& frame = makeImage(scene, display, "CarLifeFrame", "panel",
                               {kTopRight, {-155.0f, -310.0f}, {270.0f, 40.0f}});
  frame.colour = {1, 1, 1, 0.8f};
  makeImage(scene, frame.gameObject(), "CarLifeIcon", "car_enter",
            {kTopRight, {-272.0f, -310.0f}, {40.0f, 40.0f}});
  hud.carLifeBar = &makeImage(scene, frame.gameObject(), "CarLifeBar", "life_bar",
                              {kTopRight, {-140.0f, -310.0f}, {210.0f, 22.0f}});
  // A horizontal fill shows part of the picture and leaves its layout alone, so the bar can
  // shorten without being moved or resized.
  hud.carLifeBar->fillMethod = ui::FillMethod::Horizontal;
  display.setActive(false);
}

CarButtons makeCarButtons(Scene& scene, GameObject& canvas, size_t car) {
  const std::string suffix = std::to_string(car);
  CarButtons buttons;
  // Enter and exit have the same anchor and offset, so only one of a car's pair should show at a
  // time.
  buttons.enterCar = &makePictureButton(scene, canvas, "EnterCar" + suffix, "car_enter",
                                        {kRight, {-90.0f, -25.0f}, {120.0f, 120.0f}});
  buttons.exitCar = &makePictureButton(scene, canvas, "ExitCar" + suffix, "car_exit",
                                       {kRight, {-90.0f, -25.0f}, {104.0f, 104.0f}});
  buttons.changeCamera = &makePictureButton(scene, canvas, "ChangeCamera" + suffix, "car_camera",
                                            {kRight, {-205.0f, -25.0f}, {104.0f, 104.0f}});
  buttons.repair = &makePictureButton(scene, canvas, "RepairCar" + suffix, "car_repair",
                                      {kTopRight, {-420.0f, -310.0f}, Vec2(kTouchSide)});
  // Hidden at once, since the next car's buttons go on exactly the same spots and would pile up.
  for (ui::Button* button :
       {buttons.enterCar, buttons.exitCar, buttons.changeCamera, buttons.repair}) {
    button->gameObject().setActive(false);
  }
  return buttons;
}

void addCarButtons(Scene& scene, GameObject& canvas, DrivingHud& hud) {
  for (size_t car = 0; car < hud.carButtons.size(); ++car) {
    hud.carButtons[car] = makeCarButtons(scene, canvas, car);
  }
  hud.upright = &makePictureButton(scene, canvas, "ArabayiDuzelt", "car_upright",
                                   {kRight, {-310.0f, -25.0f}, {104.0f, 104.0f}});
  hud.upright->gameObject().setActive(false);
  hud.noMoney =
      &makeLabel(scene, canvas, "NoMoney", "", {kCentre, {0.0f, 150.0f}, {300.0f, 90.0f}});
  hud.noMoney->backdrop = kHintBackdrop;
  // The label is made empty; its words come from the entry with this key.
  translate(*hud.noMoney, "NO_MONEY");
  hud.noMoney->colour = {1.0f, 0.45f, 0.35f, 1.0f};
  hud.noMoney->gameObject().setActive(false);
}

}  // namespace

DrivingHud makeDrivingHud(Scene& scene, GameObject& canvas) {
  DrivingHud hud;
  hud.pedals = &scene.create("CarPedals", &canvas);
  // The index is the car's number here and in addCarButtons, so pedalGroups[1] and carButtons[1]
  // belong to the same car.
  for (size_t car = 0; car < hud.pedalGroups.size(); ++car) {
    hud.pedalGroups[car] = makePedalGroup(scene, *hud.pedals, car);
  }
  hud.pedals->setActive(false);
  addSteering(scene, canvas, hud);
  addSpeedometer(scene, canvas, hud);
  addCarLife(scene, canvas, hud);
  addCarButtons(scene, canvas, hud);
  return hud;
}

}  // namespace bd::scenes
