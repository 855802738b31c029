#pragma once

#include "engine/render/sprite_paint.h"

// The painters of the game's own pictures; each fills the whole canvas it is given.
namespace bd::scenes::art {

using render::PixelCanvas;

// The menus' frames and icons.
void button(PixelCanvas& canvas);
void panel(PixelCanvas& canvas);
void coin(PixelCanvas& canvas);
void lock(PixelCanvas& canvas);
void loadingBar(PixelCanvas& canvas);

// The city's on-screen controls and pickups.
void weaponBomb(PixelCanvas& canvas);
void weaponFist(PixelCanvas& canvas);
void weaponPistol(PixelCanvas& canvas);
void crosshair(PixelCanvas& canvas);
void lifeBar(PixelCanvas& canvas);
void heart(PixelCanvas& canvas);
// The dark red veil over the screen at 0 life, and the skull drawn on it.
void deathTint(PixelCanvas& canvas);
void skull(PixelCanvas& canvas);
void keyIcon(PixelCanvas& canvas);
void meal(PixelCanvas& canvas);
void shootButton(PixelCanvas& canvas);
void mapFrame(PixelCanvas& canvas);
void waypoint(PixelCanvas& canvas);
// The driving controls.
void gasPedal(PixelCanvas& canvas);
void brakePedal(PixelCanvas& canvas);
void driveForward(PixelCanvas& canvas);
void driveReverse(PixelCanvas& canvas);
void speedDial(PixelCanvas& canvas);
void speedNeedle(PixelCanvas& canvas);
void carExit(PixelCanvas& canvas);
void carEnter(PixelCanvas& canvas);
void carCamera(PixelCanvas& canvas);
void carUpright(PixelCanvas& canvas);
void carRepair(PixelCanvas& canvas);
void nitro(PixelCanvas& canvas);
// Frame `frame` of an animation of `frames` pictures.
void coinSpin(PixelCanvas& canvas, int frame, int frames);
void tapHint(PixelCanvas& canvas, int frame, int frames);

// The menus' backdrops.
enum class TimeOfDay { Day, Dusk, Night };
void cityMenu(PixelCanvas& canvas, TimeOfDay time);
void loadingBackground(PixelCanvas& canvas);

}  // namespace bd::scenes::art
