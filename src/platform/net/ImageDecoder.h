#pragma once

#include <optional>
#include <string_view>

#include "platform/assets/Sprite.h"

namespace tavinore {

// The pixels of a downloaded PNG or JPEG file, on any thread; nothing when the bytes are anything else.
std::optional<Bitmap> DecodeImage(std::string_view file);

}  // namespace tavinore
