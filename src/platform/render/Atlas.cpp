/*
 * Gives each sprite, in a given material and size, a rectangle on a numbered page and records what
 * the renderer must do for it. Find decodes on a miss and puts the bitmap on a shared page,
 * through FindRoom, or on a page of its own; either way the pixels go into _changes and are not
 * kept once fetched. The frame counter, stamped on entries and pages by Find, decides what may be
 * dropped. Page numbers are indexes into _pages and are reused, so page changes have to be applied
 * in order, and before the uploads.
 */
#include "platform/render/Atlas.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/Pixels.h"

namespace tavinore {
namespace {

constexpr int kPageSize = CellGrid::kPageSize;
constexpr std::int64_t kPagePixels = std::int64_t{kPageSize} * kPageSize;
// The shared page and a second page's worth of large sprites: a tree game keeps about 1.7 million pixels of
// them on screen, and shows the freeze's frost, the banners and the magic cards' dialog by turns, another 1.5
// million. With less, each of those would drop the last and be decoded again when it next comes.
constexpr std::int64_t kBudgetPixels = kPagePixels * 2;
// Larger sprites would crowd out the small ones, which gain most from sharing a page.
constexpr std::int64_t kMostSharedPixels = kPagePixels / 48;
// What the last frame drew may be yet to come in this one.
constexpr std::int64_t kOffScreenAge = 2;
// In frames. Each round of making room reaches for more recent entries.
constexpr auto kDroppingAges = std::to_array<std::int64_t>({7200, 3600, 1800, 900, 300, 60, kOffScreenAge});

// A decode that yields nothing becomes one transparent pixel, and Find stores it like any other
// result, so that it is not attempted again with every draw.
Bitmap Decode(const Sprite* sprite, bool halved) {
  if (!sprite) return {1, 1, {255, 255, 255, 255}};
  Bitmap bitmap;
  Log::Guarded(sprite->path, [&] { bitmap = sprite->decode(halved); });
  if (bitmap.pixels.empty()) return {1, 1, {0, 0, 0, 0}};
  return bitmap;
}

// Both limits matter: a long thin strip can pass the first but not the second. The second also
// makes sure that the bitmap and its border fit on an empty page, which FindRoom relies on.
bool IsSmall(const Bitmap& bitmap) {
  return std::int64_t{bitmap.width} * bitmap.height <= kMostSharedPixels &&
         std::max(bitmap.width, bitmap.height) <= kPageSize / 2;
}

CellGrid::Area AreaOf(const Atlas::Upload& upload) {
  return {upload.x, upload.y, upload.bitmap.width, upload.bitmap.height};
}

CellGrid::Area Bounds(const CellGrid::Area& one, const CellGrid::Area& other) {
  const int left = std::min(one.x, other.x);
  const int top = std::min(one.y, other.y);
  const int right = std::max(one.x + one.width, other.x + other.width);
  const int bottom = std::max(one.y + one.height, other.y + other.height);
  return {left, top, right - left, bottom - top};
}

std::int64_t PixelsOf(const CellGrid::Area& area) {
  return std::int64_t{area.width} * area.height;
}

Vec2 SizeOf(const Bitmap& bitmap) {
  return {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
}

}  // namespace

void Atlas::Clear() {
  for (int page = 0; page < std::ssize(_pages); ++page) DropPage(page);
}

Atlas::Changes Atlas::TakeChanges() {
  MergeUploads();
  return std::exchange(_changes, {});
}

void Atlas::MergeUploads() {
  // What is free between them costs little more than copying.
  constexpr std::int64_t kMostFreePixels = 16384;
  struct Group {
    CellGrid::Area bounds;
    std::int64_t pixels = 0;  // Of its areas.
    std::vector<CellGrid::Area> areas;
    std::vector<Upload> uploads;
  };
  std::vector<Group> groups;
  std::vector<Upload> merged;
  for (Upload& upload : _changes.uploads) {
    const CellGrid* grid = _pages[upload.page].grid.get();
    if (!grid) {
      merged.push_back(std::move(upload));
      continue;
    }
    const CellGrid::Area area = AreaOf(upload);
    // Has a side effect: the group that accepts an upload takes it over, and none_of stops there,
    // so the emptied upload is not looked at again.
    const auto joins = [&](Group& group) {
      if (group.uploads.front().page != upload.page) return false;
      const CellGrid::Area bounds = Bounds(group.bounds, area);
      const std::int64_t pixels = group.pixels + PixelsOf(area);
      group.areas.push_back(area);
      // The merged bitmap overwrites all of its bounds, so no other sprite's cells may lie within
      // them. As for size, two areas of 32 by 32 at x 0 and x 1000 span 1032 * 32 = 33024 pixels,
      // more than 2 * 2048 + 16384 = 20480, and stay apart; at x 0 and x 96 they span 4096 and
      // pass.
      if (PixelsOf(bounds) > 2 * pixels + kMostFreePixels || !grid->IsTakenOnlyBy(bounds, group.areas)) {
        group.areas.pop_back();
        return false;
      }
      group.bounds = bounds;
      group.pixels = pixels;
      group.uploads.push_back(std::move(upload));
      return true;
    };
    if (std::ranges::none_of(groups, joins)) {
      groups.push_back({area, PixelsOf(area), {area}, {}});
      groups.back().uploads.push_back(std::move(upload));
    }
  }
  for (Group& group : groups) {
    if (group.uploads.size() == 1) {
      merged.push_back(std::move(group.uploads.front()));
      continue;
    }
    const CellGrid::Area& bounds = group.bounds;
    Upload together{group.uploads.front().page, bounds.x, bounds.y, {bounds.width, bounds.height}};
    together.bitmap.pixels.resize(static_cast<std::size_t>(PixelsOf(bounds)) * 4);
    for (const Upload& upload : group.uploads) {
      const std::size_t rowBytes = static_cast<std::size_t>(upload.bitmap.width) * 4;
      for (int row = 0; row < upload.bitmap.height; ++row) {
        const std::size_t to =
            (static_cast<std::size_t>(upload.y - bounds.y + row) * bounds.width + (upload.x - bounds.x)) * 4;
        std::copy_n(upload.bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(row * rowBytes), rowBytes,
                    together.bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(to));
      }
    }
    merged.push_back(std::move(together));
  }
  _changes.uploads = std::move(merged);
}

const Atlas::Region& Atlas::Find(const Sprite* sprite, Material material, bool halved) {
  const Key key{sprite, material, halved};
  auto found = _entries.find(key);
  if (found == _entries.end()) {
    Bitmap bitmap = Decode(sprite, halved);
    if (halved) bitmap = Pixels::Halved(bitmap);
    Pixels::ApplyMaterial(bitmap, material);
    // Placing may erase other entries to make room, so the new one joins the map only afterwards.
    const Entry entry = IsSmall(bitmap) ? PlaceShared(bitmap) : PlaceAlone(std::move(bitmap));
    found = _entries.emplace(key, entry).first;
  }
  Entry& entry = found->second;
  entry.lastDrawn = _pages[entry.region.page].lastDrawn = _frame;
  return entry.region;
}

Atlas::Entry Atlas::PlaceAlone(Bitmap bitmap) {
  const Region region{AddPage(bitmap.width, bitmap.height), {0, 0}, {1, 1}, SizeOf(bitmap)};
  _changes.uploads.push_back({region.page, 0, 0, std::move(bitmap)});
  return {region};
}

Atlas::Entry Atlas::PlaceShared(const Bitmap& bitmap) {
  // Filtering reads one pixel past the edge, and must find the sprite's own colour there.
  Bitmap padded = Pixels::Extruded(bitmap);
  const auto [page, area] = FindRoom(padded.width, padded.height);
  _changes.uploads.push_back({page, area.x, area.y, std::move(padded)});
  // The region leaves out the border: an area at 0, 0 has the sprite's first pixel at 1, 1.
  const Vec2 corner{static_cast<float>(area.x + 1), static_cast<float>(area.y + 1)};
  return {{page, corner / kPageSize, SizeOf(bitmap) / kPageSize, SizeOf(bitmap)}, area};
}

std::pair<int, CellGrid::Area> Atlas::FindRoom(int width, int height) {
  for (int page = 0; page < std::ssize(_pages); ++page) {
    CellGrid* grid = _pages[page].grid.get();
    if (!grid) continue;
    std::optional<CellGrid::Area> area = grid->Take(width, height);
    for (const std::int64_t age : kDroppingAges) {
      // Tries again only if the round freed something, and drops no more once there is room. An
      // entry last drawn 400 frames ago outlives the rounds down to 900 and goes in that of 300.
      if (!area && DropEntries(page, age)) area = grid->Take(width, height);
    }
    if (area) return {page, *area};
  }
  const int page = AddPage(kPageSize, kPageSize);
  _pages[page].grid = std::make_unique<CellGrid>();
  return {page, _pages[page].grid->Take(width, height).value()};
}

int Atlas::AddPage(int width, int height) {
  const std::int64_t pixels = std::int64_t{width} * height;
  // A free number counts as drawn just now. With the 0 it holds it would be the stalest, and the
  // loop below would drop it again and again without lowering the total.
  const auto lastDrawn = [this](const Page& page) { return page.pixels > 0 ? page.lastDrawn : _frame; };
  std::int64_t total = pixels;
  for (const Page& page : _pages) total += page.pixels;
  while (total > kBudgetPixels && !_pages.empty()) {
    const auto stalest = std::ranges::min_element(_pages, {}, lastDrawn);
    // Even the stalest page is still in use, so the budget is exceeded instead.
    if (_frame - lastDrawn(*stalest) < kOffScreenAge) break;
    total -= stalest->pixels;
    DropPage(static_cast<int>(stalest - _pages.begin()));
  }

  const int page = static_cast<int>(std::ranges::find(_pages, 0, &Page::pixels) - _pages.begin());
  if (page == std::ssize(_pages)) _pages.emplace_back();
  _pages[page] = {.pixels = pixels, .lastDrawn = _frame};
  _changes.pages.push_back({page, width, height});
  return page;
}

void Atlas::DropPage(int page) {
  // Comes before the reset, because the entries give their cells back to the page's grid.
  DropEntries(page, 0);
  _pages[page] = {};
  // Cancels a creation that the renderer has not fetched yet; the size 0 is sent all the same,
  // since an earlier page may stand under that number.
  std::erase_if(_changes.pages, [page](const NewPage& pending) { return pending.page == page; });
  _changes.pages.push_back({page});
}

bool Atlas::DropEntries(int page, std::int64_t age) {
  const auto drop = [&](const auto& keyAndEntry) {
    const Entry& entry = keyAndEntry.second;
    if (entry.region.page != page || _frame - entry.lastDrawn < age) return false;
    if (const auto& grid = _pages[page].grid) grid->GiveBack(entry.area);
    // The place may go to another sprite before the renderer asks, and the old pixels must not
    // land on it.
    std::erase_if(_changes.uploads, [&](const Upload& pending) {
      return pending.page == page && pending.x == entry.area.x && pending.y == entry.area.y;
    });
    return true;
  };
  return std::erase_if(_entries, drop) > 0;
}

}  // namespace tavinore
