#pragma once

#include <functional>
#include <map>
#include <string_view>

namespace tavinore {

// Every screen by name, with a way to open it out of the blue.
using ScreenCatalog = std::map<std::string_view, std::function<void()>>;

ScreenCatalog MakeScreenCatalog();

}  // namespace tavinore
