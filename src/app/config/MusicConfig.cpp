/*
 * Picks a sound from a combo or line count, and answers with the empty text when the count calls
 * for none.
 */
#include "app/config/MusicConfig.h"

#include <algorithm>
#include <array>

#include "app/config/Praise.h"
#include "app/utils/StringUtils.h"

namespace tavinore {
namespace {

// The highest number that is put into Audio_Clear_Line, so raising it needs a further clear sound
// file.
constexpr int kClearSounds = 5;
constexpr int kLinesOfAShortCountUp = 4;

}  // namespace

std::string_view MusicConfig::GetComboChatAnimationName(int combocnt, bool inFreeze) {
  // Indexed by the value of Praise, so the order must follow that enum. An index past the end
  // throws.
  constexpr std::array kVoices{Audio_Clear_Cool, Audio_Clear_Good, Audio_Clear_Great, Audio_Clear_Excellent,
                               Audio_Clear_Amazing};
  const std::optional<Praise> praise = PraiseFor(combocnt, inFreeze);
  return praise ? kVoices.at(static_cast<std::size_t>(*praise)) : std::string_view();
}

std::string MusicConfig::GetClearEffectPathByComboCnt(int comboCnt) {
  if (comboCnt < 0) return {};
  // A count of 0 plays sound 1, 3 plays sound 3, and 9 stays at sound 5.
  return StringUtils::FormatReplaceString(Audio_Clear_Line, "%s",
                                          {std::to_string(std::clamp(comboCnt, 1, kClearSounds))});
}

std::string_view MusicConfig::GetAddScoreByClearCnt(int clearCnt) {
  if (clearCnt <= 0) return {};
  return clearCnt <= kLinesOfAShortCountUp ? Audio_AddScore : Audio_AddScore2;
}

}  // namespace tavinore
