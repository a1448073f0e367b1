#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace tavinore {

// Rows from the top; four bytes a pixel: red, green and blue already multiplied by alpha, then alpha.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// A picture. Its pixels are made only when the renderer first draws it and packs it into an atlas page, so a
// sprite must stay at its address for the rest of the run. The renderer says when it makes only a halved copy
// of them, since the whole may well be drawn next, as a view that pops in grows.
struct Sprite {
  struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
  };

  std::string path;
  Vec2 size;       // The native size, in canvas units.
  Borders slice;   // What keeps its size when the sprite is stretched, in canvas units.
  Vec2 pixelSize;  // Of its picture, known before it is decoded.
  std::function<Bitmap(bool halved)> decode;
};

}  // namespace tavinore
