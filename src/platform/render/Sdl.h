#pragma once

#include <memory>
#include <string>

#include "platform/assets/Sprite.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

// Ownership of SDL's objects, without its headers.
namespace tavinore::Sdl {

struct Deleter {
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Surface* surface) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(SDL_Window* window) const;
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

// It shares the bitmap's pixels.
Owned<SDL_Surface> SurfaceOver(Bitmap& bitmap);
// Throws with SDL's last error as the reason.
[[noreturn]] void Throw(const std::string& what);

}  // namespace tavinore::Sdl
