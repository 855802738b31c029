#include "scenes/scene_list.h"
#include "scenes/ui_kit.h"
#include "scenes/wallet.h"

namespace bd::scenes {

// The city is still a placeholder: its wallet and a label.
void buildCity(Scene& scene) {
  GameObject& canvas = makeCanvas(scene, "Canvas");
  makeWallet(scene, canvas);
  makeLabel(scene, canvas, "CityLabel", "The city is under construction.",
            {{0.5f, 0.5f}, {0.0f, 0.0f}, {800.0f, 80.0f}}, 40.0f);
  GameObject& ground = scene.create("Ground");
  ground.setLocalScale({200.0f, 1.0f, 200.0f});
}

}  // namespace bd::scenes
