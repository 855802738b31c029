#include "scenes/ads.h"
#include "scenes/localisation.h"
#include "scenes/models.h"
#include "scenes/scene_list.h"
#include "scenes/stage.h"
#include "scenes/ui_kit.h"
#include "scenes/wallet.h"

namespace bd::scenes {

// The city is still a placeholder: its wallet and a label.
void buildCity(Scene& scene) {
  addGameMultiLang(scene);
  GameObject& canvas = makeCanvas(scene, "Canvas");
  makeWallet(scene, canvas);
  addRewardedAd(scene, canvas);
  addInterstitial(scene, canvas);
  makeMainCamera(scene, {{0.0f, 12.0f, -30.0f}, {20.0f, 0.0f, 0.0f}});
  makeSun(scene, {50.0f, -30.0f, 0.0f});
  GameObject& ground = scene.create("Ground");
  addShape(ground, render::Shape::Plane, {400.0f, 1.0f, 400.0f}, {0.35f, 0.5f, 0.3f}, "grass");
}

}  // namespace bd::scenes
