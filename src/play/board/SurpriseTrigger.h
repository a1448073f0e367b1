#pragma once

#include <vector>

#include "engine/board/Block.h"
#include "platform/ui/Text.h"
#include "play/board/BoardPart.h"

namespace tavinore {

// The board's side of the surprise wheel: the marker planted on a block, the dialog that opens when that
// block is cleared, and the button that reopens it while its time lasts.
class SurpriseTrigger : public BoardPart {
 public:
  explicit SurpriseTrigger(BoardScreen& screen);

  // After every move.
  void CheckSurpriseCreate();
  // With the cells that have just been emptied.
  void CheckSurpriseGet(const std::vector<Block>& blockList);
  // From the marker's collection until the dialog is up. Play is held meanwhile.
  bool IsOpening() const { return _opening; }
  void Reset() { _opening = false; }
  void UpdateSurpriseLucky();

 private:
  void OnBtnLucky();
  bool IsQuiet() const;
  Task<> Open();
  void UpdateLuckyTime();
  void OnLuckyAni();

  bool _opening = false;
  Ref<Node> go_lucky = Find("@go_lucky");
  Ref<Node> btn_lucky = Find("@btn_lucky");
  Ref<Text> txt_luckyTime = Find<Text>("@txt_luckyTime");
};

}  // namespace tavinore
