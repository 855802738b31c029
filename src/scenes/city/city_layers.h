#pragma once

#include "engine/physics/layers.h"

// The city's physics layers.
namespace bd::scenes {

// The walking player's mover and its own collider: the world keeps this layer from meeting
// itself, so the mover never bumps into the body it carries.
inline constexpr int kPlayerLayer = 8;
// The bodies of the traffic: solid to cars, while the walking player goes through them as it
// always did (their volume hurts it) instead of being shoved along the road.
inline constexpr int kTrafficLayer = 9;
// The volume round each of the player's cars where the walking player may get in.
inline constexpr int kCarSeatLayer = 10;
// The jetpack's body: it meets the ground, the buildings and the volumes it flies into.
inline constexpr int kJetPackLayer = 11;
// Trigger volumes sit where rays and ground tests do not look, so a bomb lands on the street
// under a pickup and standing in a zone is not standing on ground.
inline constexpr int kVolumeLayer = physics::kIgnoreRayCastLayer;
inline constexpr uint32_t kGroundMask = physics::kDefaultQueryMask &
                                        ~physics::layerBit(kPlayerLayer) &
                                        ~physics::layerBit(kCarSeatLayer);
// What the following cameras keep out of: the city's solid things, but not the traffic, which
// drives through the picture and would make the view jump in and out as it passes.
inline constexpr uint32_t kViewBlockMask = kGroundMask & ~physics::layerBit(kTrafficLayer);

}  // namespace bd::scenes
