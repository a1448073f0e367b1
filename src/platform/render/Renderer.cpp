/*
 * Draws a painter's batches through SDL, keeping one texture for each atlas page in use. Draw
 * first brings the textures up to date with the atlas, then clears the window and sends the
 * batches in their order; the result is read back or presented afterwards. Whether the renderer
 * accepts premultiplied blending is found out once, at construction, and decides both how pixels
 * are uploaded and how they are blended.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>

#include "platform/render/Pixels.h"

namespace tavinore {
namespace {

// Gives source + destination * (1 - source alpha). A source of alpha 0 simply adds its colour, so
// this one mode serves normal and additive quads alike.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

Renderer::Renderer(SDL_Window* window, bool offscreen, bool flushes)
    : _renderer(SDL_CreateRenderer(window, -1, offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC)) {
  if (!_renderer) Sdl::Throw("The game cannot draw on this display");
  // Setting the mode doubles as the test: SDL refuses a custom blend mode that the renderer does
  // not support.
  _premultiplied = SDL_SetRenderDrawBlendMode(_renderer.get(), PremultipliedBlend()) == 0;
  // Swapping an offscreen surface does nothing, so OpenGL would go on gathering frames until something needs
  // them drawn: mostly the next frame's first upload to a page that they read, which would then pay for
  // waking every one of the driver's drawing threads.
  if (flushes && SDL_GL_GetCurrentContext()) {
    // Without a current OpenGL context the pointer stays null and Present skips the call.
    _flush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
  }
}

// Asks for the output's size in pixels, which on a dense display can differ from the window's
// size. The 1s stand if SDL fails without filling them in.
Vec2 Renderer::PixelSize() const {
  int width = 1;
  int height = 1;
  SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

// Pages come before uploads, because an upload may go to a page that has just been created. The
// changes are taken by value so that their bitmaps can be converted in place.
void Renderer::Apply(Atlas::Changes changes) {
  for (const auto& [page, width, height] : changes.pages) {
    // Grows but does not shrink, so page numbers stay valid as indices: page 3 makes room for
    // four.
    _pages.resize(std::max<std::size_t>(_pages.size(), page + 1));
    Sdl::Owned<SDL_Texture>& texture = _pages[page];
    // The old texture goes first, so that graphics memory need not hold both. A width of 0 leaves
    // the slot empty.
    texture.reset();
    if (width == 0) continue;
    texture.reset(
        SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) Sdl::Throw("The game has run out of graphics memory");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  }
  for (auto& [page, x, y, bitmap] : changes.uploads) {
    // Straight blend modes multiply by alpha themselves; premultiplied pixels would be darkened
    // twice.
    if (!_premultiplied) Pixels::DivideByAlpha(bitmap);
    const SDL_Rect place{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(_pages.at(page).get(), &place, bitmap.pixels.data(), bitmap.width * 4);
  }
}

void Renderer::Draw(BatchPainter& painter) {
  // The batches refer to pages by number, so the textures must be current before the first is
  // drawn.
  Apply(painter.GetAtlas().TakeChanges());
  SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(_renderer.get());
  for (const BatchPainter::Batch& batch : painter.Batches()) {
    SDL_Texture* page = _pages.at(batch.page).get();
    const SDL_BlendMode straight = batch.blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // Set for every batch, since the mode belongs to the texture and batches on one page may
    // differ in blend.
    SDL_SetTextureBlendMode(page, _premultiplied ? PremultipliedBlend() : straight);
    // Positions, colours and texture coordinates are parallel arrays that the indices pick from. A
    // batch must have at least one vertex, because front() is taken of its arrays.
    SDL_RenderGeometryRaw(_renderer.get(), page, &batch.positions.front().x, sizeof(Vec2),
                          reinterpret_cast<const SDL_Color*>(batch.colors.data()), sizeof(SDL_Color),
                          &batch.uvs.front().x, sizeof(Vec2), static_cast<int>(batch.positions.size()),
                          batch.indices.data(), static_cast<int>(batch.indices.size()), sizeof(int));
  }
}

// Call it between Draw and Present: SDL does not promise the frame's contents once it is
// presented. Rows are packed without gaps.
Bitmap Renderer::ReadPixels() const {
  const Vec2 size = PixelSize();
  Bitmap bitmap{static_cast<int>(size.x), static_cast<int>(size.y)};
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height * 4);
  if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                           bitmap.width * 4) != 0) {
    Sdl::Throw("The picture cannot be read back");
  }
  return bitmap;
}

void Renderer::Present() {
  SDL_RenderPresent(_renderer.get());
  if (_flush) _flush();
}

}  // namespace tavinore
