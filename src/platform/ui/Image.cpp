/*
 * Draws a sprite, or a plain rectangle, stretched with fixed borders, fitted, covering or tiled,
 * and shows a share of it as a fill. Draw works out the colour and the visible rectangle, puts
 * them in a Brush for that one call, and lets the mode decide which areas to paint. The brush cuts
 * each area to the visible part, so the modes may paint beyond the edges without caring about the
 * fill.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <array>

#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenState.h"

namespace tavinore {
namespace {

// A convex outline: a rectangle that has been cut at most twice.
struct Polygon {
  // A cut through a convex outline adds at most one point, so two cuts of a rectangle leave at
  // most 6.
  std::array<Vec2, 8> points;
  std::size_t count = 0;
};

// What lies clockwise of the ray from `center` along `direction`, up to half a turn.
Polygon ClockwiseOf(const Polygon& polygon, Vec2 center, Vec2 direction) {
  // Positive on the clockwise side: for a ray straight up it is p.x - center.x, so the right half
  // is kept.
  const auto side = [&](Vec2 p) { return (p.x - center.x) * direction.y - (p.y - center.y) * direction.x; };
  Polygon kept;
  for (std::size_t i = 0; i < polygon.count; ++i) {
    const Vec2 a = polygon.points[i];
    const Vec2 b = polygon.points[(i + 1) % polygon.count];
    if (side(a) >= 0) kept.points[kept.count++] = a;
    // Sides of 3 and -1 put the crossing at 3 / 4 of the way. A point exactly on the line has side
    // 0 and is kept once above, without a crossing.
    if (side(a) * side(b) < 0) kept.points[kept.count++] = Lerp(a, b, side(a) / (side(a) - side(b)));
  }
  return kept;
}

// Draws parts of a sprite onto parts of an image, leaving out what lies beyond its rectangle or its fill.
struct Brush {
  Painter& painter;
  const Transform& toScreen;
  const Sprite* sprite;
  Color color;
  Material material;
  Blend blend;
  Rect visible;
  float sweep = 1;  // The share of a turn that a clock fill shows.

  // `uv` runs from the area's lower left to its upper right.
  void Paint(const Rect& area, const Rect& uv = {{0, 1}, {1, 0}}) const {
    const Vec2 min{std::max(area.min.x, visible.min.x), std::max(area.min.y, visible.min.y)};
    const Vec2 max{std::min(area.max.x, visible.max.x), std::min(area.max.y, visible.max.y)};
    if (min.x >= max.x || min.y >= max.y) return;
    // Taken from the uncut area, so that clipping crops the picture and does not squeeze it: 40 of
    // 100 units show u from 0 to 0.4. The return above also rules out an area without size, which
    // would divide by zero.
    const Vec2 uvPerUnit{uv.Size().x / area.Size().x, uv.Size().y / area.Size().y};
    const auto vertex = [&](Vec2 p) {
      return Vertex{toScreen.Apply(p), uv.min + (p - area.min) * uvPerUnit, color};
    };
    const auto quad = [&](Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
      painter.DrawQuad(sprite, {vertex(a), vertex(b), vertex(c), vertex(d)}, material, blend);
    };
    if (sweep >= 1) return quad({min.x, max.y}, max, {max.x, min.y}, min);

    const auto fan = [&](const Polygon& polygon) {
      const auto& p = polygon.points;
      // One quad covers two triangles of the fan. With 5 points the second quad is p0, p3, p4, p4,
      // whose repeated corner leaves a single triangle.
      for (std::size_t i = 2; i < polygon.count; i += 2) {
        quad(p[0], p[i - 1], p[i], p[std::min(i + 1, polygon.count - 1)]);
      }
    };
    const Polygon whole{{{{min.x, max.y}, max, {max.x, min.y}, min}}, 4};
    // The centre of the whole image and not of this area, so that the slices and tiles share one
    // clock hand.
    const Vec2 center = visible.Center();
    // Up at 0 and clockwise from there: a sweep of 0.25 points right, to (1, 0).
    const Vec2 hand{std::sin(Radians(sweep * 360)), std::cos(Radians(sweep * 360))};
    // One cut keeps half a turn at most, so a larger sweep paints the right half first and then
    // the rest from the left half. The second cut takes the side behind the hand by using its
    // opposite ray.
    if (sweep >= 0.5f) fan(ClockwiseOf(whole, center, {0, 1}));
    if (sweep == 0.5f) return;
    fan(ClockwiseOf(ClockwiseOf(whole, center, {0, sweep > 0.5f ? -1.0f : 1.0f}), center, hand * -1));
  }
};

void PaintSliced(const Brush& brush, const Sprite& sprite, const Rect& rect) {
  const Sprite::Borders& edge = sprite.slice;
  const Vec2 borders{edge.left + edge.right, edge.top + edge.bottom};
  if (borders == Vec2{}) return brush.Paint(rect);
  // Borders that do not fit shrink on both axes alike, which keeps round corners round.
  const float scale = 1 / std::max({1.0f, borders.x / rect.Size().x, borders.y / rect.Size().y});
  // Borders of 30 on both sides of a width of 40 give a scale of 2/3: both shrink to 20, and the
  // middle column closes up.
  const std::array x{rect.min.x, rect.min.x + edge.left * scale, rect.max.x - edge.right * scale, rect.max.x};
  const std::array y{rect.min.y, rect.min.y + edge.bottom * scale, rect.max.y - edge.top * scale, rect.max.y};
  // Texture borders keep their full share of the sprite even when the drawn ones shrink. As v runs
  // downwards, the bottom row starts at 1.
  const std::array u{0.0f, edge.left / sprite.size.x, 1 - edge.right / sprite.size.x, 1.0f};
  const std::array v{1.0f, 1 - edge.bottom / sprite.size.y, edge.top / sprite.size.y, 0.0f};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      brush.Paint({{x[column], y[row]}, {x[column + 1], y[row + 1]}},
                  {{u[column], v[row]}, {u[column + 1], v[row + 1]}});
    }
  }
}

void PaintTiled(const Brush& brush, Vec2 tile, const Rect& rect) {
  // Tiles start at the upper left and go down. Each corner comes from its index, so rounding does
  // not add up along a row.
  const auto corner = [&](int column, int row) {
    return Vec2{rect.min.x, rect.max.y} + tile * Vec2{static_cast<float>(column), static_cast<float>(-row)};
  };
  // Ends only for a tile with a size above 0, which Draw ensures by painting other sprites as
  // plain. The brush crops the tiles at the right and lower edges.
  for (int row = 0; corner(0, row).y > rect.min.y; ++row) {
    for (int column = 0; corner(column, 0).x < rect.max.x; ++column) {
      brush.Paint({corner(column, row + 1), corner(column + 1, row)});
    }
  }
}

Rect InProportion(Vec2 native, const Rect& rect, bool covering) {
  // A 100 by 50 sprite in a 200 by 200 rectangle has ratios 2 and 4: it fits as 200 by 100 and
  // covers as 400 by 200.
  const Vec2 ratio{rect.Size().x / native.x, rect.Size().y / native.y};
  const Vec2 half = native * (covering ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y)) / 2;
  return {rect.Center() - half, rect.Center() + half};
}

Rect Filled(Rect rect, Image::FillFrom side, float amount) {
  // The side named is where the fill begins, so the opposite edge moves: 0.25 from the left of 200
  // units takes 150 off the right. A clock fill keeps the rectangle, as the sweep does the
  // cutting.
  const Vec2 empty = rect.Size() * (1 - amount);
  switch (side) {
    case Image::FillFrom::Left: rect.max.x -= empty.x; break;
    case Image::FillFrom::Right: rect.min.x += empty.x; break;
    case Image::FillFrom::Top: rect.min.y += empty.y; break;
    case Image::FillFrom::Bottom: rect.max.y -= empty.y; break;
    case Image::FillFrom::Clock: break;
  }
  return rect;
}

}  // namespace

bool Image::TrySetSprite(std::string_view path) {
  try {
    // Assigned once the load has succeeded, so an AssetError leaves the former sprite in place.
    _sprite = &Assets::LoadSprite(path);
    return true;
  } catch (const AssetError&) {
    Log::Fault(Path(), std::current_exception());
    return false;
  }
}

void Image::SetSprite(std::string_view path) {
  TrySetSprite(path);
}

void Image::SetNativeSize() {
  if (_sprite) SetSize(_sprite->size);
}

void Image::SetNativeSprite(std::string_view path) {
  if (TrySetSprite(path)) SetNativeSize();
}

void Image::SetFillAmount(float amount) {
  _fill = amount > 0 ? std::min(amount, 1.0f) : 0;  // Also for the NaN of a bar at 0 out of 0.
}

Tween Image::Fill(float amount, Seconds duration) {
  return Tweens::Start(*this, {TweenProperty::Fill,
                               [this] { return _fill; },
                               [this](TweenNumbers value) { SetFillAmount(value.AsFloat()); },
                               {{amount, duration}}});
}

void Image::Draw(Painter& painter, const DrawState& state) {
  // Capped before the inherited alpha is applied: an alpha of 3 under a parent's 0.5 draws at 0.5,
  // not 1.
  const Color color = GetColor().WithAlpha(std::min(GetColor().a, 1.0f) * state.alpha);
  // The painting functions divide by the size of the rectangle, so an empty one must stop here.
  if (color.a <= 0 || _fill <= 0 || state.rect.Size().x <= 0 || state.rect.Size().y <= 0) return;
  const bool plain = !_sprite || _sprite->size.x <= 0 || _sprite->size.y <= 0;
  const Rect rect =
      !plain && _mode == Mode::Fit ? InProportion(_sprite->size, state.rect, false) : state.rect;
  // Fit measures the fill on the fitted rectangle. Cover keeps the image's own rectangle as the
  // visible part, which crops what sticks out.
  const Brush brush{painter,
                    state.toScreen,
                    _sprite,
                    color,
                    GetMaterial(),
                    _blend,
                    Filled(rect, _fillFrom, _fill),
                    _fillFrom == FillFrom::Clock ? _fill : 1};
  if (plain) return brush.Paint(rect);
  switch (_mode) {
    case Mode::Stretch: return PaintSliced(brush, *_sprite, rect);
    case Mode::Fit: return brush.Paint(rect);
    case Mode::Cover: return brush.Paint(InProportion(_sprite->size, rect, true));
    case Mode::Tile: return PaintTiled(brush, _sprite->size, rect);
  }
}

std::unique_ptr<Node> Image::CloneSelf() const {
  return std::make_unique<Image>(*this);
}

}  // namespace tavinore
