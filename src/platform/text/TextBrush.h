#pragma once

#include "platform/render/Painter.h"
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

  // Every glyph once, over the coats before.
  void Paint(const Coat& coat) const;

 private:
  void PaintGlyph(const TextLayout::Glyph& glyph, const Coat& coat, float outlinePixels) const;

  Painter& _painter;
  const DrawState& _state;
  const TextLayout& _layout;
  Material _material;
  float _pixelSize = 0;
  bool _snapped = false;
};

}  // namespace tavinore
