#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "platform/task/Task.h"

namespace tavinore {

// A way to open a screen out of the blue, over what a player would see behind it.
struct CatalogEntry {
  std::function<Task<>()> goToSetting;
  std::function<void()> open = [] {};  // Nothing, for a screen that is its own setting.
};

// Every screen by name.
using ScreenCatalog = std::map<std::string_view, CatalogEntry>;

ScreenCatalog MakeScreenCatalog();

}  // namespace tavinore
