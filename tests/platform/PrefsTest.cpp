/*
 * Runs the store on a temporary directory and checks what survives restarts, kills, damaged files,
 * a full disk and refused threads. Restart closes the store and opens it again, so values read
 * after it come from the file and not from memory. The failures are real ones, made with signals,
 * resource limits and rewritten bytes. Limits and signal handlers belong to the whole process, so
 * they are held by objects that undo them at the end of a scope.
 */
#include "platform/prefs/Prefs.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/prefs/DirectoryLock.h"
#include "support/TemporaryDirectory.h"
#include "support/threads/ThreadLimit.h"

namespace tavinore {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// While it lives, no file may grow: every write of the store fails as on a full disk.
class FullDisk {
 public:
  // A write beyond the limit raises SIGXFSZ, which by default ends the process; ignored, it lets
  // the write fail with an error. It is therefore ignored before the limit drops. The hard limit
  // stays as it was, or the soft one could not be raised again.
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &_roomy);
    const rlimit full{.rlim_cur = 0, .rlim_max = _roomy.rlim_max};
    _handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    // The limit goes up first, so that no write meets it with the default handler back in place.
    setrlimit(RLIMIT_FSIZE, &_roomy);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  rlimit _roomy{};
  void (*_handler)(int) = nullptr;
};

class PrefsTest : public testing::Test {
 protected:
  // Closes the store while its directory still exists, as the fixture's members are destroyed
  // after this.
  void TearDown() override { DestroyGlobals(); }

  Prefs::OpenResult Restart() {
    // Closing also writes changes that were not flushed yet. The log is emptied after that and the
    // sink set before Open, so the log holds what the new store says.
    DestroyGlobals();
    log.clear();
    Log::SetSink([this](Log::Channel, std::string_view line) { log.emplace_back(line); });
    return Prefs::Open(data.Path());
  }

  // One letter throughout, and long enough to span several disk blocks, so a mixture of two frames
  // would not compare equal.
  static std::string RecordOf(int frame) { return std::string(20000, static_cast<char>('a' + frame % 26)); }

  // Each frame asks for its flush between a grant and its mark.
  [[noreturn]] void PlayUntilKilled(std::chrono::microseconds lifetime) {
    Prefs::Open(data.Path());
    for (bool first = true;; first = false) {
      const int frame = Prefs::GetInt("granted") + 1;
      Prefs::SetInt("granted", frame);
      Prefs::Save();
      Prefs::SetString("record", RecordOf(frame));
      Prefs::SetInt("claimed", frame);
      Prefs::EndFrame();
      if (!first) continue;
      // Puts one whole new frame on disk before the countdown starts, so even a lifetime of zero
      // leaves progress for the test to find.
      Prefs::FlushAndWait();
      std::thread([lifetime] {
        std::this_thread::sleep_for(lifetime);
        kill(getpid(), SIGKILL);
      }).detach();
    }
  }

  TemporaryDirectory data;
  std::vector<std::string> log;
};

TEST_F(PrefsTest, ValuesKeepTheirKindAndDeletionsLastAcrossRestarts) {
  // The length is given because the string would otherwise end at the zero byte.
  const std::string binary("a\0\xFF", 3);
  Restart();
  Prefs::SetInt("number", -7);
  Prefs::SetString("digits", "007");
  Prefs::SetString("empty", "");
  Prefs::SetString("binary", binary);
  Prefs::SetInt("deleted", 1);
  Prefs::FlushAndWait();
  Prefs::DeleteKey("deleted");

  EXPECT_FALSE(Restart().damagedFile);
  EXPECT_EQ(Prefs::GetInt("number"), -7);
  EXPECT_EQ(Prefs::GetString("digits"), "007");
  // A string of digits is not converted: asking for an int gives the default.
  EXPECT_EQ(Prefs::GetInt("digits", 3), 3);
  EXPECT_EQ(Prefs::GetString("empty", "absent"), "");
  EXPECT_EQ(Prefs::GetString("binary"), binary);
  EXPECT_FALSE(Prefs::Get("deleted"));

  Prefs::DeleteAll();
  Prefs::SetInt("number", -7);
  Restart();
  EXPECT_FALSE(Prefs::Get("digits"));
  EXPECT_EQ(Prefs::GetInt("number"), -7);
}

TEST_F(PrefsTest, AKilledProcessReopensOnAWholeFrame) {
  int lastFrame = 0;
  for (int round = 0; round < 20; ++round) {
    // The child process opens the same directory, so this one must let go of it first. The
    // lifetimes run from 0 to 13.3 ms, to kill at different points of a frame.
    DestroyGlobals();
    ASSERT_EXIT(PlayUntilKilled(std::chrono::microseconds(round * 700)), testing::KilledBySignal(SIGKILL),
                "");
    ASSERT_FALSE(Restart().damagedFile);
    const int frame = Prefs::GetInt("granted");
    ASSERT_GT(frame, lastFrame);
    ASSERT_EQ(Prefs::GetInt("claimed"), frame);
    // Compared inside ASSERT_TRUE, which keeps 20000 letters out of a failure's message.
    ASSERT_TRUE(Prefs::GetString("record") == RecordOf(frame));
    lastFrame = frame;
  }
}

TEST_F(PrefsTest, EveryDamagedStoreIsSetAsideAsItWas) {
  Restart();
  Prefs::SetString("record", RecordOf(0));
  DestroyGlobals();
  const std::string sound = data.Read("prefs.db");
  // Not a store at all, one cut in half, and one with its second 4096 bytes overwritten but its
  // beginning intact.
  const std::vector<std::string> damaged{"not a database", sound.substr(0, sound.size() / 2),
                                         std::string(sound).replace(4096, 4096, 4096, '\x55')};

  std::vector<std::string> kept;
  std::vector<std::filesystem::path> files;
  for (const std::string& bytes : damaged) {
    DestroyGlobals();
    data.Write("prefs.db", bytes);
    files.push_back(Restart().damagedFile.value());
    EXPECT_FALSE(Prefs::Get("record"));
    Prefs::SetInt("fresh", 1);
    EXPECT_TRUE(Prefs::FlushAndWait());
  }
  // Read after the last round, so a file set aside later that replaced an earlier one would show.
  for (const auto& file : files) kept.push_back(data.Read(file));
  EXPECT_TRUE(kept == damaged);
}

TEST_F(PrefsTest, ADirectoryInUseOrUnwritableIsRefusedUntouched) {
  // The test holds the lock as another running copy would. The file's content is no valid store,
  // yet it must not be set aside while the lock is held.
  const DirectoryLock firstCopy(data.Path());
  const auto file = data.Write("prefs.db", "being written");
  EXPECT_THAT([&] { Restart(); }, ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
  // A path below a regular file cannot be made into a directory.
  EXPECT_THAT([&] { Prefs::Open(file / "below"); }, ThrowsMessage<std::runtime_error>(HasSubstr("below")));
  EXPECT_EQ(data.Read("prefs.db"), "being written");
}

TEST_F(PrefsTest, AFullDiskIsLoggedOnceAndTheChangesGoWithTheNextGoodFlush) {
  Restart();
  int written = 0;
  {
    const FullDisk full;
    Prefs::SetString("record", RecordOf(0));
    for (int gold = 1; gold <= 3; ++gold) {
      Prefs::SetInt("gold", gold);
      written += Prefs::FlushAndWait() ? 1 : 0;
    }
  }

  EXPECT_EQ(written, 0);
  // Nothing has been set since the failures, so this flush has to carry what they left behind.
  EXPECT_TRUE(Prefs::FlushAndWait());
  EXPECT_THAT(log, testing::ElementsAre(HasSubstr("could not be saved")));
  Restart();
  EXPECT_EQ(Prefs::GetInt("gold"), 3);
  EXPECT_TRUE(Prefs::GetString("record") == RecordOf(0));
}

// Without a writer thread, each flush is written in the frame that asks for it, and one that fails goes with
// the next.
TEST_F(PrefsTest, NoFlushIsLostWhileTheSystemRefusesTheWriterAThread) {
  // Refused before the store opens and until the test ends, so the store never gets its thread.
  const ThreadLimit::Refusal refusal;
  Restart();
  for (int frame = 1; frame <= 3; ++frame) {
    Prefs::SetInt("granted", frame);
    Prefs::Save();
    Prefs::SetInt("claimed", frame);
    Prefs::EndFrame();
  }
  bool written = true;
  {
    const FullDisk full;
    Prefs::SetString("record", RecordOf(0));
    written = Prefs::FlushAndWait();
  }
  EXPECT_FALSE(written);
  EXPECT_TRUE(Prefs::FlushAndWait());

  Restart();
  EXPECT_EQ(Prefs::GetInt("granted"), 3);
  EXPECT_EQ(Prefs::GetInt("claimed"), 3);
  EXPECT_TRUE(Prefs::GetString("record") == RecordOf(0));
}

}  // namespace
}  // namespace tavinore
