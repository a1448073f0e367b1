#include "app/config/MusicConfig.h"

#include <algorithm>

#include "app/utils/StringUtils.h"

namespace tavinore {
namespace {

constexpr int kMostLines = 16;
constexpr int kClearSounds = 5;
constexpr int kLinesOfAShortCountUp = 4;

}  // namespace

std::string_view MusicConfig::GetComboChatAnimationName(int combocnt, bool inFreeze) {
  if (combocnt < 1 || combocnt > kMostLines) return {};
  if (combocnt <= 2) return Audio_Clear_Cool;
  if (combocnt == 3) return Audio_Clear_Good;
  if (combocnt == 4) return Audio_Clear_Great;
  return inFreeze ? Audio_Clear_Amazing : Audio_Clear_Excellent;
}

std::string MusicConfig::GetClearEffectPathByComboCnt(int comboCnt) {
  if (comboCnt < 0) return {};
  return StringUtils::FormatReplaceString(Audio_Clear_Line, "%s",
                                          {std::to_string(std::clamp(comboCnt, 1, kClearSounds))});
}

std::string_view MusicConfig::GetAddScoreByClearCnt(int clearCnt) {
  if (clearCnt <= 0) return {};
  return clearCnt <= kLinesOfAShortCountUp ? Audio_AddScore : Audio_AddScore2;
}

}  // namespace tavinore
