/*
 * Installs the build's game with cmake into a temporary directory whose lifetime is that of the
 * object. The constructor throws if the installer fails.
 */
#pragma once

#include <stdexcept>

#include "support/ChildProcess.h"
#include "support/TemporaryDirectory.h"

namespace tavinore {

// This build's game, installed in a directory that goes again.
class Installation {
 public:
  Installation() {
    // The parent is taken twice because the program lies one folder below the build's root:
    // build/bin/tavinore gives build.
    const std::filesystem::path build =
        std::filesystem::path(BuiltProgram("tavinore")).parent_path().parent_path();
    ChildProcess installer({"cmake", "--install", build, "--prefix", Prefix()});
    while (installer.ReadLine()) continue;
    if (installer.Wait() != 0) throw std::runtime_error("the game cannot be installed");
  }

  const std::filesystem::path& Prefix() const { return _prefix.Path(); }
  std::string Program() const { return Prefix() / "bin/tavinore"; }

 private:
  TemporaryDirectory _prefix;
};

}  // namespace tavinore
