#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Node.h"

namespace tavinore {

// A screen that belongs to the device and not to the game: a full-screen ad, the games service's leaderboard,
// a notice. It lies over everything and takes the back key. While one is up the game stands still, as it
// would on a phone: its clock, tasks, tweens and sound. So a system screen moves by Update and by skeleton
// clips.
class SystemScreen {
 public:
  SystemScreen(std::string name, std::string_view viewPath);
  SystemScreen(const SystemScreen&) = delete;
  SystemScreen& operator=(const SystemScreen&) = delete;
  virtual ~SystemScreen();

  // Ends any touch in progress and puts the screen on top.
  static void Present(std::unique_ptr<SystemScreen> screen);
  static std::vector<SystemScreen*> Presented();  // Bottom to top.

  const std::string& Name() const { return _name; }
  const Ref<Node>& View() const { return _view; }
  // The view goes at once, the object at the end of the frame.
  void Dismiss();

  virtual void Update(float /*seconds*/) {}
  virtual void Back() { Dismiss(); }

 private:
  std::string _name;
  Ref<Node> _view;
};

}  // namespace tavinore
