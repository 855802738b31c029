#pragma once

#include "engine/physics/layers.h"

// The city's physics layers.
namespace bd::scenes {

// The walking player's mover and its own collider: the world keeps this layer from meeting
// itself, so the mover never bumps into the body it carries.
inline constexpr int kPlayerLayer = 8;
// The volume round each of the player's cars where the walking player may get in.
inline constexpr int kCarSeatLayer = 9;
// Trigger volumes sit where rays and ground tests do not look, so a bomb lands on the street
// under a pickup and standing in a zone is not standing on ground.
inline constexpr int kVolumeLayer = physics::kIgnoreRayCastLayer;
inline constexpr uint32_t kGroundMask = physics::kDefaultQueryMask &
                                        ~physics::layerBit(kPlayerLayer) &
                                        ~physics::layerBit(kCarSeatLayer);

}  // namespace bd::scenes
