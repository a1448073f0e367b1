/*
 * Lets a script see the board and move the waiting groups, through the BoardScreen that is shown;
 * without one the calls throw. Game gathers the state by cell and by slot. Carry presses on a
 * group and moves it over a cell, each with a frame of its own, and Drop adds the release.
 */
#include <fmt/core.h>

#include <stdexcept>

#include "engine/board/GameAlgorithm.h"
#include "play/board/BoardParts.h"
#include "playtest/Driver.h"

namespace tavinore {
namespace {

BoardScreen& ShownBoard() {
  BoardScreen* screen = BoardScreen::Shown();
  if (!screen) throw std::runtime_error("no game screen is shown");
  return *screen;
}

}  // namespace

GameView Driver::Game() const {
  const BoardScreen& screen = ShownBoard();
  GameView view{
      .state = screen.State(), .data = screen.Logic().Data(), .props = screen.Logic().Props().All()};
  for (const Block cell : kAllBlocks) {
    // The colour in the rules and the one on the screen are kept apart, so a script can tell when
    // they differ.
    view.board[cell.Index()] = GameAlgorithm::Instance().GetColor(cell);
    view.painted[cell.Index()] = screen.Parts().board.PaintedColor(cell);
  }
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const DraggableGroup* group = screen.Parts().slots.GroupIn(slot);
    // Empty slots are left out, so look at an entry's slot, not its index: with slot 0 empty,
    // groups[0] may belong to slot 1.
    if (group) view.groups.push_back({slot, group->Item().id, group->Item().color, group->Blocks()});
  }
  return view;
}

Vec2 Driver::Carry(int slot, Block origin) {
  const BoardScreen& screen = ShownBoard();
  if (slot < 0 || slot >= kSlotCount || !screen.Parts().slots.GroupIn(slot)) {
    throw std::runtime_error(fmt::format("no group waits in slot {}", slot));
  }
  // The screen may be shaking, so the way is measured in the space of the slot, which shakes with the board.
  const Ref<Node> holder = screen.GetBlockGroupTrans(true, slot);
  const Vec2 press = Scene::WorldToScreen(holder->WorldPosition());
  Down(press);
  // Fetched after the press, which ran a frame. If the group was not picked up, the finger stays
  // where it pressed.
  const DraggableGroup* group = screen.Parts().slots.GroupIn(slot);
  if (!group || !group->IsDragged()) return press;

  const BoardView& board = screen.Parts().board;
  // The shape is placed by its first block, which may lie off the origin: origin column 3 with an
  // offset of 1 aims at column 4.
  const Block first = group->Blocks().Offsets().front();
  const Vec2 corner = board.GetMapItemPos({0, 0});
  const Vec2 cells{static_cast<float>(origin.column) + static_cast<float>(first.column),
                   static_cast<float>(origin.row) + static_cast<float>(first.row)};
  // The step from cell (0, 0) to (1, 1) gives a cell's width and height, which are scaled by
  // column and row.
  const Vec2 target = corner + (board.GetMapItemPos({1, 1}) - corner) * cells;
  // Measured with the group already in hand, so a shift made on picking it up is included. The
  // press was at the holder's own origin, so this way, read as a local point, is where the finger
  // must go.
  const Vec2 way = holder->WorldToLocal(target) - holder->WorldToLocal(group->FirstCellPosition());
  const Vec2 point = Scene::WorldToScreen(holder->LocalToWorld(way));
  Move(point);
  return point;
}

void Driver::Drop(int slot, Block origin) {
  Up(Carry(slot, origin));
}

}  // namespace tavinore
