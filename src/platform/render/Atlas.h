#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/render/Painter.h"

namespace tavinore {

// Finds sprites and glyphs a place on shared pages when they are first drawn. It only keeps the books; the
// renderer turns its changes into textures. When the pages outgrow their budget it starts afresh, and
// whatever is still on screen comes back by being drawn.
class Atlas {
 public:
  static constexpr int kPageSize = 2048;

  struct Region {
    int page = 0;
    Vec2 uvOrigin;
    Vec2 uvSize;
    Vec2 pixelSize;
  };

  struct Upload {
    int page = 0;
    int x = 0;
    int y = 0;
    Bitmap bitmap;
  };

  // What has happened since the renderer last asked.
  struct Changes {
    bool cleared = false;
    std::vector<std::pair<int, int>> newPageSizes;
    std::vector<Upload> uploads;
  };

  // Regions found earlier hold no longer.
  void BeginFrame();
  // Without a sprite, plain white. A halved copy suits a sprite that is drawn much smaller than it was made.
  const Region& Find(const Sprite* sprite, Material material, bool halved);
  Changes TakeChanges() { return std::exchange(_changes, {}); }
  void Clear();

 private:
  // Filled from the top. It knows for each narrow column how far down it is taken.
  struct Page {
    int width = 0;
    int height = 0;
    std::vector<int> taken;

    std::optional<std::pair<int, int>> Reserve(const Bitmap& bitmap);
  };
  // By material, full-sized and halved.
  using Versions = std::array<std::optional<Region>, 6>;

  Region Place(const Bitmap& bitmap);
  void AddPage(int width, int height);

  std::unordered_map<const Sprite*, Versions> _regions;
  std::vector<Page> _pages;
  Changes _changes;
  std::int64_t _pixels = 0;
  // What the first frame after a fresh start needed; a budget below that would start afresh for ever.
  std::optional<std::int64_t> _neededPixels;
};

}  // namespace tavinore
