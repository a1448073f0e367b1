#include "framework/toolbox/DownloadManager.h"

#include <utility>

#include "framework/toolbox/HttpUtils.h"

namespace tavinore::inline Framework {

Task<const Sprite*> DownloadManager::LoadTexture(std::string url) {
  if (const auto held = _downloadMap.find(url); held != _downloadMap.end()) co_return &held->second;

  std::optional<Bitmap> image = co_await HttpUtils::ReqTexture(url);
  if (!image) co_return nullptr;
  const Vec2 size{static_cast<float>(image->width), static_cast<float>(image->height)};
  Sprite sprite{
      .path = url, .size = size, .pixelSize = size, .decode = [bitmap = std::move(*image)](bool /*halved*/) {
        return bitmap;
      }};
  // Of two overlapping downloads the first to finish stays, since it may be on screen already.
  co_return &_downloadMap.try_emplace(url, std::move(sprite)).first->second;
}

}  // namespace tavinore::inline Framework
