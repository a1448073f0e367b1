#pragma once

#include <string_view>

#include "engine/logic/GenerationConfig.h"

namespace tavinore {

// Keeps a mode's running game in the preference store. It is written after every change and never flushed by
// itself: the flush that each change of the score brings takes it along.
class GameStore {
 public:
  // Read anew each time; a fresh record when there is none, or none that these tables can run.
  GameData LoadGameData(const GenerationConfig& config) const;
  void SaveGameData(const GameData& gameData) const;
  void ClearGameData() const;

 protected:
  GameStore(std::string_view key, std::string_view logPrefix) : _key(key), _logPrefix(logPrefix) {}

 private:
  std::string_view _key;
  std::string_view _logPrefix;
};

}  // namespace tavinore
