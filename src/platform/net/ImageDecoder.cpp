/*
 * Turns the bytes of an image file into tightly packed RGBA pixels with premultiplied alpha. Load
 * decodes under a lock, and DecodeImage converts and copies outside it.
 */
#include "platform/net/ImageDecoder.h"

#include <SDL_image.h>

#include <memory>
#include <mutex>

namespace tavinore {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kBytesPerPixel = 4;

Surface Load(std::string_view file) {
  // SDL_image sets its codecs up on first use, without a lock of its own.
  static std::mutex loading;
  const std::lock_guard lock(loading);
  Surface surface(nullptr, SDL_FreeSurface);
  if (SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()))) {
    // SDL_FALSE leaves the stream open, so the one close below serves both accepted and refused
    // files.
    if (IMG_isPNG(stream) != 0 || IMG_isJPG(stream) != 0) surface.reset(IMG_Load_RW(stream, SDL_FALSE));
    SDL_RWclose(stream);
  }
  return surface;
}

}  // namespace

std::optional<Bitmap> DecodeImage(std::string_view file) {
  const Surface loaded = Load(file);
  if (!loaded) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return std::nullopt;

  Bitmap bitmap{.width = rgba->w, .height = rgba->h};
  bitmap.pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h * kBytesPerPixel);
  for (std::ptrdiff_t y = 0; y < rgba->h; ++y) {
    // Surface rows may be padded, so the source advances by pitch and the target by the bare
    // width.
    const auto* from = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    std::uint8_t* to = bitmap.pixels.data() + y * rgba->w * kBytesPerPixel;
    for (int x = 0; x < rgba->w; ++x, from += kBytesPerPixel, to += kBytesPerPixel) {
      const std::uint8_t alpha = to[3] = from[3];
      // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
      for (int colour = 0; colour < 3; ++colour) to[colour] = (from[colour] * alpha + 127) / 255;
    }
  }
  return bitmap;
}

}  // namespace tavinore
