/*
 * Checks the device's id and the opening of web addresses by what they leave behind in files and
 * processes. A script named like the system's opener is put on the PATH and writes down how it was
 * called. It runs as a process of its own, so the tests poll for its traces. Destroying the
 * globals ends one run, and the next has to start from what is on disk.
 */
#include "platform/device/Device.h"

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "platform/core/Clock.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "support/TemporaryDirectory.h"
#include "support/threads/ThreadLimit.h"

namespace tavinore {
namespace {

// Tries for about ten seconds, 2000 times 5 ms, and then asks once more for the answer. The
// condition is called repeatedly, so it must not change what it looks at.
bool Eventually(const std::function<bool()>& condition) {
  for (int tries = 0; tries < 2000 && !condition(); ++tries) std::this_thread::sleep_for(5ms);
  return condition();
}

// Destroying the globals forgets the id in memory, so a second run can only repeat it from the
// directory.
std::string IdOfARunIn(const TemporaryDirectory& data) {
  Device::Configure({.dataDirectory = data.Path()});
  std::string id = Device::UniqueId();
  DestroyGlobals();
  return id;
}

TEST(DeviceTest, TheIdBelongsToItsDataDirectory) {
  const TemporaryDirectory data;
  const TemporaryDirectory other;
  const std::string id = IdOfARunIn(data);
  EXPECT_EQ(IdOfARunIn(data), id);
  EXPECT_NE(IdOfARunIn(other), id);
}

TEST(DeviceTest, TheOpenerGetsTheAddressWholeAndLeavesNoZombie) {
  const TemporaryDirectory bin;
  // Writes its process id, the number of arguments and the first one. A count of 1 shows that the
  // address was neither split at the space nor run through a shell.
  const auto opener = bin.Write("xdg-open", "#!/bin/sh\necho \"$$ $# $1\" >> \"$0.calls\"\n");
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  int refused = 0;
  Log::SetSink([&refused](Log::Channel, std::string_view) { ++refused; });

  const std::string path = std::getenv("PATH");
  // With only this directory on the PATH, the real opener cannot be found. The script still runs,
  // as it names its shell in full and echo is built in.
  setenv("PATH", bin.Path().c_str(), 1);
  // An opener would read this as an option, so it is refused with one log message and does not
  // reach the script.
  Device::OpenUrl("--manual");
  Device::OpenUrl("https://example.org/a b;$(false)");
  setenv("PATH", path.c_str(), 1);
  DestroyGlobals();

  EXPECT_EQ(refused, 1);
  // The line is complete once its newline is there.
  ASSERT_TRUE(Eventually([&] { return bin.Read("xdg-open.calls").ends_with('\n'); }));
  const std::string calls = bin.Read("xdg-open.calls");
  // Reading stops at the first space, which leaves the process id.
  const pid_t child = std::stoi(calls);
  EXPECT_EQ(calls, std::to_string(child) + " 1 https://example.org/a b;$(false)\n");
  // Signal 0 only asks whether the process exists. A zombie still does, so the call fails only
  // after the child has been waited for.
  EXPECT_TRUE(Eventually([child] { return kill(child, 0) != 0; }));
}

TEST(DeviceTest, TheOpenerGetsTheAddressWhenTheSystemRefusesAThreadToWaitForIt) {
  const TemporaryDirectory bin;
  const auto opener = bin.Write("xdg-open", "#!/bin/sh\necho \"$1\" >> \"$0.calls\"\n");
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH");
  setenv("PATH", bin.Path().c_str(), 1);
  {
    const ThreadLimit::Refusal refusal;
    Device::OpenUrl("https://example.org/");
  }
  setenv("PATH", path.c_str(), 1);
  DestroyGlobals();
  EXPECT_TRUE(Eventually([&] { return bin.Read("xdg-open.calls") == "https://example.org/\n"; }));
}

}  // namespace
}  // namespace tavinore
