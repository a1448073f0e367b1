#include "platform/render/Atlas.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/Pixels.h"

namespace tavinore {
namespace {

constexpr int kColumnWidth = 4;
constexpr std::int64_t kPagePixels = std::int64_t{Atlas::kPageSize} * Atlas::kPageSize;
constexpr std::int64_t kBudgetPixels = 4 * kPagePixels - 1;
// A backdrop would crowd out the small sprites, which gain most from sharing a page.
constexpr std::int64_t kMostSharedPixels = kPagePixels / 8;

int ColumnsFor(int width) {
  return (width + kColumnWidth - 1) / kColumnWidth;
}

Bitmap Decode(const Sprite* sprite) {
  if (!sprite) return {1, 1, {255, 255, 255, 255}};
  Bitmap bitmap;
  Log::Guarded(sprite->path, [&] { bitmap = sprite->decode(); });
  return bitmap.pixels.empty() ? Bitmap{1, 1, {0, 0, 0, 0}} : bitmap;
}

}  // namespace

void Atlas::BeginFrame() {
  if (!_neededPixels && _pixels > 0) _neededPixels = _pixels;
  if (_pixels > std::max(kBudgetPixels, _neededPixels.value_or(0) + kPagePixels)) Clear();
}

void Atlas::Clear() {
  *this = {};
  _changes.cleared = true;
}

const Atlas::Region& Atlas::Find(const Sprite* sprite, Material material, bool halved) {
  std::optional<Region>& region =
      _regions[sprite].at(static_cast<std::size_t>(material) * 2 + (halved ? 1 : 0));
  if (!region) {
    Bitmap bitmap = Decode(sprite);
    if (halved) bitmap = Pixels::Halved(bitmap);
    Pixels::ApplyMaterial(bitmap, material);
    region = Place(bitmap);
  }
  return *region;
}

Atlas::Region Atlas::Place(const Bitmap& bitmap) {
  // Filtering reads one pixel past the edge, and must find the sprite's own colour there.
  Bitmap padded = Pixels::Extruded(bitmap);
  const bool shares = std::int64_t{padded.width} * padded.height <= kMostSharedPixels &&
                      std::max(padded.width, padded.height) <= kPageSize;

  // The newest page first: it holds the rest of what is on screen now.
  std::optional<std::pair<int, int>> spot;
  std::size_t index = _pages.size();
  while (shares && !spot && index > 0) spot = _pages[--index].Reserve(padded);
  if (!spot) {
    index = _pages.size();
    AddPage(shares ? kPageSize : padded.width, shares ? kPageSize : padded.height);
    spot = _pages.back().Reserve(padded);
  }

  const auto [x, y] = spot.value();
  const int page = static_cast<int>(index);
  _changes.uploads.push_back({page, x, y, std::move(padded)});
  const Vec2 texel{1 / static_cast<float>(_pages[index].width), 1 / static_cast<float>(_pages[index].height)};
  const Vec2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
  return {page, Vec2{static_cast<float>(x + 1), static_cast<float>(y + 1)} * texel, size * texel, size};
}

void Atlas::AddPage(int width, int height) {
  _pages.push_back({width, height, std::vector<int>(ColumnsFor(width))});
  _changes.newPageSizes.emplace_back(width, height);
  _pixels += std::int64_t{width} * height;
}

std::optional<std::pair<int, int>> Atlas::Page::Reserve(const Bitmap& bitmap) {
  const int columns = ColumnsFor(bitmap.width);
  std::optional<int> best;
  int bestTop = height - bitmap.height + 1;
  for (int first = 0; first * kColumnWidth + bitmap.width <= width;) {
    const auto deepest = std::max_element(taken.begin() + first, taken.begin() + first + columns);
    if (*deepest < bestTop) {
      best = first;
      bestTop = *deepest;
    }
    // No place that includes that column can be better.
    first = static_cast<int>(deepest - taken.begin()) + 1;
  }
  if (!best) return std::nullopt;
  std::fill_n(taken.begin() + *best, columns, bestTop + bitmap.height);
  return std::pair(*best * kColumnWidth, bestTop);
}

}  // namespace tavinore
