#pragma once

#include "bench/SteadyPlayer.h"

// Pieces of play that the benchmark times and the tests count.
namespace tavinore::Routines {

// Opens the screens of the catalogue in turn, and leaves only the backdrop.
void VisitEveryScreen(Driver& game);
// On the game screen that is shown, with all the clears, combos and cards on the way.
void PlayThroughFreezes(Driver& game, SteadyPlayer& player, int freezes);
// Moves a lifted group, and counts the frames that it needs to catch up with the finger.
int FramesBehindFinger(Driver& game);

}  // namespace tavinore::Routines
