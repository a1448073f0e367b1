// Apart from the rest of Pixels, so that the game, which saves no pictures, starts without the image
// libraries.

#include <SDL_image.h>

#include "platform/render/Pixels.h"
#include "platform/render/Sdl.h"

namespace tavinore::Pixels {

void SavePng(Bitmap bitmap, const std::filesystem::path& file) {
  DivideByAlpha(bitmap);
  if (IMG_SavePNG(Sdl::SurfaceOver(bitmap).get(), file.c_str()) != 0)
    Sdl::Throw("cannot write " + file.string());
}

}  // namespace tavinore::Pixels
