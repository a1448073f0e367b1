#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/assets/Sprite.h"

namespace tavinore {

class AssetStore;

// The pixels of a stored sprite. Throws as the store and the format do.
Bitmap ReadBitmap(const AssetStore& store, const std::string& path);

// Decodes sprites on worker threads from the moment they are first loaded. A screen loads its sprites as its
// view is made, a frame or more before it is first drawn, and would otherwise decode them one after another
// in the frame that draws it.
//
// A picture that nobody takes within a few frames is dropped, and no more are made ahead while several
// megabytes wait, so that the sprites of views that are made but not shown hold little memory; they are
// decoded when they are drawn, as they would have been. Whatever fails here is left to that decoding too,
// which reports it.
class DecodeAhead {
 public:
  DecodeAhead() = default;
  DecodeAhead(const DecodeAhead&) = delete;
  DecodeAhead& operator=(const DecodeAhead&) = delete;
  ~DecodeAhead();

  // The sprite and the store must outlive the decoding, or Forget must come first.
  void Request(const Sprite& sprite, const AssetStore& store, std::size_t bytes);
  // Waits for a decoding that has begun. Nothing when none was asked for, none has begun, or it failed.
  std::optional<Bitmap> Take(const Sprite& sprite);
  // Drops the pictures that have waited too long.
  void DropStale();
  // Drops every picture, and waits for those being made.
  void Forget();

 private:
  enum class Stage { Waiting, Decoding, Done, Failed };
  struct Entry {
    const AssetStore* store = nullptr;
    std::string path;
    std::int64_t askedInFrame = 0;
    std::size_t bytes = 0;
    Stage stage = Stage::Waiting;
    Bitmap bitmap;
  };

  static std::size_t MostWorkers();
  void Work(const std::stop_token& stop);
  void DropStaleLocked(std::int64_t frame);
  void Erase(std::map<const Sprite*, Entry>::iterator entry);

  std::mutex _mutex;
  std::condition_variable_any _changed;
  std::map<const Sprite*, Entry> _entries;
  std::deque<const Sprite*> _waiting;
  int _decoding = 0;
  std::size_t _heldBytes = 0;
  // Asking the system for its cores reads a file, which is not for every sprite that is loaded.
  const std::size_t _mostWorkers = MostWorkers();
  std::vector<std::jthread> _workers;  // Last, so that they stop before the rest goes.
};

}  // namespace tavinore
