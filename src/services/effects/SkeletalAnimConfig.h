#pragma once

#include <array>
#include <string_view>

namespace tavinore {

// The names of the clips that a clear plays.
struct SkeletalAnimConfig {
  // For a block colour, 1 to 7.
  static std::string_view GetComboClearAnimationName(int color) {
    constexpr std::array kColors{"lv", "qianlan", "lan", "zi", "hong", "cheng", "huang"};
    return kColors.at(color - 1);
  }

  // The praise for 1 to 16 lines; empty for any other count.
  static std::string_view GetComboChatAnimationName(int combocnt, bool inFreeze) {
    if (combocnt < 1 || combocnt > 16) return {};
    if (combocnt <= 2) return "cool";
    if (combocnt == 3) return "good";
    if (combocnt == 4) return "great";
    return inFreeze ? "amazing" : "excellent";
  }
};

}  // namespace tavinore
