/*
 * Gathers asset paths as compile-time constants, so that code names a constant and the path is
 * written in one place. Nothing here loads an asset or holds state. The compiler cannot check a
 * path against the assets, so a moved or renamed file has to be followed here by hand.
 */
#pragma once

#include <string_view>

namespace tavinore {

// The views, effects and sprites of the board, in both modes.
struct BlockGameConfig {
  // The views refer to string literals, so they stay valid for the whole run and can be kept
  // without a copy.
  static constexpr std::string_view MapBlockPrefab = "Assets/AssetPackage/Game/Game/Prefab/MapBlock.prefab";
  static constexpr std::string_view CopyItemPrefab = "Assets/AssetPackage/Game/Game/Prefab/CopyItem.prefab";
  // EnergyItem, RankEnergyItem, EnergyEffect and GameEnergyItem are four separate prefabs; the
  // names are close enough to mix up.
  static constexpr std::string_view EnergyItemPrefab =
      "Assets/AssetPackage/Game/Game/Prefab/EnergyItem.prefab";
  static constexpr std::string_view RankItemPrefab = "Assets/AssetPackage/Game/Game/Prefab/RankItem.prefab";
  static constexpr std::string_view RankEnergyItemPrefab =
      "Assets/AssetPackage/Game/Game/Prefab/RankEnergyItem.prefab";
  static constexpr std::string_view ScorePrefab = "Assets/AssetPackage/Game/Game/Prefab/Score.prefab";
  static constexpr std::string_view EnergyEffectPrefab =
      "Assets/AssetPackage/Game/Game/Prefab/EnergyEffect.prefab";
  // Differs from GameBoomPrefab below by a single letter, but is another asset in the Particle
  // folder. Swapping the two compiles without complaint.
  static constexpr std::string_view GameBooomPrefab =
      "Assets/AssetPackage/Particle/GameBooom/Prefabs/GameBooom.prefab";
  static constexpr std::string_view GameEnergyItemPrefab =
      "Assets/AssetPackage/Game/Game/Prefab/GameEnergyItem.prefab";
  // Constants with Animation in their names point to files without that word, so a search for the
  // asset has to use the file's name.
  static constexpr std::string_view BlockFreezeCreateAnimationPrefab =
      "Assets/AssetPackage/Game/Game/Effect/BlockFreezeCreate.prefab";
  static constexpr std::string_view BlockNormalCreateAnimationPrefab =
      "Assets/AssetPackage/Game/Game/Effect/BlockNormalCreate.prefab";
  static constexpr std::string_view BlockCopyCreateAnimationPrefab =
      "Assets/AssetPackage/Game/Game/Effect/BlockCopyCreate.prefab";
  static constexpr std::string_view CopyCreateAnimationPrefab =
      "Assets/AssetPackage/Game/Game/Effect/CopyCreate.prefab";
  static constexpr std::string_view GameShanDianAnimationPrefab =
      "Assets/AssetPackage/Game/Game/Effect/GameShanDianEffect.prefab";
  static constexpr std::string_view GameBoomPrefab = "Assets/AssetPackage/Game/Game/Effect/GameBoom.prefab";
  static constexpr std::string_view BlockFreezeIdleAnimationPrefab =
      "Assets/AssetPackage/Game/Game/Effect/BlockFreezeIdle.prefab";
  static constexpr std::string_view FireScoreAnimationPrefab =
      "Assets/AssetPackage/Game/Game/Effect/FireScore.prefab";
  static constexpr std::string_view BlockClearChatPrefab =
      "Assets/AssetPackage/Game/Game/Effect/BlockClearChat.prefab";
  static constexpr std::string_view BlockClearScreenPrefab =
      "Assets/AssetPackage/Game/Game/Effect/BlockClearScreen.prefab";
  static constexpr std::string_view BlockComboAnimationPrefab =
      "Assets/AssetPackage/Game/Game/Effect/BlockCombo.prefab";
  // The plain BlockClear effect; the Chat and Screen ones above are prefabs of their own and not
  // variants chosen by a parameter.
  static constexpr std::string_view BlockClearPrefab =
      "Assets/AssetPackage/Game/Game/Effect/BlockClear.prefab";
  // Constant and file have different names here: the asset is GameMaxScore.
  static constexpr std::string_view NewScoreAnimationPrefab =
      "Assets/AssetPackage/Game/Game/Effect/GameMaxScore.prefab";
  static constexpr std::string_view GameLuckyPrefab = "Assets/AssetPackage/Game/Game/Effect/GameLucky.prefab";
  // This path and the next differ only in di and di2.
  static constexpr std::string_view GameSuperTimeSprite =
      "Assets/AssetPackage/Game/Game/Image/play_jdt_di_9.png";
  static constexpr std::string_view GameDieTimeSprite =
      "Assets/AssetPackage/Game/Game/Image/play_jdt_di2_9.png";
  // The six button images are numbered in pairs, Up odd and Down even: 1 and 2 for Normal, 3 and 4
  // for Super, 5 and 6 for Die. A new state needs both images of its pair.
  static constexpr std::string_view GameNormalRefreshBtnSprite_Up =
      "Assets/AssetPackage/Game/Game/Image/play_dj_anniu_1.png";
  static constexpr std::string_view GameNormalRefreshBtnSprite_Down =
      "Assets/AssetPackage/Game/Game/Image/play_dj_anniu_2.png";
  static constexpr std::string_view GameSuperRefreshBtnSprite_Up =
      "Assets/AssetPackage/Game/Game/Image/play_dj_anniu_3.png";
  static constexpr std::string_view GameSuperRefreshBtnSprite_Down =
      "Assets/AssetPackage/Game/Game/Image/play_dj_anniu_4.png";
  static constexpr std::string_view GameDieRefreshBtnSprite_Up =
      "Assets/AssetPackage/Game/Game/Image/play_dj_anniu_5.png";
  static constexpr std::string_view GameDieRefreshBtnSprite_Down =
      "Assets/AssetPackage/Game/Game/Image/play_dj_anniu_6.png";
  // The Normal file says block where the Super one says bk, so neither path can be derived from
  // the other by swapping a word for the state.
  static constexpr std::string_view GameBlockNormalMoveEffect =
      "Assets/AssetPackage/Game/Game/Image/play_block_yulan.png";
  static constexpr std::string_view GameBlockSuperMoveEffect =
      "Assets/AssetPackage/Game/Game/Image/play_bk_yulan.png";
  static constexpr std::string_view GameBlockPreviewClearEffect =
      "Assets/AssetPackage/Game/Game/Image/play_block_bai.png";
};

}  // namespace tavinore
