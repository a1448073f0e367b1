/*
 * Turns each quad into a fan of triangles in a batch for its atlas page, so that the picture comes
 * out as if drawn in order. DrawQuad first discards what cannot be seen, which is then neither
 * decoded nor given room, cuts the rest to the clip, and asks the atlas for a region and BatchFor
 * for a list. BeginFrame has to come first in a frame: it sets the screen size that BatchFor
 * divides by and empties the lists.
 */
#include "platform/render/BatchPainter.h"

#include <algorithm>

#include "platform/render/Pixels.h"

namespace tavinore {
namespace {

// With more texels than this to a pixel, filtering skips some and fine lines sparkle.
constexpr float kMaxTexelsPerPixel = 2.4f;
// Larger sprites are that small only for a moment, as they pop in.
constexpr float kLargestHalvedSprite = 320;

// A convex quad, less what has been cut off; each cut can add a corner.
struct Polygon {
  std::array<Vertex, 12> corners;
  std::size_t count = 0;
};

Rect BoundsOf(const std::array<Vertex, 4>& corners) {
  const auto& [a, b, c, d] = corners;
  const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x, d.position.x});
  const auto [top, bottom] = std::minmax({a.position.y, b.position.y, c.position.y, d.position.y});
  return {{left, top}, {right, bottom}};
}

// Keeps the part where `depth` is not negative.
template <class Depth>
void Cut(Polygon& polygon, Depth depth) {
  Polygon kept;
  // A step can add two corners and starts only with room for both. The walk keeps the corners in
  // order around the outline, which the fan in DrawQuad needs.
  for (std::size_t i = 0; i < polygon.count && kept.count + 2 <= kept.corners.size(); ++i) {
    const Vertex& from = polygon.corners[i];
    const Vertex& to = polygon.corners[(i + 1) % polygon.count];
    const float fromDepth = depth(from.position);
    const float toDepth = depth(to.position);
    if (fromDepth >= 0) kept.corners[kept.count++] = from;
    if ((fromDepth >= 0) == (toDepth >= 0)) continue;
    // The signs differ here, so the divisor is not 0. Depths of 3 and -1 give t = 3 / 4, three
    // quarters of the way to the corner outside.
    const float t = fromDepth / (fromDepth - toDepth);
    kept.corners[kept.count++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                                  Lerp(from.color, to.color, t)};
  }
  polygon = kept;
}

Polygon Clipped(const std::array<Vertex, 4>& corners, const Rect& clip) {
  Polygon polygon{{corners[0], corners[1], corners[2], corners[3]}, corners.size()};
  Cut(polygon, [&clip](Vec2 p) { return p.x - clip.min.x; });
  Cut(polygon, [&clip](Vec2 p) { return clip.max.x - p.x; });
  Cut(polygon, [&clip](Vec2 p) { return p.y - clip.min.y; });
  Cut(polygon, [&clip](Vec2 p) { return clip.max.y - p.y; });
  return polygon;
}

bool IsMuchReduced(const Vertex& from, const Vertex& to, Vec2 pixelSize) {
  const auto squared = [](Vec2 v) { return v.x * v.x + v.y * v.y; };
  // Compares squares to spare the roots. An edge of 100 texels drawn 40 pixels long is much
  // reduced, as 40 * 2.4 = 96; at 42 pixels, which allow 100.8, it is not.
  return squared((to.uv - from.uv) * pixelSize) > squared((to.position - from.position) * kMaxTexelsPerPixel);
}

std::uint8_t ToByte(float share) {
  // The factor stays just under 256, so that 1 gives 255 and does not overflow the byte; 0.5 gives
  // 127.
  return static_cast<std::uint8_t>(std::clamp(share, 0.f, 1.f) * 255.99f);
}

}  // namespace

void BatchPainter::BeginFrame(Vec2 screenSize, bool premultiplied) {
  _atlas.BeginFrame();
  for (Batch& batch : _batches) {
    batch.positions.clear();
    batch.uvs.clear();
    batch.colors.clear();
    batch.indices.clear();
  }
  _batchCount = 0;
  // The 0 stands for an untouched cell as well as for batch 0: either way the search in BatchFor
  // may start at the front.
  _lastBatch = {};
  _screenSize = screenSize;
  _premultiplied = premultiplied;
  _clip.reset();
}

void BatchPainter::DrawQuad(const Sprite* sprite, const std::array<Vertex, 4>& corners, Material material,
                            Blend blend) {
  if (std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color.a <= 0; })) return;
  const Rect bounds = BoundsOf(corners);
  const Rect visible = bounds.Intersection(_clip.value_or(bounds)).Intersection({{}, _screenSize});
  if (visible.IsEmpty()) return;

  std::span<const Vertex> outline = corners;
  std::optional<Polygon> clipped;
  if (_clip && visible.Size() != bounds.Size()) {
    clipped = Clipped(corners, *_clip);
    outline = {clipped->corners.data(), clipped->count};
    // A slanted quad can miss the clip although its bounds overlap it.
    if (outline.size() < 3) return;
  }

  const Atlas::Region& region = RegionFor(sprite, corners, material);
  Batch& batch = BatchFor(region.page, _premultiplied ? Blend::Normal : blend, visible);
  const int first = static_cast<int>(batch.positions.size());
  for (const Vertex& corner : outline) {
    const Vec2 uv{std::clamp(corner.uv.x, 0.f, 1.f), std::clamp(corner.uv.y, 0.f, 1.f)};
    // The software renderer truncates each quad's place and size, which would open seams between neighbours.
    const Vec2 at = corner.position;
    batch.positions.push_back(_premultiplied ? at : Vec2{std::round(at.x), std::round(at.y)});
    batch.uvs.push_back(region.uvOrigin + uv * region.uvSize);
    batch.colors.push_back(VertexColor(corner.color, material, blend));
  }
  // Five corners give 0 1 2, 0 2 3 and 0 3 4; such a fan fills the outline because it is convex.
  for (int i = 2; i < std::ssize(outline); ++i) {
    for (const int corner : {0, i - 1, i}) batch.indices.push_back(first + corner);
  }
}

// Chosen by the size that the sprite is known to have, so that one that is drawn small is decoded only for
// its halved copy, and takes no room with a full one that nothing draws.
const Atlas::Region& BatchPainter::RegionFor(const Sprite* sprite, const std::array<Vertex, 4>& corners,
                                             Material material) {
  const bool isGlyphOrPlain = !sprite || sprite->path.empty();
  const Vec2 size = isGlyphOrPlain ? Vec2{} : sprite->pixelSize;
  // Both directions must be reduced, so a sprite squeezed along one side only stays full.
  const bool halve = !isGlyphOrPlain && std::max(size.x, size.y) <= kLargestHalvedSprite &&
                     IsMuchReduced(corners[0], corners[1], size) &&
                     IsMuchReduced(corners[1], corners[2], size);
  return _atlas.Find(sprite, material, halve);
}

BatchPainter::Batch& BatchPainter::BatchFor(int page, Blend blend, const Rect& bounds) {
  const auto cell = [](float at, float length) {
    // On a screen 1280 wide, 640 falls in cell 32, and 1280 itself would give 64, so it is held to
    // 63.
    return std::min(static_cast<int>(at / length * kGridSize), kGridSize - 1);
  };
  const int left = cell(bounds.min.x, _screenSize.x);
  const int columns = cell(bounds.max.x, _screenSize.x) - left + 1;
  const int top = cell(bounds.min.y, _screenSize.y);
  const auto rows = std::span(_lastBatch).subspan(top, cell(bounds.max.y, _screenSize.y) - top + 1);

  // The quad must not go behind anything it covers, so the search starts at the latest batch in
  // its cells. Over batches 0 and 2 it may join 2 or a later one, but not 0 or 1, even if their
  // page matches.
  std::size_t index = 0;
  for (const auto& row : rows) {
    index = std::max<std::size_t>(index, std::ranges::max(std::span(row).subspan(left, columns)));
  }
  while (index < _batchCount && (_batches[index].page != page || _batches[index].blend != blend)) ++index;
  if (index == _batchCount) {
    if (++_batchCount > _batches.size()) _batches.emplace_back();
    _batches[index].page = page;
    _batches[index].blend = blend;
  }
  for (auto& row : rows) std::fill_n(row.begin() + left, columns, static_cast<std::uint16_t>(index));
  return _batches[index];
}

std::array<std::uint8_t, 4> BatchPainter::VertexColor(Color color, Material material, Blend blend) const {
  if (material == Material::Gray) color.r = color.g = color.b = Pixels::Luminance(color.r, color.g, color.b);
  const float weight = _premultiplied ? std::clamp(color.a, 0.f, 1.f) : 1;
  // Premultiplied light that covers nothing is simply added.
  const float cover = _premultiplied && blend == Blend::Add ? 0 : color.a;
  // With premultiplied alpha, red 1 at alpha 0.5 becomes 127 with an alpha of 127, or of 0 when
  // additive.
  return {ToByte(color.r * weight), ToByte(color.g * weight), ToByte(color.b * weight), ToByte(cover)};
}

}  // namespace tavinore
