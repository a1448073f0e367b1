#pragma once

#include <filesystem>

namespace tavinore {

// Keeps a second copy of the game out of a data directory. The kernel holds the lock, so it goes with the
// process however that ends, and there is never a stale one to clean up.
class DirectoryLock {
 public:
  // Creates the directory. Throws std::runtime_error when it cannot be written or is locked already.
  explicit DirectoryLock(const std::filesystem::path& directory);
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;
  ~DirectoryLock();

 private:
  int _descriptor = -1;
};

}  // namespace tavinore
