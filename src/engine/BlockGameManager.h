#pragma once

#include "app/GameTypes.h"
#include "app/saved/KeyConfig.h"
#include "engine/logic/GameLogic.h"
#include "framework/BaseInstance.h"

namespace tavinore {

class BlockCacheManager : public GameStore, public BaseInstance<BlockCacheManager> {
 public:
  BlockCacheManager() : GameStore(KeyConfig::GameData_Key, "SaveGameData:") {}
};

// The normal mode's game. It adds the robot ladder, the scripted deals of the guide, and easier deals in the
// day's first game and after a run of decent games that did not beat the best.
class BlockGameManager : public GameLogic, public BaseInstance<BlockGameManager> {
 public:
  BlockGameManager();

  // During the main guide, the step's one group, for the middle slot.
  std::vector<BlockGroupCacheItem> CreateBlockGroupList(bool refresh) override;
  void CreateEnergy(int energy);
  // The verdict on the game as it stands.
  EffectGameType GetEffectGame() const;

 private:
  void OnGameStart() override;
  void OnGameContinue() override;
  void OnGameEnd(bool normalEnd) override;
  void OnScore(int nowScore) override;
  void OnClear(LineClear& clear) override;
  int DealEasing() const override;
  bool IsScripted() const override;
};

}  // namespace tavinore
