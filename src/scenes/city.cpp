#include "scenes/ads.h"
#include "scenes/city/city_layout.h"
#include "scenes/localisation.h"
#include "scenes/scene_list.h"
#include "scenes/stage.h"
#include "scenes/ui_kit.h"
#include "scenes/wallet.h"

namespace bd::scenes {

void buildCity(Scene& scene) {
  addGameMultiLang(scene);
  GameObject& canvas = makeCanvas(scene, "Canvas");
  makeWallet(scene, canvas);
  addRewardedAd(scene, canvas);
  addInterstitial(scene, canvas);
  [[maybe_unused]] const CityPlaces places = buildCityLayout(scene);
  // From the south, high over the ring road, looking across the whole city.
  makeMainCamera(scene, {{250.0f, 230.0f, -110.0f}, {35.0f, 0.0f, 0.0f}});
  makeSun(scene, {50.0f, -30.0f, 0.0f});
}

}  // namespace bd::scenes
