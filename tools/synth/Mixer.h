#pragma once

#include "Recipe.h"
#include "Signal.h"

namespace tavinore::synth {

/// Plays the recipe's notes in its room and finishes the result: free of rumble, trimmed or closed
/// into a loop, and at the recipe's loudness. Throws if that loudness would leave no headroom.
Signal Mix(const Recipe& recipe);

}  // namespace tavinore::synth
