#pragma once

#include <map>
#include <string>

#include "framework/BaseInstance.h"
#include "platform/assets/Sprite.h"
#include "platform/task/Task.h"

namespace tavinore::inline Framework {

// Images from the network, kept by address for the run.
class DownloadManager : public BaseInstance<DownloadManager> {
 public:
  // One canvas unit to a pixel. Null when the download fails; the next call then tries again.
  Task<const Sprite*> LoadTexture(std::string url);

 private:
  std::map<std::string, Sprite> _downloadMap;
};

}  // namespace tavinore::inline Framework
