/*
 * Builds, inverts and bounds affine maps, intersects rectangles and reads colours from text. A map
 * is stored as the images of the two unit axes plus an origin, so its operations come down to
 * arithmetic on three vectors.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace tavinore {

// Without an overlap a minimum passes its maximum, which IsEmpty recognises: 0 to 1 with 2 to 3
// gives 2 to 1.
Rect Rect::Intersection(const Rect& other) const {
  return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
          {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float sine = std::sin(Radians(degrees));
  const float cosine = std::cos(Radians(degrees));
  return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Transform Transform::Inverse() const {
  const float determinant = Determinant();
  // Refuses subnormal, infinite and NaN determinants as well as zero, since dividing by them would
  // give useless axes.
  if (!std::isnormal(determinant)) return {};
  Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // The inverse's origin is still zero here, so Apply uses the axes alone. The result makes the
  // inverse send the old origin back to zero.
  inverse.origin = inverse.Apply(origin * -1);
  return inverse;
}

Rect Transform::Bounds(const Rect& rect) const {
  const Vec2 center = Apply(rect.Center());
  const Vec2 half = rect.Size() / 2;
  // Absolute values add up the farthest reach whatever the signs: a 2 by 2 square turned by 45
  // degrees reaches 0.707 + 0.707 = 1.414 from its centre.
  const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                   std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
  return {center - reach, center + reach};
}

Color Color::Parse(std::string_view html) {
  std::uint32_t bits = 0;
  const char* end = html.data() + html.size();
  // from_chars stops at the first character that is no hex digit, so the whole text is valid only
  // if it got to the end.
  if ((html.size() != 7 && html.size() != 9) || html[0] != '#' ||
      std::from_chars(html.data() + 1, end, bits, 16).ptr != end) {
    throw std::invalid_argument("not a colour: " + std::string(html));
  }
  // Without an alpha the colour is opaque: FF8000 becomes FF8000FF.
  if (html.size() == 7) bits = bits << 8 | 0xFF;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace tavinore
