#pragma once

#include <string>
#include <vector>

#include "Instrument.h"

namespace tavinore::synth {

/// Reads a line such as "C5 E5:2 . C4+G4@0.5 | A4>A5:4", in which a step lasts `step` seconds.
/// Throws on a word it cannot read, and on a bar that is not as long as the first.
std::vector<Note> ParseNotes(const std::string& text, double step);

/// Throws unless the whole text is a number.
double ParseNumber(const std::string& text);

}  // namespace tavinore::synth
