// The half of Driver that looks at the game and changes nothing.

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "framework/audio/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "platform/host/SystemScreen.h"
#include "platform/host/Window.h"
#include "platform/render/Pixels.h"
#include "platform/ui/Text.h"
#include "playtest/Driver.h"

namespace tavinore {
namespace {

struct ShownScreen {
  std::string name;
  Ref<Node> root;
};

// Screens of UIManager come before the system screens. RootOf takes the first match, so if both
// hold the same name, the one from UIManager wins.
std::vector<ShownScreen> ShownScreens() {
  std::vector<ShownScreen> shown;
  for (const UIBase* screen : UIManager::Instance().ShownScreens())
    shown.push_back({screen->Name(), screen->Root()});
  for (const SystemScreen* screen : SystemScreen::Presented())
    shown.push_back({screen->Name(), screen->View()});
  return shown;
}

}  // namespace

std::vector<std::string> Driver::Screens() const {
  std::vector<std::string> names;
  for (const ShownScreen& screen : ShownScreens()) names.push_back(screen.name);
  return names;
}

// "View" and "Overlay" are tested first, so a screen of either name could not be reached here. A
// name that matches nothing gives an empty Ref, which IsShown reports as false and Nodes turns
// into an exception.
Ref<Node> Driver::RootOf(std::string_view screen) const {
  if (screen == "View") return _view;
  if (screen == "Overlay") return Scene::Overlay();
  const std::vector<ShownScreen> shown = ShownScreens();
  const auto found = std::ranges::find(shown, screen, &ShownScreen::name);
  return found == shown.end() ? Ref<Node>() : found->root;
}

bool Driver::IsShown(std::string_view screen) const {
  return static_cast<bool>(RootOf(screen));
}

std::vector<VisibleNode> Driver::Nodes(std::string_view screen) const {
  const Ref<Node> root = RootOf(screen);
  if (!root) throw std::runtime_error(fmt::format("{} is not shown", screen));
  return VisibleNodes(root);
}

std::vector<VisibleNode> Driver::FindAll(std::string_view screen, std::string_view node) const {
  std::vector<VisibleNode> found = Nodes(screen);
  // The node may be given as the end of a path, such as "row/icon", not only as a single name.
  std::erase_if(found, [node](const VisibleNode& visible) { return !visible.path.ends_with(node); });
  // Whole names come before the tails of longer ones: "icon" is not "big_icon" while there is an "icon".
  const auto isTail = [name = fmt::format("/{}", node)](const VisibleNode& visible) {
    return !visible.path.ends_with(name);
  };
  // With "a/icon" and "a/big_icon" found, "icon" keeps only the first; with "a/big_icon" alone,
  // nothing is erased and it stays. An empty list passes all_of and is returned empty.
  if (!std::ranges::all_of(found, isTail)) std::erase_if(found, isTail);
  return found;
}

// Several nodes may match; the first in drawing order is taken.
VisibleNode Driver::Find(std::string_view screen, std::string_view node) const {
  const std::vector<VisibleNode> found = FindAll(screen, node);
  if (found.empty()) throw std::runtime_error(fmt::format("{} shows no node {}", screen, node));
  return found.front();
}

bool Driver::IsVisible(std::string_view screen, std::string_view node) const {
  // IsShown has to come first, because FindAll throws for a screen that is not shown.
  return IsShown(screen) && !FindAll(screen, node).empty();
}

std::string Driver::Text(std::string_view screen, std::string_view node) const {
  const VisibleNode found = Find(screen, node);
  // Tests whether there is a text, not what it says, so a text node holding an empty string is
  // returned as "".
  if (!found.text) throw std::runtime_error(found.path + " is not a text");
  return *found.text;
}

std::optional<Prefs::Value> Driver::Pref(std::string_view key) const {
  return Prefs::Get(key);
}

Bitmap Driver::Capture() {
  // The offscreen window is made at the first capture and kept for later ones.
  if (!_window)
    _window = std::make_unique<Window>(Window::Settings{.size = _options.size, .offscreen = true});
  return _window->Capture(Run());
}

void Driver::Shot(const std::filesystem::path& file) {
  Pixels::SavePng(Capture(), file);
}

Driver::Statistics Driver::Stats() {
  Statistics stats{.nodes = Scene::NodeCount(), .tweens = Tweens::AliveCount(), .tasks = Tasks::AliveCount()};
  stats.drawCalls = static_cast<int>(Run().Paint().Batches().size());
  // Texts are checked under both roots, and only those that VisibleNodes lists, so a hidden or
  // wholly cut off text adds nothing to missingGlyphs or clipped.
  for (const Ref<Node>& canvas : {Scene::Canvas(), Scene::Overlay()}) {
    for (const VisibleNode& visible : VisibleNodes(canvas)) {
      const auto text = visible.node.As<tavinore::Text>();
      if (!text) continue;
      stats.missingGlyphs += text->MissingGlyphCount();
      if (text->IsClipped()) stats.clipped.push_back(visible.path);
    }
  }
  stats.sounds = AudioManager::Instance().PlayingEffects();
  stats.errors = ErrorCount();
  return stats;
}

}  // namespace tavinore
