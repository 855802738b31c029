#pragma once

// Vectors, rotations and placements for the engine and the game, on GLM.
#include "engine/math/euler.h"
#include "engine/math/pose.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar.h"
#include "engine/math/types.h"
#include "engine/math/vector.h"
