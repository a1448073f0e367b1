#pragma once

#include <filesystem>

#include "Signal.h"

namespace tavinore::synth {

/// Writes a wav, ogg or mp3 file, by the path's extension. The same signal gives the same bytes.
void WriteSoundFile(const Signal& signal, const std::filesystem::path& path);

}  // namespace tavinore::synth
