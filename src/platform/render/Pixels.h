#pragma once

#include <filesystem>

#include "platform/assets/Sprite.h"
#include "platform/render/Painter.h"

// Work on whole bitmaps.
namespace tavinore::Pixels {

// How bright a colour looks, on the scale of its channels.
constexpr float Luminance(float red, float green, float blue) {
  return 0.299f * red + 0.587f * green + 0.114f * blue;
}

void ApplyMaterial(Bitmap& bitmap, Material material);
// For those who want straight alpha.
void DivideByAlpha(Bitmap& bitmap);
Bitmap Halved(const Bitmap& bitmap);
// One pixel larger on every side, repeating the edge.
Bitmap Extruded(const Bitmap& bitmap);
// Throws when the file cannot be written.
void SavePng(Bitmap bitmap, const std::filesystem::path& file);

}  // namespace tavinore::Pixels
