#pragma once

#include <functional>
#include <string_view>

#include "app/config/CommonConfig.h"
#include "platform/ui/Image.h"

// An image that is a button: while it is pressed it shows its pressed sprite, and its content (a label or an
// icon) sinks from where the view put it. A click runs the action and plays the click sound.
namespace tavinore::PressButton {

struct Look {
  std::string_view released;
  std::string_view pressed;
  float sink = 10;
};

inline constexpr Look kGreen{CommonConfig::Btn_Normal_Lv, CommonConfig::Btn_Press_Lv};
inline constexpr Look kYellow{CommonConfig::Btn_Normal_Yellow, CommonConfig::Btn_Press_Yellow};
inline constexpr Look kGreenSmall{CommonConfig::Btn_Normal_Lv_Small, CommonConfig::Btn_Press_Lv_Small};
inline constexpr Look kYellowSmall{CommonConfig::Btn_Normal_Yellow_Small,
                                   CommonConfig::Btn_Press_Yellow_Small};
inline constexpr Look kGreenResult{CommonConfig::Btn_Normal_Lv_Result, CommonConfig::Btn_Press_Lv_Result};
inline constexpr Look kGreen304{CommonConfig::Btn_Normal_Lv_304, CommonConfig::Btn_Press_Lv_304};
inline constexpr Look kYellow304{CommonConfig::Btn_Normal_Yellow_304, CommonConfig::Btn_Press_Yellow_304};

// Bind once, while the button is released. It keeps the size that the view gave it.
void Bind(const Ref<Image>& image, const Ref<Node>& content, Look look, std::function<void()> action);
// For a button whose look depends on some state, such as a switch.
void Bind(const Ref<Image>& image, const Ref<Node>& content, std::function<Look()> look,
          std::function<void()> action);

}  // namespace tavinore::PressButton
