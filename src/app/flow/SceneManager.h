#pragma once

#include "app/GameTypes.h"
#include "framework/BaseInstance.h"
#include "platform/task/Task.h"

namespace tavinore {

// Moves between home, the two games and the tree screen: each transition shows the new screen, then hides the
// old ones. A mode's configuration and saved data are loaded the first time it is entered.
class SceneManager : public BaseInstance<SceneManager> {
 public:
  Task<> GoGame(GameMode gameMode);
  Task<> GoHome();
  Task<> HomeToTree();
  Task<> TreeToHome();
  Task<> GameToTree(GameMode gameMode);

  // Each does its work once per run.
  Task<> LoadNormalGameInfo();
  Task<> LoadTreeGameInfo();

 private:
  void HideAllGameView();
  void HideAllTreeView();

  bool _isNormalLoad = false;
  bool _isTreeLoad = false;
};

}  // namespace tavinore
