#pragma once

#include "engine/render/sprite_paint.h"

// The painters behind the sprite names; each fills the whole canvas it is given.
namespace bd::render::painters {

void roundedFrame(PixelCanvas& canvas);  // the default: a plain white rounded rectangle
void button(PixelCanvas& canvas);
void panel(PixelCanvas& canvas);
void coin(PixelCanvas& canvas);
void lock(PixelCanvas& canvas);
void joystickBase(PixelCanvas& canvas);
void joystickKnob(PixelCanvas& canvas);
void wheel(PixelCanvas& canvas);
void arrow(PixelCanvas& canvas, bool pointsLeft);
void loadingBar(PixelCanvas& canvas);
void caret(PixelCanvas& canvas);
void disc(PixelCanvas& canvas);

// The city's on-screen controls and pickups.
void weaponBomb(PixelCanvas& canvas);
void weaponFist(PixelCanvas& canvas);
void weaponPistol(PixelCanvas& canvas);
void crosshair(PixelCanvas& canvas);
void lifeBar(PixelCanvas& canvas);
void heart(PixelCanvas& canvas);
void skull(PixelCanvas& canvas);
void keyIcon(PixelCanvas& canvas);
void meal(PixelCanvas& canvas);
void shootButton(PixelCanvas& canvas);
void mapFrame(PixelCanvas& canvas);
// Frame `frame` of an animation of `frames` pictures.
void coinSpin(PixelCanvas& canvas, int frame, int frames);
void tapHint(PixelCanvas& canvas, int frame, int frames);

enum class TimeOfDay { Day, Dusk, Night };
void cityMenu(PixelCanvas& canvas, TimeOfDay time);
void loadingBackground(PixelCanvas& canvas);

}  // namespace bd::render::painters
