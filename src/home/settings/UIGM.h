#pragma once

#include "framework/ui/UIBase.h"

namespace tavinore {

// The developer's panel, for trying features without playing: a plus adds that resource, an arrow resets that
// record. The home screen's developer button opens and closes it.
class UIGM : public UIBase {
 public:
  UIGM();

 private:
  void OnInit() override;
};

}  // namespace tavinore
