/*
 * Holds the analytics event names as compile-time text, so that a caller passes a constant instead
 * of typing a string. A name reaches the service through PointManager in one of three ways: as it
 * stands, as a prefix with a number joined on, or picked from a table by score. The constants view
 * string literals, which live as long as the program, so a view may be stored or captured without
 * copying the text. Identifier and text are separate: renaming a constant leaves the sent event
 * alone, while editing the text changes it.
 */
#pragma once

#include <string_view>

namespace tavinore {

// The names of the analytics events. The reports are built on them, so their spelling stays as it is.
struct PointEnum {
  // Outside the two Invalid names and the three constants that end in _X, each text equals its
  // identifier letter for letter.
  static constexpr std::string_view NewGuide_Step1 = "NewGuide_Step1";
  static constexpr std::string_view NewGuide_Step2 = "NewGuide_Step2";
  static constexpr std::string_view NewGuide_Step3 = "NewGuide_Step3";
  static constexpr std::string_view NewGuide_End = "NewGuide_End";

  static constexpr std::string_view Rating_Popup = "Rating_Popup";
  static constexpr std::string_view Rating_Popup_FirstTime = "Rating_Popup_FirstTime";
  static constexpr std::string_view Rating_Cancel = "Rating_Cancel";
  static constexpr std::string_view Rating_Stars_Low = "Rating_Stars_Low";
  static constexpr std::string_view Rating_Stars_4 = "Rating_Stars_4";
  static constexpr std::string_view Rating_Stars_5 = "Rating_Stars_5";

  static constexpr std::string_view Level_Start_Drovi = "Level_Start_Drovi";
  static constexpr std::string_view Level_Start_Tree = "Level_Start_Tree";
  static constexpr std::string_view Level_Start_Tree_FirstTime = "Level_Start_Tree_FirstTime";
  static constexpr std::string_view Level_Start_Puzzle = "Level_Start_Puzzle";
  static constexpr std::string_view Level_Start_Puzzle_FirstTime = "Level_Start_Puzzle_FirstTime";

  static constexpr std::string_view RewardAD_Spin_Times = "RewardAD_Spin_Times";
  static constexpr std::string_view RewardAD_Surprise_Spin = "RewardAD_Surprise_Spin";
  static constexpr std::string_view RewardAD_FreeCoin_Times = "RewardAD_FreeCoin_Times";
  // This name and RewardAD_Reflash_Times are paired with their props in the offer table of
  // UIBuyProp, which logs them from a callback that it hands to the ad button.
  static constexpr std::string_view RewardAD_Bomb_Times = "RewardAD_Bomb_Times";
  static constexpr std::string_view RewardAD_Reflash_Times = "RewardAD_Reflash_Times";
  // Logged on the tap that asks for a new hand of cards, before the ad is requested, so the count
  // includes taps that bring no reward.
  static constexpr std::string_view RewardAD_Cards_Times = "RewardAD_Cards_Times";

  // "Frist" is part of the sent text, as are "Repla" and "Sorce" below. Correcting one of them in
  // the text would start a separate event.
  static constexpr std::string_view Ints_Drovi_Daily_Frist = "Ints_Drovi_Daily_Frist";
  static constexpr std::string_view Ints_Drovi_End_Times = "Ints_Drovi_End_Times";
  static constexpr std::string_view Ints_Drovi_Repla_Times = "Ints_Drovi_Repla_Times";
  static constexpr std::string_view Ints_Tree_Times = "Ints_Tree_Times";
  static constexpr std::string_view Ints_Quest_Times = "Ints_Quest_Times";

  // By the score that a finished game lies above. The service knows the first by a name that ends in blanks.
  static constexpr std::string_view Level_Sorce_Drovi_Invalid = "Level_Sorce_Drovi_Invalid ";
  // The number is an exclusive lower limit, and the next name's number is the inclusive upper one:
  // 101 to 500 fall here, while exactly 100 still counts as Invalid. A new range needs a name
  // here, one in the Tree series and a row in kScoreBuckets.
  static constexpr std::string_view Level_Sorce_Drovi_100 = "Level_Sorce_Drovi_100";
  static constexpr std::string_view Level_Sorce_Drovi_500 = "Level_Sorce_Drovi_500";
  static constexpr std::string_view Level_Sorce_Drovi_1000 = "Level_Sorce_Drovi_1000";
  static constexpr std::string_view Level_Sorce_Drovi_3000 = "Level_Sorce_Drovi_3000";
  static constexpr std::string_view Level_Sorce_Drovi_5000 = "Level_Sorce_Drovi_5000";
  static constexpr std::string_view Level_Sorce_Drovi_10000 = "Level_Sorce_Drovi_10000";
  static constexpr std::string_view Level_Sorce_Drovi_20000 = "Level_Sorce_Drovi_20000";
  static constexpr std::string_view Level_Sorce_Drovi_50000 = "Level_Sorce_Drovi_50000";
  // The top range has no upper end: it takes 100001 and everything beyond.
  static constexpr std::string_view Level_Sorce_Drovi_100000 = "Level_Sorce_Drovi_100000";

  // Ends in two blanks, where the Drovi name ends in one. Trimming either text would change the
  // event that is sent.
  static constexpr std::string_view Level_Sorce_Tree_Invalid = "Level_Sorce_Tree_Invalid  ";
  static constexpr std::string_view Level_Sorce_Tree_100 = "Level_Sorce_Tree_100";
  static constexpr std::string_view Level_Sorce_Tree_500 = "Level_Sorce_Tree_500";
  static constexpr std::string_view Level_Sorce_Tree_1000 = "Level_Sorce_Tree_1000";
  static constexpr std::string_view Level_Sorce_Tree_3000 = "Level_Sorce_Tree_3000";
  static constexpr std::string_view Level_Sorce_Tree_5000 = "Level_Sorce_Tree_5000";
  static constexpr std::string_view Level_Sorce_Tree_10000 = "Level_Sorce_Tree_10000";
  static constexpr std::string_view Level_Sorce_Tree_20000 = "Level_Sorce_Tree_20000";
  static constexpr std::string_view Level_Sorce_Tree_50000 = "Level_Sorce_Tree_50000";
  static constexpr std::string_view Level_Sorce_Tree_100000 = "Level_Sorce_Tree_100000";

  static constexpr std::string_view Prop_Bomb_Used = "Prop_Bomb_Used";
  static constexpr std::string_view Prop_Reflash_Used = "Prop_Reflash_Used";

  // These are logged with a number.
  static constexpr std::string_view Player_Level_X = "Player_Level";
  // The _X of the identifier is not in the text. PointManager::LogEvent(prefix, number) adds an
  // underscore and the number, so 3 gives "Spin_Daily_3"; the text must not end in an underscore
  // itself.
  static constexpr std::string_view Spin_Daily_X = "Spin_Daily";
  static constexpr std::string_view Task_Weekly_X = "Task_Weekly";

  static constexpr std::string_view Launch_Weekly_Frist = "Launch_Weekly_Frist";
  static constexpr std::string_view Launch_Online_Times = "Launch_Online_Times";
  static constexpr std::string_view Launch_Offline_Times = "Launch_Offline_Times";
  static constexpr std::string_view Launch_Offline_Freq_25 = "Launch_Offline_Freq_25";
  static constexpr std::string_view Launch_Offline_Freq_50 = "Launch_Offline_Freq_50";
  static constexpr std::string_view Launch_Offline_Freq_75 = "Launch_Offline_Freq_75";
  static constexpr std::string_view Launch_Offline_Freq_100 = "Launch_Offline_Freq_100";
};

}  // namespace tavinore
