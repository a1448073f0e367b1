#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/Atlas.h"

namespace tavinore {

// Gathers a frame's quads into as few lists of triangles as it can. Clipping is done here and additive light
// is a matter of vertex colour, so only a change of atlas page needs another batch; and a quad may join an
// earlier batch when nothing drawn since lies under it.
class BatchPainter : public Painter {
 public:
  struct Batch {
    int page = 0;
    Blend blend = Blend::Normal;  // Always normal with premultiplied alpha.
    std::vector<Vec2> positions;
    std::vector<Vec2> uvs;
    std::vector<std::array<std::uint8_t, 4>> colors;
    std::vector<int> indices;
  };

  // Without premultiplied alpha, additive quads need batches of their own.
  void BeginFrame(Vec2 screenSize, bool premultiplied);
  void DrawQuad(const Sprite* sprite, const std::array<Vertex, 4>& corners, Material material,
                Blend blend) override;
  void SetClip(const std::optional<Rect>& clip) override { _clip = clip; }

  std::span<const Batch> Batches() const { return {_batches.data(), _batchCount}; }
  Atlas& GetAtlas() { return _atlas; }

 private:
  static constexpr int kGridSize = 64;

  const Atlas::Region& RegionFor(const Sprite* sprite, const std::array<Vertex, 4>& corners,
                                 Material material);
  Batch& BatchFor(int page, Blend blend, const Rect& bounds);
  std::array<std::uint8_t, 4> VertexColor(Color color, Material material, Blend blend) const;

  Atlas _atlas;
  // Those past the count are spare, and keep their memory from frame to frame.
  std::vector<Batch> _batches;
  std::size_t _batchCount = 0;
  // For each cell of a coarse grid over the screen, the last batch that draws there.
  std::array<std::array<std::uint16_t, kGridSize>, kGridSize> _lastBatch{};
  Vec2 _screenSize;
  bool _premultiplied = true;
  std::optional<Rect> _clip;
};

}  // namespace tavinore
