#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets.h"

namespace bd::game {

// A menu background that shows a random picture of `bgs`, changing every 7 seconds.
class BackGraundSC : public Component {
 public:
  std::vector<std::string> bgs;  // sprite names
  Ref<ui::Image> bg;

  static void describe(TypeBuilder<BackGraundSC>& type);
  void onStart() override;
  void onFrame() override;

 private:
  void showRandomPicture();
  float time = 7.0f;  // seconds until the next picture
};

}  // namespace bd::game
