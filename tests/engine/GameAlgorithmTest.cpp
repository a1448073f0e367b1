/*
 * Compares the game's board, which works on bit masks, with a slow model that keeps one bool per
 * cell. Each round fills both boards alike at random, asks both the same questions and expects
 * equal answers, including their order. The tests at the end check by hand what the model leaves
 * out: colours, drops during a freeze, the text form and outlines. The board is shared state, so
 * each round or test lays it out before using it.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "framework/LogManager.h"
#include "platform/core/Random.h"
#include "support/Boards.h"

namespace tavinore {
namespace {

using testing::ElementsAre;
using Cells = std::vector<Block>;
using Lines = std::vector<BlockClearLine>;

// The rules cell by cell, as plainly as they can be written.
struct PlainBoard {
  bool filled[kBoardSize][kBoardSize] = {};

  static Block CellOf(BlockClearLine line, int i) {
    return line.type == ClearType::Horizontal ? Block{line.value, i} : Block{i, line.value};
  }
  static Cells Moved(Cells cells, Block origin) {
    for (Block& cell : cells) cell = {cell.row + origin.row, cell.column + origin.column};
    return cells;
  }
  // Keeps the lines that contain at least one of the given cells; with no cells, no line is left.
  static Lines Through(Lines lines, const Cells& cells) {
    std::erase_if(lines, [&](BlockClearLine line) {
      return std::ranges::none_of(cells, [line](Block cell) {
        return line.value == (line.type == ClearType::Horizontal ? cell.row : cell.column);
      });
    });
    return lines;
  }

  bool Fits(const Cells& cells) const {
    // OnBoard has to come first, as it keeps the array from being indexed outside its bounds.
    return std::ranges::all_of(cells, [this](Block c) { return c.OnBoard() && !filled[c.row][c.column]; });
  }
  std::vector<Cells> Placements(const Cells& offsets) const {
    std::vector<Cells> placements;
    // Results follow the order of kAllBlocks, and the comparison with the real board expects that
    // order too.
    for (const Block origin : kAllBlocks) {
      if (Fits(Moved(offsets, origin))) placements.push_back(Moved(offsets, origin));
    }
    return placements;
  }
  PlainBoard With(const Cells& cells) const {
    PlainBoard board = *this;
    for (const Block cell : cells) {
      // Cells beyond the edge are dropped and filled ones stay filled, so this also models a group
      // laid over others in a freeze.
      if (cell.OnBoard()) board.filled[cell.row][cell.column] = true;
    }
    return board;
  }
  Lines FullLines() const {
    Lines lines;
    // Rows come before columns, each from low to high. Callers compare whole lists, so this order
    // is part of the rule being checked.
    for (const ClearType type : {ClearType::Horizontal, ClearType::Vertical}) {
      for (int value = 0; value < kBoardSize; ++value) {
        bool full = true;
        for (int i = 0; i < kBoardSize; ++i) {
          const Block cell = CellOf({type, value}, i);
          full = full && filled[cell.row][cell.column];
        }
        if (full) lines.push_back({type, value});
      }
    }
    return lines;
  }
  PlainBoard Cleared() const {
    PlainBoard board = *this;
    // The lines are found on the untouched board and erased on the copy. Otherwise clearing a row
    // would open the columns that cross it, and a full column could be missed.
    for (const BlockClearLine line : FullLines()) {
      for (int i = 0; i < kBoardSize; ++i) board.filled[CellOf(line, i).row][CellOf(line, i).column] = false;
    }
    return board;
  }
};

Lines LinesOf(const BlockClearList& clears) {
  Lines lines;
  for (const BlockClear& clear : clears) lines.push_back(clear.clearType);
  return lines;
}

class GameAlgorithmTest : public testing::Test {
 protected:
  static constexpr int kBoards = 1500;

  GameAlgorithmTest() { LogManager::Instance().SetLogLevel(LogLevel::Publish); }
  ~GameAlgorithmTest() override { DestroyGlobals(); }

  // Anything from empty to full, frozen cells included.
  PlainBoard RandomBoard() {
    PlainBoard plain;
    // One percentage holds for the whole board. Drawing it per cell would make nearly all boards
    // about half full, and full lines would hardly occur.
    const int percent = _random.Int(0, 100);
    for (const Block cell : kAllBlocks) {
      const bool filled = _random.Int(0, 99) < percent;
      plain.filled[cell.row][cell.column] = filled;
      // Empty cells are written as well, which removes the colours left from the previous round.
      Board().UpdateMapColor(cell, filled ? _random.Int(BlockColor::Green, BlockColor::Freeze) : 0);
    }
    return plain;
  }

  Cells RandomOffsets() {
    const int span = _random.Int(0, 4);
    Cells cells;
    // A repeated cell is dropped, so a group has one to five distinct cells. They need not touch
    // each other, nor include (0, 0).
    for (int tries = _random.Int(1, 5); tries > 0; --tries) {
      const Block cell{_random.Int(0, span), _random.Int(0, span)};
      if (std::ranges::count(cells, cell) == 0) cells.push_back(cell);
    }
    return cells;
  }

  Block RandomOrigin() { return {_random.Int(0, 3), _random.Int(0, 3)}; }

 private:
  // The fixed seed makes a failing round come back on the next run.
  Random _random{7};
};

TEST_F(GameAlgorithmTest, FitsAndBestPlacementsAgreeWithThePlainRules) {
  int multipleClears = 0;
  for (int round = 0; round < kBoards; ++round) {
    const PlainBoard plain = RandomBoard();
    const Cells offsets = RandomOffsets();
    const Shape shape(offsets);
    SCOPED_TRACE(Board().MapToString() + Json::ToJson(offsets));

    GameAlgorithm::Match best;
    for (const Block origin : kAllBlocks) {
      const Cells cells = PlainBoard::Moved(offsets, origin);
      // Empty means that the shape doesn't fit, and 0 that it fits but completes no line; CanMatch
      // has to keep the two apart.
      std::optional<int> lines;
      if (plain.Fits(cells)) lines = PlainBoard::Through(plain.With(cells).FullLines(), cells).size();
      ASSERT_EQ(Board().Algorithm_CanDown(origin, shape), lines.has_value());
      ASSERT_EQ(Board().Algorithm_CanMatch(origin, shape), lines);
      // An empty optional compares less than any number, so origins that don't fit never win. The
      // strict comparison leaves a tie with the first origin in board order.
      if (lines > best.clearLineCnt) best = {*lines, origin};
    }
    ASSERT_EQ(Board().Algorithm_Placements(shape), plain.Placements(offsets));
    ASSERT_EQ(Board().Algorithm_CanDown(shape), !plain.Placements(offsets).empty());
    const auto match = Board().Algorithm_CanMatch(shape);
    ASSERT_EQ(match.has_value(), best.clearLineCnt > 0);
    if (!match) continue;
    ASSERT_EQ(match->clearLineCnt, best.clearLineCnt);
    ASSERT_EQ(match->origin, best.origin);
    multipleClears += best.clearLineCnt > 1;
  }
  EXPECT_GT(multipleClears, 20) << "The boards must reach the interesting cases.";
}

TEST_F(GameAlgorithmTest, PreviewsAndClearsAgreeWithThePlainRules) {
  for (int round = 0; round < kBoards; ++round) {
    const PlainBoard plain = RandomBoard();
    // As in a freeze, the group may lie over filled cells.
    const Cells group = PlainBoard::Moved(RandomOffsets(), RandomOrigin());
    const Cells next = RandomOffsets();
    SCOPED_TRACE(Board().MapToString() + Json::ToJson(group));

    const PlainBoard placed = plain.With(group);
    // With true, all full lines count, even those that were full before the group came; with
    // false, only lines through the group.
    ASSERT_EQ(LinesOf(Board().Preview_CanClear(group, true)), placed.FullLines());
    ASSERT_EQ(LinesOf(Board().Preview_CanClear(group, false)),
              PlainBoard::Through(placed.FullLines(), group));
    ASSERT_TRUE(Board().Preview_CanClear({}, true).empty());
    // The next shape is tried after the group's full lines have gone, so it may land in the room
    // they leave.
    ASSERT_EQ(Board().Preview_Algorithm_CanDown(group, Shape(next)),
              !placed.Cleared().Placements(next).empty());
    // The board must still match the model here, which also shows that the previews above changed
    // nothing on it.
    ASSERT_EQ(LinesOf(Board().CanClear()), plain.FullLines());
    ASSERT_EQ(LinesOf(Board().CanClear(group)), PlainBoard::Through(plain.FullLines(), group));

    Board().Clear(Board().CanClear());
    const PlainBoard cleared = plain.Cleared();
    int filled = 0;
    for (const Block cell : kAllBlocks) {
      ASSERT_EQ(Board().CheckExistColor(cell), cleared.filled[cell.row][cell.column]);
      filled += Board().CheckExistColor(cell);
    }
    ASSERT_EQ(Board().CountDownCnt(), filled);
  }
}

TEST_F(GameAlgorithmTest, OnlyAFreezeLetsADropCoverFilledCellsAndTheTextBringsThemBack) {
  const BlockList group{.blocks = {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, .color = BlockColor::Blue};
  SetBoard(~CellMask{0});
  EXPECT_FALSE(Board().CanDown(Shape(group.blocks), false));
  EXPECT_TRUE(Board().CanDown(Shape(group.blocks), true));
  SetBoard(MaskOf({0, 2}));
  EXPECT_FALSE(Board().Down(group, false));
  // Down paints cell by cell and stops at the first filled one. The first two cells already hold
  // blue's 2 when the 5 at (0, 2) refuses, and the fourth is never reached. Whoever needs all or
  // nothing must ask CanDown beforehand.
  EXPECT_THAT(Board().MapToString(), testing::StartsWith("2,2,5,0,"));
  EXPECT_TRUE(Board().Down(group, true));
  // A freeze lifts only the rule about filled cells, not the edges. Counted row by row, (0, 8)
  // would otherwise land on (1, 0).
  for (const Block outside : {Block{8, 0}, Block{0, 8}, Block{-1, 7}}) {
    EXPECT_FALSE(Board().Down(outside, BlockColor::Blue, true));
  }

  std::string text = "8,8,8,8,";
  for (int cell = 4; cell < kCellCount; ++cell) text += "0,";
  EXPECT_EQ(Board().MapToString(), text);
  Board().Clear();
  Board().LayOut(text);
  EXPECT_EQ(Board().MapToString(), text);
}

TEST_F(GameAlgorithmTest, AnOutlineIsOpenWhereNoCellAdjoins) {
  const Cells bar{{2, 0}, {3, 0}, {4, 0}};
  // The second is the neighbour of the bar's top in memory, but not on the board.
  SetBoard(MaskOf({3, 1}) | MaskOf({1, 7}));
  // The digits stand for the sides above, below, left and right, with 1 for open. The bar's top
  // cell is open above and closed below, hence 1_0, and the bottom cell is the reverse.
  EXPECT_THAT(Board().GetTipPath(bar, "t", false),
              ElementsAre("t_1_0_1_1.png", "t_0_0_1_1.png", "t_0_1_1_1.png"));
  // With true, filled board cells close a side too: (3, 1) closes the right of the middle cell, so
  // its last digit becomes 0.
  EXPECT_THAT(Board().GetTipPath(bar, "t", true),
              ElementsAre("t_1_0_1_1.png", "t_0_0_1_0.png", "t_0_1_1_1.png"));
}

}  // namespace
}  // namespace tavinore
