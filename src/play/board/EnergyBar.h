#pragma once

#include "platform/skeleton/Skeleton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/board/BoardPart.h"

namespace tavinore {

enum class GameEnergyState { Static, Preview, Down, Get };

// The energy bar, which in a freeze shows the turns left, and the energy that flies into it.
class EnergyBar : public BoardPart {
 public:
  using BoardPart::BoardPart;

  // At once, for a new or resumed game.
  void ShowRecord();
  // The bar glides to the record's energy, and the freeze display follows the record.
  void UpdateEnergyLayer();
  void UpdateEnergyIcon(GameEnergyState state);
  void ShowDanger(bool danger);
  // Owed energy flies in from a world position, and is paid as it lands.
  Task<> AddEnergyByGet(int addEnergy, Vec2 from);

 private:
  float Percent() const;
  void UpdateProcessValue(float value);
  void UpdateFreezeLayer();
  void UpdateFrame();
  Task<> ShowEnergyFlyAni(Vec2 from);
  Task<> ShowEnergyFly(Vec2 pos, Vec2 diffPos, Seconds dt);

  float _nowProcess = 0;
  bool _danger = false;
  Ref<Image> img_energyBg = Find<Image>("@img_energyBg");
  Ref<Node> go_process = Find("@go_process");
  Ref<Node> go_energy = Find("@go_energy");
  Ref<Skeleton> sp_energy = go_energy->Find<Skeleton>("@sp_energy");
  Ref<Text> txt_energy = Find<Text>("@txt_energy");
  Ref<Node> go_freezeEnergy = Find("@go_freezeEnergy");
  Ref<Text> txt_remainFreezeCnt = Find<Text>("@txt_remainFreezeCnt");
  Ref<Skeleton> sp_frost = Find<Skeleton>("@sp_frost");
};

}  // namespace tavinore
