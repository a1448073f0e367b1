#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string_view>

namespace tavinore {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::hypot(x, y); }
};

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
  return from + (to - from) * t;
}
constexpr float Radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180;
}
constexpr float Degrees(float radians) {
  return radians * 180 / std::numbers::pi_v<float>;
}

// Counters that only grow (score, gold, experience) stop at the limit of an int instead of wrapping.
constexpr int Saturate(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return value > Limits::max()   ? Limits::max()
         : value < Limits::min() ? Limits::min()
                                 : static_cast<int>(value);
}
constexpr int SaturatingAdd(int a, int b) {
  return Saturate(std::int64_t{a} + b);
}
constexpr int SaturatingMultiply(int a, int b) {
  return Saturate(std::int64_t{a} * b);
}

struct Rect {
  Vec2 min;
  Vec2 max;

  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  // Half open, so that neighbouring rectangles meet without a gap and without sharing a point.
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  constexpr bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
  // Empty when they share no point.
  Rect Intersection(const Rect& other) const;
};

// An affine map of the plane.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static Transform From(Vec2 position, float degrees, Vec2 scale);

  constexpr Vec2 Apply(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
  // First `inner`, then this.
  constexpr Transform operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            Apply(inner.origin)};
  }
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // The identity for a map that has collapsed to a line or a point.
  Transform Inverse() const;
  // The upright box around the mapped rectangle.
  Rect Bounds(const Rect& rect) const;
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // "#RRGGBB" or "#RRGGBBAA"; throws std::invalid_argument for anything else.
  static Color Parse(std::string_view html);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace tavinore
