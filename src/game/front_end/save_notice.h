#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/ui/widgets.h"
#include "game/front_end/singleton.h"

namespace bd::game {

// Tells the player, once a run and for a few seconds, what became of the saved game as it was
// opened: kept aside because it did not read, or not taking this session's progress. The log
// says it too, but a player never reads the log.
class SaveNotice : public Singleton<SaveNotice> {
 public:
  static constexpr std::string_view kKeptAsideKey = "SAVE_KEPT_ASIDE";
  static constexpr std::string_view kNotSavingKey = "SAVE_NOT_SAVING";

  Ref<ui::TextLabel> message;  // on the object that is shown and hidden
  float showFor = 6.0f;        // seconds, of the real clock: a paused game still hides it
  bool told = false;           // said in this run already

  void onStart() override;
  void onFrame() override;
  static void describe(TypeBuilder<SaveNotice>& type);

 private:
  void show(const std::string& text);
  void hide();
};

}  // namespace bd::game
