#pragma once

#include <span>

#include "platform/render/Painter.h"
#include "platform/text/GlyphCache.h"
#include "platform/text/TextLayout.h"

namespace tavinore {

// Draws one laid-out text. At rest and upright, its glyphs are made for their very size and land on whole
// pixels. In motion they are those of the unscaled text, stretched, so that a tween makes no new ones and
// does not jitter.
class TextBrush {
 public:
  struct Coat {
    Color top;
    Color bottom;
    float outline = 0;  // In canvas units, as is the offset.
    Vec2 offset;
  };

  TextBrush(Painter& painter, const DrawState& state, const TextLayout& layout, Material material,
            bool moving);

  // Every glyph once for each coat, each coat over those before. The glyphs that are new are made side by
  // side.
  void Paint(std::span<const Coat> coats) const;

 private:
  struct Placed {
    const TextLayout::Glyph* glyph = nullptr;
    const Coat* coat = nullptr;
    Font::RasterStyle style;
    Transform toScreen;
    const GlyphCache::Picture* picture = nullptr;
  };

  Placed Place(const TextLayout::Glyph& glyph, const Coat& coat, float outlinePixels) const;
  void PaintGlyph(const Placed& placed, const GlyphCache::Picture& picture) const;

  Painter& _painter;
  const DrawState& _state;
  const TextLayout& _layout;
  Material _material;
  float _pixelSize = 0;
  bool _snapped = false;
};

}  // namespace tavinore
