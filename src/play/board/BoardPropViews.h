#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/view/GamePropItem.h"
#include "play/board/BoardPart.h"

namespace tavinore {

// The views of the props on the board. A prop exists as soon as the score earns it, and appears when its
// marker on the bar above reaches the player's.
class BoardPropViews : public BoardPart {
 public:
  using BoardPart::BoardPart;

  // All at once, for a resumed game.
  void ShowGameItems();
  // Brings the newest prop of that type that has no view yet. False when there is none, or play is held up.
  bool PopGamePropItem(BlockGameItemType type);
  // The props under these cells stir, and the others rest.
  void ShowCopyPropPreviewAni(const std::vector<Block>& cells);
  void HideGameItem(Block cell);
  void ClearGameItems();

 private:
  Task<> CreateCopyEffect(BlockGameItem item);
  void CreateEnergyEffect(const BlockGameItem& item);
  void Show(const BlockGameItem& item);

  std::array<std::optional<GamePropItem>, kCellCount> _gameItemMap;
  Ref<Node> go_gameItems = Find("@go_gameItems");
};

}  // namespace tavinore
