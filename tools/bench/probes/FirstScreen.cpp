// The game, started as src/main.cpp starts it, on the data directory that is its argument. It says when its
// first touchable screen has been drawn, and plays on until it is ended.

#include <cstdlib>
#include <iostream>
#include <optional>
#include <utility>

#include "app/flow/HotUpdateMain.h"
#include "app/flow/InitManager.h"
#include "framework/ui/UIManager.h"
#include "home/UIHome.h"
#include "normal/UIGame.h"
#include "platform/host/Window.h"
#include "platform/scene/Scene.h"

namespace tavinore {
namespace {

bool IsTouchable() {
  const UIManager& ui = UIManager::Instance();
  return InitManager::Instance().InitFinish && (ui.IsViewShow<UIHome>() || ui.IsViewShow<UIGame>());
}

void Play(const char* dataDirectory) {
  GameRun::QuitOnSignals();
  std::optional<GameRun> run;
  Window window({.size = Scene::kDesignSize}, [&](Vec2 pixelSize) {
    run.emplace(GameRun::Settings{
        .device = {dataDirectory}, .screenSize = pixelSize, .start = [] { HotUpdateMain::Start({}); }});
    run->PrepareFirstScreen();
  });
  bool told = false;
  window.Play(*run, [&told] {
    if (IsTouchable() && !std::exchange(told, true)) std::cout << "ready" << std::endl;
  });
}

}  // namespace
}  // namespace tavinore

int main(int argc, char** argv) {
  try {
    if (argc != 2) throw std::runtime_error("give a data directory");
    tavinore::Play(argv[1]);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "first_screen: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
