#pragma once

#include <cstdint>
#include <string>

namespace tavinore {

// Which set of ad units is in use.
enum class VideoEnv { Test, Android, Ios };

struct AppConfig {
  // Unix seconds: Sunday 2023-12-31 00:00 at UTC+8. The tree event counts its weeks from that Sunday, on the
  // local calendar.
  static constexpr std::int64_t AppInitTime = 1703952000;
  static constexpr VideoEnv AdEnv = VideoEnv::Android;

  // Of the privacy policy and the terms of service, ready for the browser.
  static std::string PrivacyUrl();
  static std::string UserUrl();
};

}  // namespace tavinore
