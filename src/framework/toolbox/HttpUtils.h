#pragma once

#include <optional>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/task/Task.h"

namespace tavinore::inline Framework {

// GETs of http and https addresses. They never fail: any failure gives an empty result.
class HttpUtils {
 public:
  static Task<std::string> ReqText(std::string url);
  static Task<std::optional<Bitmap>> ReqTexture(std::string url);
};

}  // namespace tavinore::inline Framework
