#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/Node.h"

// Views as the asset build leaves them: the XML of docs/views.md with includes and styles resolved.
namespace tavinore::Prefab {

// Throws for malformed XML or values.
std::unique_ptr<Node> Parse(std::string_view xml);

// A new, active copy of the view at that path, resting under the scene's root until it is given a parent. A
// view is parsed once. Throws when it is missing or malformed.
Ref<Node> Instantiate(std::string_view path);

}  // namespace tavinore::Prefab
