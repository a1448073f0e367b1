#pragma once

#include <string_view>

#include "engine/logic/GenerationConfig.h"

namespace tavinore {

// Keeps a mode's running game in the preference store. Every change is flushed, since some, such as a revive
// that an ad has paid for, bring no score whose flush would take them along.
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
