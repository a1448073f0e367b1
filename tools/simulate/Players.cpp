/*
 * Picks moves for simulated players on a board held as a 64-bit mask, one bit a cell.
 * Situation::Of copies what a player can see out of the game logic, and Choose works on that copy
 * alone. A Strong player searches through sequences of the waiting groups with PlanAhead, while
 * the others judge single drops. Both ways get their candidates from ForEachDrop and differ in how
 * they weigh them.
 */
#include "simulate/Players.h"

#include <algorithm>
#include <array>

#include "engine/board/GameAlgorithm.h"
#include "engine/logic/GameLogic.h"

namespace tavinore {
namespace {

// Bit i is row i / 8, column i % 8, so the lowest eight bits are the first row.
constexpr CellMask kFirstRow = 0xFF;
constexpr CellMask kLastRow = kFirstRow << (kCellCount - kBoardSize);
constexpr CellMask kFirstColumn = 0x0101010101010101;
constexpr CellMask kLastColumn = kFirstColumn << (kBoardSize - 1);

// What the players think things are worth.
constexpr int kLine = 30;
constexpr int kProp = 6;
constexpr int kTouchingSide = 2;
constexpr int kHole = -4;
constexpr int kNewCellInFreeze = 4;
constexpr int kFilledCell = -3;
constexpr int kOpenSide = -3;
constexpr int kRoomForABigShape = 12;
constexpr int kGroupPlayed = 10'000;

constexpr std::size_t kPlansKept = 30;

// For each direction, the cells whose neighbour on that side is filled or is the wall.
std::array<CellMask, 4> ClosedSides(CellMask filled) {
  // A shift by one carries a cell over the edge into the next row: bit 7, the end of row 0, lands
  // on bit 8, the start of row 1. That does no harm, as the wall mask sets those bits anyway.
  return {filled << kBoardSize | kFirstRow, filled >> kBoardSize | kLastRow, filled << 1 | kFirstColumn,
          filled >> 1 | kLastColumn};
}

int CountTouchingSides(CellMask cells, CellMask filled) {
  int sides = 0;
  // A cell counts once for each closed side, so one in a corner of an empty board counts twice.
  for (const CellMask closed : ClosedSides(filled)) sides += std::popcount(cells & closed);
  return sides;
}

int CountHoles(CellMask filled) {
  // A hole is an empty cell closed on all four sides, by filled cells or the wall.
  CellMask holes = ~filled;
  for (const CellMask closed : ClosedSides(filled)) holes &= closed;
  return std::popcount(holes);
}

Shape Rectangle(int rows, int columns) {
  std::vector<Block> cells;
  for (int i = 0; i < rows * columns; ++i) cells.push_back({i / columns, i % columns});
  return Shape(cells);
}

// How good a board is to go on from: empty, with smooth edges, and with room for the largest shapes.
int Openness(CellMask filled) {
  static const std::array bigShapes{Rectangle(3, 3), Rectangle(1, 5), Rectangle(5, 1)};
  // Worths are often negative and only mean something beside each other. The empty board has 32
  // sides at the wall, so it gets 32 * -3 = -96, plus 3 * 12 for the big shapes: -60.
  int worth = kFilledCell * std::popcount(filled) + kOpenSide * CountTouchingSides(~filled, filled) +
              kHole * CountHoles(filled);
  for (const Shape& shape : bigShapes) worth += shape.FittingOrigins(filled) != 0 ? kRoomForABigShape : 0;
  return worth;
}

// Calls visit(move, cells) for every legal drop. In a freeze a group may cover filled cells.
template <class Visit>
void ForEachDrop(const Situation& now, CellMask filled, bool inFreeze, Visit visit) {
  for (const Situation::Group& group : now.groups) {
    // Each set bit is an origin where the group fits; rest &= rest - 1 clears the lowest one.
    // Passing 0 in a freeze leaves the board's edge as the only limit.
    for (CellMask rest = group.shape.FittingOrigins(inFreeze ? 0 : filled); rest != 0; rest &= rest - 1) {
      const int origin = std::countr_zero(rest);
      visit(Move{group.slot, Block::FromIndex(origin)}, group.shape.MaskAt(origin));
    }
  }
}

// Complete lines, pick up a prop on the way, and otherwise tuck the group in snugly.
int WorthAtAGlance(const Situation& now, CellMask cells) {
  const CellMask filled = now.filled | cells;
  const int gains = kLine * CountFullLines(filled) + kProp * std::popcount(cells & now.props);
  if (now.inFreeze) return gains + kNewCellInFreeze * std::popcount(cells & ~now.filled);
  // Holes are counted after full lines are gone, so a hole that the drop opens up again costs
  // nothing.
  return gains + kTouchingSide * CountTouchingSides(cells, now.filled) +
         kHole * CountHoles(filled & ~FullLineCells(filled));
}

struct Plan {
  // The move to make now; Extend sets it once and later moves leave it alone.
  std::optional<Move> first;
  CellMask filled = 0;
  CellMask props = 0;
  unsigned playedSlots = 0;
  int freezeTurnsLeft = 0;
  int combo = 0;
  int gains = 0;
  int worth = 0;  // The gains, and the board that they leave.
};

Plan Extend(Plan plan, Move move, CellMask cells) {
  const int props = std::popcount(cells & plan.props);
  if (!plan.first) plan.first = move;
  plan.playedSlots |= 1U << move.slot;
  plan.filled |= cells;
  plan.props &= ~cells;
  plan.gains += kGroupPlayed + kProp * props;

  const int lines = CountFullLines(plan.filled);
  const bool wasFrozen = plan.freezeTurnsLeft > 0;
  // With 2 turns left, this drop makes it 1: lines stay on the board and count in worth but not in
  // gains, or they would be paid again on later turns. With 1 left it becomes 0, and the code
  // below clears and pays them.
  if (wasFrozen && --plan.freezeTurnsLeft > 0) {
    plan.worth = plan.gains + kLine * lines + kNewCellInFreeze * std::popcount(plan.filled);
    return plan;
  }
  if (lines > 0) {
    // The combo goes up before it multiplies. From a combo of 1, two lines earn 6 * 2 * 2 = 24, or
    // 30 * 2 * 2 = 120 when a freeze ends.
    plan.gains += (wasFrozen ? kLine : kProp) * lines * ++plan.combo;
    plan.filled &= ~FullLineCells(plan.filled);
  } else if (!wasFrozen && props == 0) {
    // The combo breaks only on a drop outside a freeze that neither completes a line nor takes a
    // prop.
    plan.combo = 0;
  }
  plan.worth = plan.gains + Openness(plan.filled);
  return plan;
}

// A beam search through every order of the waiting groups.
std::optional<Move> PlanAhead(const Situation& now) {
  // Extend and the search read any turns left as a freeze, so the count must be 0 when there is
  // none.
  std::vector<Plan> plans{{.filled = now.filled,
                           .props = now.props,
                           .freezeTurnsLeft = now.inFreeze ? now.freezeTurnsLeft : 0,
                           .combo = now.combo}};
  // Each round plays one more group in every kept plan, so plans of equal length compete. It ends
  // when no plan can go on. If not even one drop fits, the empty starting plan gives nullopt.
  while (true) {
    std::vector<Plan> longer;
    for (const Plan& plan : plans) {
      ForEachDrop(now, plan.filled, plan.freezeTurnsLeft > 0, [&](Move move, CellMask cells) {
        if ((plan.playedSlots & 1U << move.slot) == 0) longer.push_back(Extend(plan, move, cells));
      });
    }
    if (longer.empty()) return plans.front().first;
    const auto kept = longer.begin() + static_cast<std::ptrdiff_t>(std::min(longer.size(), kPlansKept));
    // Only the best kPlansKept are put in order, which leaves the very best at the front for the
    // return above.
    std::ranges::partial_sort(longer, kept, std::greater(), &Plan::worth);
    plans.assign(longer.begin(), kept);
  }
}

}  // namespace

Situation Situation::Of(const GameLogic& logic) {
  const GameData& game = logic.Data();
  Situation now{.filled = GameAlgorithm::Instance().Filled(),
                .inFreeze = game.inFreeze,
                .freezeTurnsLeft = game.remainFreezeCnt,
                .combo = game.comboData._comboCnt};
  for (const BlockGroupCacheItem& group : game.blockGroupItems) {
    now.groups.push_back({group.index, logic.Config().GetBlockShapeById(group.id)});
  }
  for (const BlockGameItem& prop : logic.Props().All()) now.props |= MaskOf(prop.block);
  return now;
}

std::optional<Move> SimulatedPlayer::Choose(const Situation& situation) {
  if (_skill == Skill::Strong) return PlanAhead(situation);
  std::vector<Move> best;
  int bestWorth = 0;
  ForEachDrop(situation, situation.filled, situation.inFreeze, [&](Move move, CellMask cells) {
    const int worth = _skill == Skill::Casual ? WorthAtAGlance(situation, cells) : 0;
    // The test for an empty list is needed because the first worth may be below the initial 0.
    if (best.empty() || worth > bestWorth) {
      best.clear();
      bestWorth = worth;
    }
    if (worth == bestWorth) best.push_back(move);
  });
  // Equal drops are drawn by lot. Players neither Strong nor Casual give every drop 0, so they
  // choose among all legal ones. No legal drop gives nullopt.
  return best.empty() ? std::nullopt : std::optional(best[_random() % best.size()]);
}

// Gives an index from 0 to handSize - 1; handSize must not be 0, as it is the divisor.
int SimulatedPlayer::ChooseCard(int handSize) {
  return static_cast<int>(_random() % handSize);
}

}  // namespace tavinore
