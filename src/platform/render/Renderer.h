#pragma once

#include <vector>

#include "platform/render/BatchPainter.h"
#include "platform/render/Sdl.h"

namespace tavinore {

// Turns batches into the pixels of a window: with the graphics card, or else with SDL's software renderer.
class Renderer {
 public:
  Renderer(SDL_Window* window, bool waitsForDisplay);

  Vec2 PixelSize() const;
  // The software renderer knows only straight alpha.
  bool IsPremultiplied() const { return _premultiplied; }

  // Every frame must come from the same painter, whose atlas the textures mirror.
  void Draw(BatchPainter& painter);
  Bitmap ReadPixels() const;
  void Present();

 private:
  void Apply(Atlas::Changes changes);

  Sdl::Owned<SDL_Renderer> _renderer;
  std::vector<Sdl::Owned<SDL_Texture>> _pages;
  bool _premultiplied = false;
};

}  // namespace tavinore
