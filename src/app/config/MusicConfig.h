/*
 * Names the sound files and declares the choices that depend on a count. The fixed sounds are used
 * directly by their constant, while the three functions map a combo or a number of cleared lines
 * to one of the constants or to a path built from one. File types are mixed between mp3, ogg and
 * wav, so an extension has to be taken from the constant and cannot be assumed.
 */
#pragma once

#include <string>
#include <string_view>

namespace tavinore {

// The sounds.
struct MusicConfig {
  static constexpr std::string_view Audio_Bgm = "Assets/AssetPackage/Music/bgm.mp3";
  static constexpr std::string_view Audio_Click = "Assets/AssetPackage/Music/audio_click.mp3";
  static constexpr std::string_view Audio_Block_Move = "Assets/AssetPackage/Music/block_hold.wav";
  static constexpr std::string_view Audio_Put_Wrong = "Assets/AssetPackage/Music/block_back.wav";
  static constexpr std::string_view Audio_Put_Success = "Assets/AssetPackage/Music/block_board.ogg";
  // A pattern and not a playable path: GetClearEffectPathByComboCnt replaces the %s with a number
  // from 1 to 5, so a combo of 2 gives clear_2.mp3.
  static constexpr std::string_view Audio_Clear_Line = "Assets/AssetPackage/Music/clear_%s.mp3";
  // The five praise voices from here to Audio_Clear_Cool are not listed by rank. The order that
  // counts is the one in GetComboChatAnimationName.
  static constexpr std::string_view Audio_Clear_Good = "Assets/AssetPackage/Music/clear_good.ogg";
  static constexpr std::string_view Audio_Clear_Great = "Assets/AssetPackage/Music/clear_great.mp3";
  static constexpr std::string_view Audio_Clear_Amazing = "Assets/AssetPackage/Music/clear_amazing.mp3";
  static constexpr std::string_view Audio_Clear_Excellent = "Assets/AssetPackage/Music/clear_excellent.ogg";
  static constexpr std::string_view Audio_Clear_Cool = "Assets/AssetPackage/Music/clear_cool.ogg";
  static constexpr std::string_view Audio_Freeze_End = "Assets/AssetPackage/Music/clear_diamond_1.ogg";
  static constexpr std::string_view Audio_Freeze_End5 = "Assets/AssetPackage/Music/clear_diamond_5.ogg";
  static constexpr std::string_view Audio_Booom = "Assets/AssetPackage/Music/bomb.mp3";
  static constexpr std::string_view Audio_GameEnd = "Assets/AssetPackage/Music/over.ogg";
  static constexpr std::string_view Audio_Game_NewScore = "Assets/AssetPackage/Music/newRecord_game.mp3";
  static constexpr std::string_view Audio_New_RecordEnd = "Assets/AssetPackage/Music/newRecord_end.mp3";
  // Audio_FreezeStart names the same file, so replacing the file changes both moments, while
  // editing one constant changes only its own.
  static constexpr std::string_view Audio_ClearAll = "Assets/AssetPackage/Music/all_clear.ogg";
  static constexpr std::string_view Audio_WillDie = "Assets/AssetPackage/Music/ui_warning.ogg";
  static constexpr std::string_view Audio_TimeOut = "Assets/AssetPackage/Music/ui_countdown.mp3";
  static constexpr std::string_view Audio_AddGold = "Assets/AssetPackage/Music/ui_add_coin.mp3";
  // For 1 to 4 cleared lines; from 5 lines on GetAddScoreByClearCnt answers with Audio_AddScore2.
  static constexpr std::string_view Audio_AddScore = "Assets/AssetPackage/Music/ui_add_sorce_loopx6.mp3";
  static constexpr std::string_view Audio_AddScore2 = "Assets/AssetPackage/Music/ui_add_sorce_loopx7.mp3";
  static constexpr std::string_view Audio_Lucky_Rotate = "Assets/AssetPackage/Music/spin_rotate.mp3";
  static constexpr std::string_view Audio_GetAward = "Assets/AssetPackage/Music/spin_get.mp3";
  static constexpr std::string_view Audio_Door = "Assets/AssetPackage/Music/sliding_door.wav";
  static constexpr std::string_view Audio_FreezeStart = "Assets/AssetPackage/Music/all_clear.ogg";
  static constexpr std::string_view Audio_TreeWater = "Assets/AssetPackage/Music/plant_watering.mp3";
  static constexpr std::string_view Audio_CopyCreate = "Assets/AssetPackage/Music/prop_appear_copy.wav";
  static constexpr std::string_view Audio_BlockCopy = "Assets/AssetPackage/Music/block_copy.wav";
  static constexpr std::string_view Audio_EnergyCreate = "Assets/AssetPackage/Music/prop_appear_energy.wav";
  static constexpr std::string_view Audio_EnergyGet = "Assets/AssetPackage/Music/prop_appear_collect.wav";
  static constexpr std::string_view Audio_DoorClose = "Assets/AssetPackage/Music/close_door.wav";
  static constexpr std::string_view Audio_DoorOpen = "Assets/AssetPackage/Music/open_door.wav";
  static constexpr std::string_view Audio_OpenBox = "Assets/AssetPackage/Music/ui_chest_open.ogg";
  static constexpr std::string_view Audio_DiamondRefresh =
      "Assets/AssetPackage/Music/diamond_block_reflash.wav";
  static constexpr std::string_view Audio_Refresh = "Assets/AssetPackage/Music/ui_block_reflash.mp3";
  static constexpr std::string_view Audio_DiamondNoClear = "Assets/AssetPackage/Music/diamond_noClear.wav";
  static constexpr std::string_view Audio_CollectGet = "Assets/AssetPackage/Music/ui_trophy_unlock.wav";
  static constexpr std::string_view Audio_CardShow = "Assets/AssetPackage/Music/ui_card_appear.wav";
  static constexpr std::string_view Audio_RankMove = "Assets/AssetPackage/Music/ui_rank_move.mp3";
  static constexpr std::string_view Audio_CardEffect = "Assets/AssetPackage/Music/card_fx.mp3";
  static constexpr std::string_view Audio_TaskExpGet = "Assets/AssetPackage/Music/ui_add_exp.mp3";
  static constexpr std::string_view Audio_TreeBuff = "Assets/AssetPackage/Music/plant_buff.mp3";

  // Each of these is empty where there is no sound.
  static std::string_view GetComboChatAnimationName(int combocnt, bool inFreeze);  // The praise.
  // Returns a string of its own because the path is put together at the call. The other two return
  // views of constants, which stay valid without a copy. A negative count gives the empty text,
  // but 0 still has a sound.
  static std::string GetClearEffectPathByComboCnt(int comboCnt);
  // Unlike the clear sound above, a count of 0 is already silent here. Callers have to test for
  // the empty view before they play the result.
  static std::string_view GetAddScoreByClearCnt(int clearCnt);
};

}  // namespace tavinore
