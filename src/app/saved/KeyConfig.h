/*
 * Gives each stored setting and record the text under which Prefs keeps it. The texts must stay
 * distinct, since two equal ones would make their owners overwrite each other. A constant may be
 * renamed freely, but a changed text no longer finds what was stored under the old one, and
 * loading then starts from defaults.
 */
#pragma once

#include <string_view>

namespace tavinore {

// The keys of the preference store. Players' saves depend on these texts.
struct KeyConfig {
  // This and the next two hold 0 or 1, and count as 1 while nothing is stored.
  static constexpr std::string_view Music_Key = "Music_Key";
  static constexpr std::string_view Effect_Key = "Effect_Key";
  static constexpr std::string_view Shark_Key = "Shark_Key";
  // Holds the number of the Language value, so reordering that enum would give players another
  // language.
  static constexpr std::string_view Language_Key = "Language_Key";
  // The text differs from the constant's name, and has to be kept as it is for the stored value to
  // be found. Without one the value is 0.
  static constexpr std::string_view Force_Star_Key = "Star_WaitTrigger_Key";
  static constexpr std::string_view Star_Exist_Key = "Star_Exist_Key";
  static constexpr std::string_view Guide_Key = "Guide_Key";
  static constexpr std::string_view GameData_Key = "GameData_Key";
  static constexpr std::string_view TreeGameData_Key = "TreeGameData_Key";
  // Here too the text is not the constant's name: it lacks the "Daily" in front.
  static constexpr std::string_view DailyGameDataFirst_Key = "GameDataFirst_Key";
  // One record holds gold, name, avatar, event unlock and game statistics. If it is refused on
  // loading, all of them start anew together. It is then kept under this text with "_Damaged_1"
  // added, or the next free number, so no key here should end in that way.
  static constexpr std::string_view PlayerInfo_Key = "PlayerInfo_Key";
  static constexpr std::string_view PropList_Key = "PropList_Key";
  static constexpr std::string_view CollectList_Key = "CollectList_Key";
  static constexpr std::string_view TaskList_Key = "TaskList_Key";
  static constexpr std::string_view TreeInfo_Key = "TreeInfo_Key";
  static constexpr std::string_view TreeEndAward_Key = "TreeEndAward_Key";
  static constexpr std::string_view DailyGift_Key = "DailyGift_Key";
  static constexpr std::string_view LevelAward_Key = "LevelAward_Key";
  static constexpr std::string_view Lucky_Key = "Lucky_Key";
  static constexpr std::string_view GameStar_Key = "GameStar_Key";
  static constexpr std::string_view GameRank_Key = "GameRank_Key";
  static constexpr std::string_view GameRankOwedLevel_Key = "GameRankOwedLevel_Key";
  static constexpr std::string_view TreeGameProp_Key = "TreeGameProp_Key";
  static constexpr std::string_view TreeGameRank_Key = "TreeGameRank_Key";
  static constexpr std::string_view TreeCard_Key = "TreeCard_Key";
  static constexpr std::string_view SurpriseLucky_Key = "SurpriseLucky_Key";
  static constexpr std::string_view UnpaidAward_Key = "UnpaidAward_Key";
  static constexpr std::string_view First_StartTreeGame_Key = "First_StartTreeGame_Key";
  static constexpr std::string_view OfflineLog_Key = "OfflineLog_Key";
  static constexpr std::string_view GameModeData_Key = "GameModeData_Key";
  static constexpr std::string_view DecorateList_Key = "DecorateList_Key";
  static constexpr std::string_view AchieveList_Key = "AchieveList_Key";
};

}  // namespace tavinore
