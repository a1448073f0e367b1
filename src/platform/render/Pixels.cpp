/*
 * Edits and resamples bitmaps of four bytes a pixel, red, green, blue and alpha, in plain integer
 * arithmetic. Colours are taken as already multiplied by alpha until DivideByAlpha undoes that.
 * ApplyMaterial and DivideByAlpha change the bitmap in place through ForEachPixel, while Halved
 * and Extruded build a new one and read the old through At, which stretches its edges outward.
 */
#include "platform/render/Pixels.h"

#include <algorithm>
#include <span>

namespace tavinore::Pixels {
namespace {

constexpr int kGlowPercent = 145;

using Pixel = std::span<std::uint8_t, 4>;

// The change gets a view of the bitmap's own bytes, so what it writes stays.
template <class Change>
void ForEachPixel(Bitmap& bitmap, Change change) {
  for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) change(Pixel(&bitmap.pixels[i], 4));
}

Bitmap Blank(int width, int height) {
  return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
}

// Outside the bitmap, the nearest pixel of its edge.
const std::uint8_t* At(const Bitmap& bitmap, int x, int y) {
  // Needs at least one pixel, because clamp may not be given an upper bound below its lower one.
  const std::size_t row = std::clamp(y, 0, bitmap.height - 1);
  return &bitmap.pixels[(row * bitmap.width + std::clamp(x, 0, bitmap.width - 1)) * 4];
}

}  // namespace

void ApplyMaterial(Bitmap& bitmap, Material material) {
  if (material == Material::Gray) {
    ForEachPixel(bitmap, [](Pixel pixel) {
      // The weights add up to 1, so the gray of a premultiplied colour stays within its alpha:
      // 200, 100, 50 gives 124.
      std::ranges::fill(pixel.first<3>(), static_cast<std::uint8_t>(Luminance(pixel[0], pixel[1], pixel[2])));
    });
  } else if (material == Material::Glow) {
    ForEachPixel(bitmap, [](Pixel pixel) {
      // A premultiplied channel may not exceed its alpha: 100 at alpha 128 would become 145 and
      // stops at 128.
      for (auto& channel : pixel.first<3>()) channel = std::min<int>(channel * kGlowPercent / 100, pixel[3]);
    });
  }
}

void DivideByAlpha(Bitmap& bitmap) {
  ForEachPixel(bitmap, [](Pixel pixel) {
    // Nothing can be recovered from a fully transparent pixel, and dividing by its alpha would
    // fail.
    if (pixel[3] == 0) return;
    for (auto& channel : pixel.first<3>()) channel = std::min(channel * 255 / pixel[3], 255);
  });
}

Bitmap Halved(const Bitmap& bitmap) {
  // Rounded up to match the loops: a width of 5 gives blocks at 0, 2 and 4, the last repeating the
  // edge column.
  Bitmap half = Blank((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
  auto out = half.pixels.begin();
  for (int y = 0; y < bitmap.height; y += 2) {
    for (int x = 0; x < bitmap.width; x += 2) {
      const std::array block{At(bitmap, x, y), At(bitmap, x + 1, y), At(bitmap, x, y + 1),
                             At(bitmap, x + 1, y + 1)};
      // Adding 2 rounds to the nearest: 10, 11, 11, 11 gives 45 / 4 = 11, not 10.
      for (int c = 0; c < 4; ++c) *out++ = (block[0][c] + block[1][c] + block[2][c] + block[3][c] + 2) / 4;
    }
  }
  return half;
}

Bitmap Extruded(const Bitmap& bitmap) {
  Bitmap grown = Blank(bitmap.width + 2, bitmap.height + 2);
  auto out = grown.pixels.begin();
  for (int y = -1; y <= bitmap.height; ++y) {
    // Rows -1 and height repeat the first and last row; each is written as left edge, whole row,
    // right edge.
    out = std::copy_n(At(bitmap, 0, y), 4, out);
    out = std::copy_n(At(bitmap, 0, y), bitmap.width * 4, out);
    out = std::copy_n(At(bitmap, bitmap.width, y), 4, out);
  }
  return grown;
}

}  // namespace tavinore::Pixels
