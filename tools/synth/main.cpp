// Renders a sound recipe (docs/sound.md) to a wav, ogg or mp3 file.

#include <cstdio>
#include <exception>

#include "Mixer.h"
#include "Recipe.h"
#include "SoundFile.h"

int main(int argc, char** argv) {
  using namespace tavinore::synth;
  if (argc != 3) {
    std::fputs("usage: synth RECIPE OUTPUT\n", stderr);
    return 2;
  }
  try {
    WriteSoundFile(Mix(Recipe::Load(argv[1])), argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
    return 1;
  }
  return 0;
}
