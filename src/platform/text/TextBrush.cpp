/*
 * Turns a laid-out text into textured quads. The constructor settles one glyph size for the whole
 * text and whether it snaps to pixels. Paint then places each glyph for each coat and asks the
 * cache for its picture, and starts to draw only when all have been asked for. The brush keeps
 * references to the painter, state and layout, which must outlive it.
 */
#include "platform/text/TextBrush.h"

#include <algorithm>
#include <vector>

#include "platform/scene/Scene.h"

namespace tavinore {
namespace {

// Small letters would be spaced unevenly on whole pixels, so they come in versions shifted by a part of one.
constexpr float kSmallSize = 36;
constexpr float kShiftsOfSmallGlyphs = 3;
// Beyond this scale a moving text takes glyphs of twice the size.
constexpr float kMaxStretch = 1.4f;
constexpr float kTolerance = 1e-3f;

// The y axis must be as long as the x axis and point the other way: (2, 0) with (0, -2) passes,
// while turned, mirrored or unevenly scaled texts do not.
bool IsUpright(const Transform& toScreen) {
  return toScreen.xAxis.x > 0 && std::abs(toScreen.xAxis.y) + std::abs(toScreen.yAxis.x) < kTolerance &&
         std::abs(toScreen.xAxis.x + toScreen.yAxis.y) < kTolerance;
}

}  // namespace

TextBrush::TextBrush(Painter& painter, const DrawState& state, const TextLayout& layout, Material material,
                     bool moving)
    : _painter(painter), _state(state), _layout(layout), _material(material) {
  float scale = std::max(state.toScreen.xAxis.Length(), state.toScreen.yAxis.Length());
  if (moving) {
    // The tween's own scale only picks between two sizes. On a canvas scale of 2 the limit is 2.8,
    // so a text at 2.5 takes glyphs for 2 and one at 3 takes glyphs for 4.
    const float canvasScale = Scene::ScreenSize().y / Scene::CanvasSize().y;
    scale = scale > canvasScale * kMaxStretch ? canvasScale * 2 : canvasScale;
  }
  const float wanted = layout.fontSize * scale;
  _pixelSize = GlyphCache::NearestSize(wanted);
  // Snapped pictures are drawn one to one, without stretching to the wanted size, so the cache's
  // size must be close: for 40 pixels 41 will do, 43 will not.
  _snapped = !moving && IsUpright(state.toScreen) && std::abs(_pixelSize - wanted) < wanted * 0.05f;
}

void TextBrush::Paint(std::span<const Coat> coats) const {
  // Texts are drawn one at a time, on the thread that draws.
  static std::vector<Placed> placed;
  placed.clear();
  for (const Coat& coat : coats) {
    // Quarter pixels let outlines of nearly the same width share pictures: 1.5 units at font size
    // 32 and 40 pixels make 1.875, rounded to 2.
    const float outlinePixels = std::round(coat.outline * _pixelSize / _layout.fontSize * 4) / 4;
    for (const TextLayout::Glyph& glyph : _layout.glyphs) {
      Placed& one = placed.emplace_back(Place(glyph, coat, outlinePixels));
      one.picture = GlyphCache::Ask(*glyph.font, glyph.id, one.style);
    }
  }
  // Lives outside the try so that the handler knows where drawing stopped; the glyph that threw
  // counts among the rest.
  std::size_t painted = 0;
  try {
    for (; painted < placed.size(); ++painted) {
      const Placed& one = placed[painted];
      PaintGlyph(one,
                 one.picture ? *one.picture : GlyphCache::Get(*one.glyph->font, one.glyph->id, one.style));
    }
  } catch (...) {
    // What was asked for the rest would otherwise be kept, for a drawing that is not coming.
    for (const Placed& one : std::span(placed).subspan(painted)) {
      if (!one.picture) GlyphCache::Forget(*one.glyph->font, one.glyph->id, one.style);
    }
    throw;
  }
}

TextBrush::Placed TextBrush::Place(const TextLayout::Glyph& glyph, const Coat& coat,
                                   float outlinePixels) const {
  const float unitsPerPixel = _layout.fontSize / _pixelSize;
  Placed placed{&glyph, &coat, {_pixelSize, outlinePixels}};
  placed.toScreen =
      _state.toScreen *
      Transform{{unitsPerPixel, 0}, {0, unitsPerPixel}, _state.rect.min + glyph.pen + coat.offset};
  if (_snapped) {
    const float shifts = _pixelSize < kSmallSize ? kShiftsOfSmallGlyphs : 1;
    // With three shifts, an x of 10.4 becomes 31 steps, which is pixel 10 and a shift of a third;
    // 10.9 becomes 33 steps, which is pixel 11 and no shift.
    const float steps = std::round(placed.toScreen.origin.x * shifts);
    const float x = std::floor(steps / shifts);
    placed.style.shift = (steps - x * shifts) / shifts;
    placed.toScreen = {{1, 0}, {0, -1}, {x, std::round(placed.toScreen.origin.y)}};
  }
  return placed;
}

void TextBrush::PaintGlyph(const Placed& placed, const GlyphCache::Picture& picture) const {
  if (picture.sprite.size.x == 0) return;
  const TextLayout::Glyph& glyph = *placed.glyph;
  const Coat& coat = *placed.coat;
  const float unitsPerPixel = _layout.fontSize / _pixelSize;
  const auto corner = [&](Vec2 uv) {
    const Vec2 point = picture.corner + picture.sprite.size * Vec2{uv.x, -uv.y};
    // Measured from the line's baseline, not the glyph's pen, so that raised marks share the
    // line's gradient. The coat's offset stays out of it. At font size 100 a point 36 units up is
    // halfway between the colours; descenders take the bottom one.
    const float height = glyph.pen.y - glyph.baseline + point.y * unitsPerPixel;
    const float share = std::clamp(height / (_layout.fontSize * TextLayout::kCapHeight), 0.f, 1.f);
    const Color color = Lerp(coat.bottom, coat.top, share);
    return Vertex{placed.toScreen.Apply(point), uv, color.WithAlpha(color.a * _state.alpha)};
  };
  _painter.DrawQuad(&picture.sprite, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})},
                    _material, Blend::Normal);
}

}  // namespace tavinore
