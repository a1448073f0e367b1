#pragma once

#include <vector>

#include "platform/render/BatchPainter.h"
#include "platform/render/Sdl.h"

namespace tavinore {

// Turns batches into the pixels of a window: with the graphics card, or else with SDL's software renderer.
class Renderer {
 public:
  // An offscreen window's frames are read back rather than shown, and wait for no display. With `flushes`,
  // each is handed to the driver as it is presented.
  Renderer(SDL_Window* window, bool offscreen, bool flushes = false);

  Vec2 PixelSize() const;
  // The software renderer knows only straight alpha.
  bool IsPremultiplied() const { return _premultiplied; }

  // Every frame must come from the same painter, whose atlas the textures mirror.
  void Draw(BatchPainter& painter);
  Bitmap ReadPixels() const;
  // Hands the frame to the graphics driver: to be shown, or, offscreen and flushing, to be drawn while the
  // next one is made.
  void Present();

 private:
  void Apply(Atlas::Changes changes);

  Sdl::Owned<SDL_Renderer> _renderer;
  std::vector<Sdl::Owned<SDL_Texture>> _pages;
  bool _premultiplied = false;
  void (*_flush)() = nullptr;  // OpenGL's glFlush, for an offscreen window that flushes.
};

}  // namespace tavinore
