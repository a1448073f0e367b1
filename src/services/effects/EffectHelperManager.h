#pragma once

#include "platform/core/Clock.h"
#include "platform/ui/Image.h"

namespace tavinore {

// Greys out, brightens, turns or pulses parts of a screen.
class EffectHelperManager {
 public:
  static void SetImgGray(const Ref<Image>& img, bool gray);
  // For a green button: its active pictures turn grey, and its texts are white with a grey or green outline.
  static void SetUIGray(const Ref<Node>& obj, bool gray);
  static void SetImageGlow(const Ref<Image>& img, bool brighten);
  // The rays behind a prize turn slowly, until their tweens are killed.
  static void TurnHalo(const Ref<Node>& halo);
  // An icon that something has reached swells and settles back. Returns how long that takes.
  static Seconds Pulse(const Ref<Node>& icon);
};

}  // namespace tavinore
