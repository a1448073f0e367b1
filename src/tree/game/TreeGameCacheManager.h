/*
 * Gives the tree game its own saved store by binding the shared GameStore to this mode's record
 * key.
 */
#pragma once

#include "app/saved/KeyConfig.h"
#include "engine/logic/GameStore.h"
#include "framework/BaseInstance.h"

namespace tavinore {

class TreeGameCacheManager : public GameStore, public BaseInstance<TreeGameCacheManager> {
 public:
  TreeGameCacheManager() : GameStore(KeyConfig::TreeGameData_Key, "SaveTreeGameData:") {}
};

}  // namespace tavinore
