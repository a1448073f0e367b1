#pragma once

#include "Signal.h"

namespace tavinore::synth {

/// Adds `amount` of a soft room whose echo dies in `seconds`, and lengthens the signal by as much.
void AddReverb(Signal& signal, double amount, double seconds);

}  // namespace tavinore::synth
