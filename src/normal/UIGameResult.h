#pragma once

#include "play/result/ResultScreen.h"

namespace tavinore {

// The result screen of the normal mode. First place wins the ladder level's trophy and award, and the big
// button starts another game.
class UIGameResult : public ResultScreen {
 public:
  UIGameResult();

 private:
  GameResult ReadResult() const override;
  int LadderTitleText() const override;
  Task<> OnBtnPlay() override;
};

}  // namespace tavinore
