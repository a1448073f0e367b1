#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/BlockGameManager.h"
#include "engine/DailyGameManager.h"
#include "engine/GameConfigManager.h"
#include "engine/ladder/GameRankManager.h"
#include "support/Boards.h"
#include "support/SmallTables.h"
#include "support/StartedGameTest.h"

namespace tavinore {

// A new game on an empty board, with its first deal.
inline void BeginGame(GameLogic& logic) {
  logic.ClearGameData();
  Board().Clear();
  logic.GameStart();
  logic.CreateBlockGroupList(false);
}

inline void ResumeGame(GameLogic& logic) {
  logic.LoadCacheGameData(logic.StoredGame());
  logic.GameContinue();
}

// Drops a green dot from the first slot.
inline Drop PlaceDot(GameLogic& logic, Block cell) {
  return logic.Place({SmallTables::kDot, {cell}, 0, BlockColor::Green}).value();
}

// Completes so many rows with one drop, on a board that holds nothing else.
inline Drop CompleteRows(GameLogic& logic, int rows) {
  BlockList group{.id = SmallTables::kDot, .color = BlockColor::Green};
  CellMask filled = 0;
  for (int row = 0; row < rows; ++row) {
    group.blocks.push_back({row, 0});
    filled |= RowMask(row) & ~MaskOf({row, 0});
  }
  SetBoard(filled);
  return logic.Place(group).value();
}

// The values of the props of a type on the board; 0 for each copy prop.
inline std::vector<int> PropValues(const GameLogic& logic, BlockGameItemType type) {
  std::vector<int> values;
  for (const BlockGameItem& prop : logic.Props().All()) {
    if (prop.type == type) values.push_back(prop.value);
  }
  return values;
}

// A normal game on the small tables, without its screen.
class NormalRulesTest : public StartedGameTest {
 protected:
  void SetUp() override {
    StartedGameTest::SetUp();
    Load();
    BeginGame(Logic());
  }
  // As the game does on entering the mode.
  static void Load() {
    GameConfigManager::Instance().LoadConfig(Json::ToJson(SmallTables::Normal()));
    DailyGameManager::Instance().InitInfo();
    Ladder().InitInfo();
  }
  void RestartAndLoad() {
    Restart();
    Load();
  }

  static BlockGameManager& Logic() { return BlockGameManager::Instance(); }
  static GameData& Data() { return Logic().Data(); }
  static GameRankManager& Ladder() { return GameRankManager::Instance(); }
};

}  // namespace tavinore
