#pragma once

#include "engine/ladder/GameRankManager.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/ui/Text.h"
#include "play/board/RankMarker.h"

namespace tavinore {

// A robot on the bar above the board. Passing it brings a copy prop.
class UIRankItem : public RankMarker {
 public:
  UIRankItem(BoardScreen& screen, const Player& player);

 private:
  void OnNormal() override { sp_head->SetActive(false); }
  void OnNearBy() override;
  Task<> OnOverLoad(Seconds dt) override;

  Ref<Skeleton> sp_head = Find<Skeleton>("root/@sp_head");
};

// The next thousand points. Passing it brings an energy prop, and it moves on to the thousand after.
class UIRankEnergyItem : public RankMarker {
 public:
  explicit UIRankEnergyItem(BoardScreen& screen);

 private:
  void InitEnergy();
  void OnNormal() override { sp_energy->Play("show"); }
  void OnNearBy() override { sp_energy->Loop("show2"); }
  Task<> OnOverLoad(Seconds dt) override;

  Ref<Skeleton> sp_energy = Find<Skeleton>("root/@sp_energy");
  Ref<Text> txt_score = Find<Text>("root/@txt_score");
};

}  // namespace tavinore
