#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/render/CellGrid.h"
#include "platform/render/Painter.h"

namespace tavinore {

// Finds sprites and glyphs a place on a page when they are first drawn. It only keeps the books; the renderer
// turns its changes into textures.
//
// All that is small shares one page, so that it can be drawn in any order without another draw call, and a
// large sprite has a page of its own. Room is made by dropping what has not been drawn for longest, which
// comes back by being drawn again. What is on screen is never dropped: if need be, there are more pages.
class Atlas {
 public:
  struct Region {
    int page = 0;
    Vec2 uvOrigin;
    Vec2 uvSize;
    Vec2 pixelSize;
  };

  // Takes the place of the page that had the number. With the size 0, nothing does.
  struct NewPage {
    int page = 0;
    int width = 0;
    int height = 0;
  };

  struct Upload {
    int page = 0;
    int x = 0;
    int y = 0;
    Bitmap bitmap;
  };

  // What has happened since the renderer last asked.
  struct Changes {
    std::vector<NewPage> pages;
    std::vector<Upload> uploads;
  };

  // Regions found earlier hold no longer.
  void BeginFrame() { ++_frame; }
  // Without a sprite, plain white. A halved copy suits a sprite that is drawn much smaller than it was made.
  const Region& Find(const Sprite* sprite, Material material, bool halved);
  Changes TakeChanges();
  void Clear();

 private:
  struct Key {
    const Sprite* sprite = nullptr;
    Material material = Material::Default;
    bool halved = false;

    bool operator==(const Key&) const = default;
  };
  struct HashOfKey {
    std::size_t operator()(const Key& key) const noexcept { return std::hash<const Sprite*>()(key.sprite); }
  };
  struct Entry {
    Region region;
    CellGrid::Area area;
    std::int64_t lastDrawn = 0;
  };
  struct Page {
    std::int64_t pixels = 0;         // None when the number is free.
    std::unique_ptr<CellGrid> grid;  // Of a shared page.
    std::int64_t lastDrawn = 0;
  };

  // Each upload costs the graphics driver about as much as ten thousand pixels, and a frame may bring dozens
  // of glyphs that lie side by side: those go up together, with what is free between them, but never over
  // what an earlier frame put on the page.
  void MergeUploads();
  Entry PlaceAlone(Bitmap bitmap);
  Entry PlaceShared(const Bitmap& bitmap);
  std::pair<int, CellGrid::Area> FindRoom(int width, int height);
  int AddPage(int width, int height);
  void DropPage(int page);
  // Those of that page which have not been drawn for so many frames. False when there were none.
  bool DropEntries(int page, std::int64_t age);

  std::unordered_map<Key, Entry, HashOfKey> _entries;
  std::vector<Page> _pages;
  Changes _changes;
  std::int64_t _frame = 0;
};

}  // namespace tavinore
