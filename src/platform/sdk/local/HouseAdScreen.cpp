/*
 * Shows a house ad and reports once how it ended. Each Update adds the frame time and redraws the
 * count; the close button goes the same way as Back, which dismisses the screen and tells the
 * owner whether the watched time earned the reward.
 */
#include "platform/sdk/local/HouseAdScreen.h"

#include <cmath>
#include <utility>

#include "platform/sdk/local/LocalContent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {
namespace {

constexpr float kCountdownSeconds = 3;
// Added frame times may come to just under 3, so 2.9995 already counts as earned.
constexpr float kRounding = 0.001f;  // Of a sum of frame times.

}  // namespace

HouseAdScreen::HouseAdScreen(std::string_view viewPath, bool rewarded, std::function<void(bool)> onClosed)
    : SystemScreen("Ad", viewPath), _rewarded(rewarded), _onClosed(std::move(onClosed)) {
  LocalContent::Get().Label(View());
  PointerHandlers close;
  close.click = [this] { Back(); };
  View()->Find("@btn_close")->SetPointerHandlers(std::move(close));
  ShowCount();
}

void HouseAdScreen::Update(float seconds) {
  _watched += seconds;
  ShowCount();
}

void HouseAdScreen::Back() {
  Dismiss();
  // Emptied before the call, so a second Back reports nothing.
  if (const auto onClosed = std::exchange(_onClosed, nullptr)) onClosed(IsEarned());
}

bool HouseAdScreen::IsEarned() const {
  return _rewarded && _watched >= kCountdownSeconds - kRounding;
}

void HouseAdScreen::ShowCount() const {
  const bool counting = _rewarded && !IsEarned();
  View()->Find("@go_counting")->SetActive(counting);
  View()->Find("@go_earned")->SetActive(IsEarned());
  if (!counting) return;
  const float left = kCountdownSeconds - _watched;
  // At 0.5 seconds watched, 2.5 are left: the text shows 3 and the dial is about 0.83 full.
  View()->Find<Text>("@txt_count")->SetNumber(static_cast<int>(std::ceil(left)));
  View()->Find<Image>("@img_count")->SetFillAmount(left / kCountdownSeconds);
}

}  // namespace tavinore
