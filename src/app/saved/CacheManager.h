#pragma once

#include "framework/BaseInstance.h"

namespace tavinore {

// Loads all saved state at start-up, and keeps the integer settings. Those are written without a flush.
class CacheManager : public BaseInstance<CacheManager> {
 public:
  void Init();
  void LoadSetCache();
  void LoadTreeCache();

  void SaveMusic();
  void SaveEffect();
  void SaveShark();
  void SaveLanguage();
  void SaveForceStar(int value);
  void SaveStarExist(int value);
  void ForceSave();

  // Finished normal games.
  int GetTotalGameCnt() const;
};

}  // namespace tavinore
