#pragma once

#include <array>
#include <optional>

#include "platform/assets/Sprite.h"
#include "platform/core/Math.h"

namespace tavinore {

enum class Material { Default, Gray, Glow };
enum class Blend { Normal, Add };

// Where and how a node is being drawn.
struct DrawState {
  Transform toScreen;  // From the node's own space to window pixels.
  Rect rect;           // The node's rectangle in its own space.
  float alpha = 1;     // Its own and its ancestors'.
};

struct Vertex {
  Vec2 position;  // Window pixels.
  Vec2 uv;        // 0 to 1 across the sprite, from its top left.
  Color color;    // Straight alpha.
};

// What nodes draw on.
class Painter {
 public:
  virtual ~Painter() = default;

  // The corners go round the quad; a triangle repeats its last. Without a sprite the quad is plain colour.
  virtual void DrawQuad(const Sprite* sprite, const std::array<Vertex, 4>& corners, Material material,
                        Blend blend) = 0;
  // In window pixels; it holds for the quads that follow.
  virtual void SetClip(const std::optional<Rect>& clip) = 0;
};

}  // namespace tavinore
