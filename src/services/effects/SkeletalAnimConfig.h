#pragma once

#include <array>
#include <string_view>

#include "app/config/Praise.h"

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
    constexpr std::array<std::string_view, 5> kClips{"cool", "good", "great", "excellent", "amazing"};
    const std::optional<Praise> praise = PraiseFor(combocnt, inFreeze);
    return praise ? kClips.at(static_cast<std::size_t>(*praise)) : std::string_view();
  }
};

}  // namespace tavinore
