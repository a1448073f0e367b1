#pragma once

#include <cstdint>
#include <string>

namespace tavinore {

// Which set of ad units is in use.
enum class VideoEnv { Test, Android, Ios };

struct AppConfig {
  // Unix seconds. The tree event counts its weeks from here.
  static constexpr std::int64_t AppInitTime = 1703952000;
  static constexpr VideoEnv AdEnv = VideoEnv::Android;

  // Of the privacy policy and the terms of service, ready for the browser.
  static std::string PrivacyUrl();
  static std::string UserUrl();
};

}  // namespace tavinore
