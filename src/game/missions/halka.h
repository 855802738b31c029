#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets.h"

namespace bd::game {

// A ring of the plane's course. The first time the plane flies through it, it adds its points to
// the score, which lives only in the text of the shared score label.
class Halka : public Component {
 public:
  static void describe(TypeBuilder<Halka>& type);

  int32_t skor = 0;
  Ref<ui::TextLabel> SkorText;
  int32_t icin = 0;     // the score read back from the label when this ring scored
  bool isPass = false;  // flown through: it never scores again

  void onTriggerEnter(Collider& other) override;

 private:
  void addToScore();
};

}  // namespace bd::game
