#pragma once

#include <vector>

#include "engine/board/Block.h"
#include "platform/ui/Image.h"
#include "play/board/BoardPart.h"

namespace tavinore {

// What the board shows under a dragged group: where it would land, the lines it would complete and their
// score, the props it would take, and a warning when no other group would fit afterwards. Also the hint for a
// group that fits in only one place.
class DropPreview : public BoardPart {
 public:
  using BoardPart::BoardPart;

  // In place of the last preview. A group without cells shows nothing.
  void DealPreview(const BlockList& group);
  void PreviewRestore() { DealPreview({}); }
  // When the rules or the props have changed under a group that is held still.
  void Update() { DealPreview(BlockList(_shown)); }
  void ShowTip(const std::vector<Block>& cells);

 private:
  // Stirs the energy icon while the group covers energy props, and gives their sum.
  int PreviewEnergy(const BlockList& group);
  void PreviewClearEffect(const BlockList& group, const BlockClearList& lines);
  void ClearPreviewScore();
  void PreviewScore(const BlockList& group, const BlockClearList& lines);
  bool WouldEndTheGame(const BlockList& group, bool canCopy, int addEnergy) const;
  // Moved: the group is over other cells than at the last preview.
  void ShowDieTime(bool show, bool moved);

  BlockList _shown;
  bool _danger = false;
  bool _overEnergy = false;
  Ref<Node> _previewScoreObj;
  Ref<Image> img_dieTime = Find<Image>("@img_dieTime");
};

}  // namespace tavinore
