#pragma once

#include "play/result/ResultScreen.h"

namespace tavinore {

// The result screen of the tree mode. Its ladder holds the period's best score rather than this game's, and
// the big button leads back to the tree.
class UITreeGameResult : public ResultScreen {
 public:
  UITreeGameResult();

 private:
  GameResult ReadResult() const override;
  int LadderTitleText() const override;
  Task<> OnBtnPlay() override;
};

}  // namespace tavinore
