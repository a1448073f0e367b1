#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/assets/Sprite.h"
#include "platform/text/Font.h"

// Glyphs as sprites, kept for the run.
namespace tavinore::GlyphCache {

// Its size and corner are in pixels. A glyph without ink has the size 0.
struct Picture {
  Sprite sprite;
  Vec2 corner;  // The top left one, from the pen; y points up.
};

// The nearest of the pixel sizes in which glyphs are made: near enough to stand in without resampling.
float NearestSize(float pixels);
// The picture if it has been made; if not, a worker thread may begin to make it, and Get finishes it.
const Picture* Ask(const Font& font, std::uint32_t glyph, const Font::RasterStyle& style);
const Picture& Get(const Font& font, std::uint32_t glyph, const Font::RasterStyle& style);
// For a glyph that was asked for and will not be got after all.
void Forget(const Font& font, std::uint32_t glyph, const Font::RasterStyle& style);
// The glyphs asked for and not yet got.
std::size_t Unclaimed();

}  // namespace tavinore::GlyphCache
