/*
 * Steers a running game through its Driver, by frames, player actions and finger moves. Each
 * routine works on the game as it finds it and leaves it running, so several can follow one
 * another.
 */
#include "bench/Routines.h"

#include <stdexcept>

#include "framework/ui/UIManager.h"
#include "platform/host/SystemScreen.h"
#include "play/board/BoardParts.h"
#include "playtest/ScreenCatalog.h"

namespace tavinore::Routines {
namespace {

constexpr int kSecond = Driver::kFramesPerSecond;

}  // namespace

void VisitEveryScreen(Driver& game) {
  for (const auto& [name, entry] : MakeScreenCatalog()) {
    game.Show(name);
    game.Frames(kSecond);
    for (SystemScreen* screen : SystemScreen::Presented()) screen->Dismiss();
    for (const std::string& screen : game.Screens()) {
      if (screen != "UIEffect" && screen != "UIBg") UIManager::Instance().HideUI(screen);
    }
    game.Frames(1);
  }
}

void PlayThroughFreezes(Driver& game, SteadyPlayer& player, int freezes) {
  constexpr int kMostActions = 1000;
  // Counted from the present level, so that a second call in the same game plays on for as many
  // freezes again.
  const int lastLevel = game.Game().data.freezeLevel + freezes;
  for (int action = 0; game.Game().data.freezeLevel < lastLevel; ++action) {
    if (action == kMostActions) throw std::runtime_error("no freeze has ended");
    player.Act();
  }
  game.Frames(3 * kSecond);
}

int FramesBehindFinger(Driver& game) {
  constexpr Vec2 kWay{90, -70};
  const int slot = game.Game().groups.at(0).slot;
  const Vec2 finger = game.Carry(slot, {3, 3});
  game.Frames(kSecond);
  const DraggableGroup& group = *BoardScreen::Shown()->Parts().slots.GroupIn(slot);
  const auto place = [&group] { return Scene::WorldToScreen(group.FirstCellPosition()); };
  // Measured from where the lifted group has come to rest, not from the finger, as the two need
  // not coincide.
  const Vec2 goal = place() + kWay;
  game.Move(finger + kWay);
  int frames = 0;
  // The distance is checked before a frame is run, so a group that follows at once gives 0. One
  // that never arrives gives kSecond.
  for (; frames < kSecond && (place() - goal).Length() > 1; ++frames) game.Frames(1);
  game.Up(finger);
  return frames;
}

}  // namespace tavinore::Routines
