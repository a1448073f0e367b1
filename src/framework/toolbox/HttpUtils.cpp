/*
 * Fetches a body over HTTP and gives it back as text or as a decoded image.
 */
#include "framework/toolbox/HttpUtils.h"

#include <utility>

#include "platform/net/Http.h"
#include "platform/net/ImageDecoder.h"
#include "platform/task/Background.h"

namespace tavinore::inline Framework {

Task<std::string> HttpUtils::ReqText(std::string url) {
  // A failed request and an empty body look the same to the caller.
  co_return (co_await Http::Get(std::move(url))).value_or("");
}

Task<std::optional<Bitmap>> HttpUtils::ReqTexture(std::string url) {
  std::optional<std::string> body = co_await Http::Get(std::move(url));
  if (!body) co_return std::nullopt;
  // The closure owns the body, so decoding does not depend on this coroutine's locals.
  co_return co_await InBackground(
      [file = std::move(*body)](const std::stop_token&) { return DecodeImage(file); });
}

}  // namespace tavinore::inline Framework
