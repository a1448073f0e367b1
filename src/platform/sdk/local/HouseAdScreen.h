#pragma once

#include <functional>

#include "platform/host/SystemScreen.h"

namespace tavinore {

// A full-screen house ad. It can be closed at any moment; a rewarded one counts down first, and has earned
// its reward only when the count has run out.
//
// Its view has @btn_close, @go_counting (with @txt_count and the dial @img_count) and @go_earned.
class HouseAdScreen : public SystemScreen {
 public:
  HouseAdScreen(std::string_view viewPath, bool rewarded, std::function<void(bool earned)> onClosed);

  void Update(float seconds) override;
  void Back() override;

 private:
  bool IsEarned() const;
  void ShowCount() const;

  bool _rewarded;
  float _watched = 0;
  std::function<void(bool)> _onClosed;
};

}  // namespace tavinore
