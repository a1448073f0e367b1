/*
 * Gives the parts short ways to the screen's services: its other parts, its logic and data, tasks
 * tied to the game, sounds and the dialog check.
 */
#include "play/board/BoardPart.h"

#include "framework/audio/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "play/board/BoardScreen.h"

namespace tavinore {

// The screen is held by reference and must outlive the part.
BoardPart::BoardPart(BoardScreen& screen) : CompBase(screen.Root()), _screen(screen) {}

BoardParts& BoardPart::Parts() const {
  return _screen.Parts();
}
GameLogic& BoardPart::Logic() const {
  return _screen.Logic();
}
GameData& BoardPart::Data() const {
  return Logic().Data();
}
void BoardPart::Run(Task<> task) const {
  _screen.RunInGame(std::move(task));
}
void BoardPart::PlaySound(std::string_view path) {
  AudioManager::Instance().PlayEffect(path);
}

bool BoardPart::IsDialogShown() {
  return !UIManager::Instance().GetScriptListByLayer(UILayer::Dialog).empty();
}

}  // namespace tavinore
