/*
 * Frees SDL's objects with the matching SDL call and wraps bitmaps and errors for its callers.
 */
#include "platform/render/Sdl.h"

#include <SDL.h>

#include <stdexcept>

namespace tavinore::Sdl {

void Deleter::operator()(SDL_Renderer* renderer) const {
  SDL_DestroyRenderer(renderer);
}
void Deleter::operator()(SDL_Surface* surface) const {
  SDL_FreeSurface(surface);
}
void Deleter::operator()(SDL_Texture* texture) const {
  SDL_DestroyTexture(texture);
}
void Deleter::operator()(SDL_Window* window) const {
  SDL_DestroyWindow(window);
}

// The bitmap must outlive the surface, and its pixels must not be reallocated meanwhile.
Owned<SDL_Surface> SurfaceOver(Bitmap& bitmap) {
  return Owned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(
      bitmap.pixels.data(), bitmap.width, bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
}

// Call it straight after the failure, before another SDL call can replace the message.
void Throw(const std::string& what) {
  throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

}  // namespace tavinore::Sdl
