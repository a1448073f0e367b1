/*
 * Fetches a URL with libcurl on a background thread. Get passes the URL to Fetch, which sets up a
 * request with Configure, drives it with Perform and then looks at the status. The body grows in a
 * string owned by Fetch while Append receives the data, and every kind of failure ends as an empty
 * optional.
 */
#include "platform/net/Http.h"

#include <curl/curl.h>

#include <memory>
#include <utility>

#include "platform/task/Background.h"

namespace tavinore::Http {
namespace {

constexpr long kMaxRedirects = 16;
constexpr long kPatienceSeconds = 30;  // To connect, and for a transfer that has stalled.
constexpr int kPollMilliseconds = 1000;
constexpr std::size_t kMaxBodyBytes = std::size_t{64} << 20;

std::size_t Append(char* data, std::size_t /*size*/, std::size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  // Returning less than was offered makes curl abort the transfer, so a body over 64 MiB fails and
  // is not cut short.
  if (body.size() + count > kMaxBodyBytes) return 0;
  body.append(data, count);
  return count;
}

bool Configure(CURL* request, const std::string& url, std::string& body) {
  curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(request, CURLOPT_CONNECTTIMEOUT, kPatienceSeconds);
  curl_easy_setopt(request, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(request, CURLOPT_LOW_SPEED_TIME, kPatienceSeconds);
  curl_easy_setopt(request, CURLOPT_ACCEPT_ENCODING, "");
  // Keeps curl from using signals for its timeouts, which would not suit a transfer outside the
  // main thread.
  curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
  // The protocols hold for redirects too. Certificates and host names are checked by default.
  return curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
         curl_easy_setopt(request, CURLOPT_URL, url.c_str()) == CURLE_OK;
}

// Through a multi handle, because only its wait can be interrupted at once.
bool Perform(CURL* request, const std::stop_token& stop) {
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
  if (!multi || curl_multi_add_handle(multi.get(), request) != CURLM_OK) return false;
  // Declared after the multi handle and so destroyed before it. The destructor waits for a
  // callback that is running, so the wakeup cannot reach a freed handle.
  const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });

  int running = 0;
  while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
    curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
  }
  int queued = 0;
  // A transfer that was stopped midway has left no message and counts as incomplete. The result is
  // read before the handle is removed, because removal invalidates the message.
  const CURLMsg* outcome = curl_multi_info_read(multi.get(), &queued);
  const bool complete = outcome && outcome->data.result == CURLE_OK;
  curl_multi_remove_handle(multi.get(), request);
  return complete;
}

std::optional<std::string> Fetch(const std::string& url, const std::stop_token& stop) {
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!initialised) return std::nullopt;

  std::string body;
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
  if (!request || !Configure(request.get(), url, body) || !Perform(request.get(), stop)) return std::nullopt;
  long status = 0;
  curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
  // An error page such as a 404 is a complete transfer to curl, so the status is tested
  // separately.
  if (status < 200 || status >= 300) return std::nullopt;
  return body;
}

}  // namespace

Task<std::optional<std::string>> Get(std::string url) {
  return InBackground([url = std::move(url)](const std::stop_token& stop) { return Fetch(url, stop); });
}

}  // namespace tavinore::Http
