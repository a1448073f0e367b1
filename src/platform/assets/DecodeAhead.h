#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/task/WorkQueue.h"

namespace tavinore {

class AssetStore;

// The pixels of a stored sprite. Throws as the store and the format do.
Bitmap ReadBitmap(const AssetStore& store, const std::string& path);

// Decodes sprites on worker threads from the moment they are first loaded. A screen loads its sprites as its
// view is made, a frame or more before it is first drawn, and would otherwise decode them one after another
// in the frame that draws it. Some parts of a view, such as the frost of a freeze, are first drawn only long
// after, so a picture is kept until it is taken.
//
// The pictures that wait and those being made hold at most several megabytes. A sprite loaded while they are
// full waits its turn, and the sprites of the latest frame go first: room is made as pictures are taken, and
// by dropping those that have waited for several frames, since the views that they were made for may never
// be shown. Nor is a picture kept for more than a few minutes. Sprites for which no room is made within a few
// frames are decoded when they are drawn, as they would have been, and so is whatever fails here, which that
// decoding reports. Nor is room held while there is no worker to decode.
//
// For the thread that loads and draws sprites.
class DecodeAhead {
 public:
  DecodeAhead() = default;
  DecodeAhead(const DecodeAhead&) = delete;
  DecodeAhead& operator=(const DecodeAhead&) = delete;

  // The sprite and the store must outlive the decoding, or Forget must come first.
  void Request(const Sprite& sprite, const AssetStore& store, std::size_t bytes);
  // Waits for a decoding that a worker has begun, or decodes here one that waits for a worker. Nothing when
  // none was asked for, none has room yet, or it failed. With `keep`, a copy, and the picture waits on as if
  // it had just been made.
  std::optional<Bitmap> Take(const Sprite& sprite, bool keep = false);
  // Once a frame: drops the pictures that have waited minutes, gives up the sprites that have waited too long
  // for room, and makes room for the others.
  void EndFrame();
  // Drops every picture, and waits for those being made.
  void Forget();

 private:
  // A sprite is first asked for, then has room and is queued, and its picture may then be kept.
  enum class Stage { Asked, Queued, Kept };
  struct Entry {
    const AssetStore* store = nullptr;
    std::string path;
    std::int64_t askedInFrame = 0;
    std::size_t bytes = 0;
    Stage stage = Stage::Asked;
    std::int64_t startedInFrame = 0;
    Bitmap kept;
  };
  using Entries = std::map<const Sprite*, Entry>;

  bool IsMade(const Entries::value_type& spriteAndEntry) const;
  // Gives up the sprites that have been asked for too long ago, and gives room to the others, as long as it
  // can be made.
  void Start(std::int64_t frame);
  bool MakeRoom(std::size_t bytes, std::int64_t frame);
  void Erase(Entries::iterator entry);

  Entries _entries;
  std::deque<const Sprite*> _asked;             // In the order in which they are to have room.
  std::size_t _heldBytes = 0;                   // By the sprites that have room.
  WorkQueue<const Sprite*, Bitmap> _decodings;  // Last, so that it stops before the rest goes.
};

}  // namespace tavinore
