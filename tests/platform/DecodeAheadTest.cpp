/*
 * Checks which pictures a background decoder makes, keeps and gives up while sprites compete for
 * limited room. A test requests sprites with a size in bytes, waits until the store has counted
 * the reads it expects, and then takes the pictures; an empty result means that the caller has to
 * decode for itself. Ageing depends on the clock and on EndFrame, which the tests move by hand.
 * Other tests refuse threads or hold reads up, to see that no picture or room is lost and that
 * shutting down does not wait for the queue.
 */
#include "platform/assets/DecodeAhead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>

#include "platform/assets/AssetStore.h"
#include "platform/core/Clock.h"
#include "support/threads/ThreadLimit.h"

namespace tavinore {
namespace {

// Sprites of two by two pixels whose bytes tell them apart, and a path that is damaged. It counts its reads,
// from any thread, and holds them up while it is shut.
class SpriteStore final : public AssetStore {
 public:
  bool Contains(std::string_view path) const override { return path != "missing"; }
  std::vector<std::string> List() const override { return {}; }
  std::string Read(std::string_view path) const override {
    // Counted before the wait, so a test can see that a worker is held up in here.
    ++reads;
    while (shut) std::this_thread::yield();
    if (path == "damaged") throw std::runtime_error("damaged");
    // The shade is the length of the path, so sprites whose pictures are compared need paths of
    // different lengths.
    const auto shade = static_cast<std::uint8_t>(path.size());
    return EncodeSprite({.width = 2, .height = 2, .pixelWidth = 2, .pixelHeight = 2},
                        std::vector<std::uint8_t>(16, shade));
  }

  // Read is const and runs on several threads, so the counter has to be both mutable and atomic.
  mutable std::atomic<int> reads = 0;
  std::atomic<bool> shut = false;
};

class DecodeAheadTest : public testing::Test {
 protected:
  // A map does not move its elements, so the references handed out stay valid while more sprites
  // are added.
  Sprite& Make(const std::string& path) { return sprites[path] = Sprite{.path = path}; }

  // Until every decoding asked for has read its sprite, so that none is still waiting for a worker.
  void AwaitReads(int count) const {
    // Measured in real time, because the game's clock stands still while a test waits. A read that
    // never comes then fails the test instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (store.reads < count) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << store.reads << " of " << count << " read";
      std::this_thread::yield();
    }
  }

  // Declared before the decoder, so it is destroyed after it and workers can finish reading.
  SpriteStore store;
  std::map<std::string, Sprite> sprites;  // Outlives the decoder, as the package's sprites do.
  DecodeAhead ahead;
};

TEST_F(DecodeAheadTest, GivesEachPictureOnceUnlessKeptAndLeavesFailuresToTheCaller) {
  const Sprite& first = Make("a");
  const Sprite& second = Make("bb");
  const Sprite& damaged = Make("damaged");
  for (const Sprite* sprite : {&first, &second, &damaged}) ahead.Request(*sprite, store, 16);
  AwaitReads(3);

  // With true the picture stays for another Take; without it, the picture is handed over and gone.
  const std::optional<Bitmap> copy = ahead.Take(second, true);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->width, 2);
  EXPECT_EQ(copy->pixels, ReadBitmap(store, "bb").pixels);
  const std::optional<Bitmap> picture = ahead.Take(second);
  ASSERT_TRUE(picture) << "kept";
  EXPECT_EQ(picture->pixels, copy->pixels);
  EXPECT_FALSE(ahead.Take(second)) << "taken already";
  // The error thrown on the worker does not come out here; the caller just gets no picture.
  EXPECT_FALSE(ahead.Take(damaged));
  EXPECT_TRUE(ahead.Take(first));
  EXPECT_EQ(store.reads, 4) << "only the comparison read again";
}

// The clock makes pictures older, and EndFrame is where room can pass from stale ones to sprites
// that wait.
void PassFrames(DecodeAhead& ahead, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    Clock::AdvanceFrame(1.0F / 60);
    ahead.EndFrame();
  }
}

TEST_F(DecodeAheadTest, KeepsPicturesUntilTakenAndGivesTheRoomOfStaleOnesToLaterSprites) {
  const Sprite& late = Make("late");
  ahead.Request(late, store, 16);
  AwaitReads(1);
  PassFrames(ahead, 30);
  EXPECT_TRUE(ahead.Take(late)) << "nothing else wanted its room";
  const Sprite& forgotten = Make("forgotten");
  ahead.Request(forgotten, store, 16);
  AwaitReads(2);
  ASSERT_TRUE(ahead.Take(forgotten, true)) << "made, and kept";
  PassFrames(ahead, 2);
  // Two minutes pass on the clock without an EndFrame, so the single call after the loop has to
  // notice the age.
  for (int frame = 0; frame < 7200; ++frame) Clock::AdvanceFrame(1.0F / 60);
  ahead.EndFrame();
  EXPECT_FALSE(ahead.Take(forgotten)) << "not for minutes";

  const Sprite& large = Make("large");
  const Sprite& small = Make("small");
  // These 7 MiB and the 2 MiB of the next request do not fit together. Only the large one is read
  // at first, which makes three reads, and taking it lets the small one start.
  ahead.Request(large, store, std::size_t{7} << 20);
  ahead.Request(small, store, std::size_t{2} << 20);
  AwaitReads(3);
  EXPECT_TRUE(ahead.Take(large));
  AwaitReads(4);
  EXPECT_TRUE(ahead.Take(small)) << "made once the large one had gone";

  const Sprite& unseen = Make("unseen");
  ahead.Request(unseen, store, std::size_t{7} << 20);
  AwaitReads(5);
  ASSERT_TRUE(ahead.Take(unseen, true));
  PassFrames(ahead, 2);
  const Sprite& next = Make("next");
  const Sprite& stale = Make("stale");
  ahead.Request(next, store, std::size_t{2} << 20);
  // Once unseen gives way, next gets its room. Another 7 MiB do not fit beside next, so this
  // request lapses without a read and the count stays at 6.
  ahead.Request(stale, store, std::size_t{7} << 20);
  PassFrames(ahead, 20);
  AwaitReads(6);
  EXPECT_FALSE(ahead.Take(unseen)) << "it gave way";
  EXPECT_TRUE(ahead.Take(next));
  EXPECT_FALSE(ahead.Take(stale)) << "it found no room in time";
  EXPECT_EQ(store.reads, 6);

  ahead.Request(small, store, 16);
  AwaitReads(7);
  // Drops pictures that are finished but not yet taken as well.
  ahead.Forget();
  EXPECT_FALSE(ahead.Take(small));
}

TEST_F(DecodeAheadTest, DropsNothingForASpriteThatWouldStillFindNoRoom) {
  const Sprite& old = Make("old");
  const Sprite& recent = Make("recent");
  const Sprite& big = Make("big");
  ahead.Request(old, store, std::size_t{1} << 20);
  AwaitReads(1);
  ASSERT_TRUE(ahead.Take(old, true));
  // Ages old alone, since recent is requested afterwards.
  PassFrames(ahead, 20);
  ahead.Request(recent, store, std::size_t{6} << 20);
  AwaitReads(2);
  // Dropping old would free 1 MiB, but 6 + 4 = 10 MiB would still be too much. Giving it up would
  // cost a picture and gain nothing, so both stay until they are taken.
  ahead.Request(big, store, std::size_t{4} << 20);
  PassFrames(ahead, 1);
  EXPECT_TRUE(ahead.Take(old)) << "its room alone would not have been enough";
  EXPECT_TRUE(ahead.Take(recent));
  AwaitReads(3);
  EXPECT_TRUE(ahead.Take(big)) << "made once the others had gone";
}

// Each of these calls may find room for a sprite, and then want a worker for it.
TEST_F(DecodeAheadTest, LosesNoPictureWhenTheSystemRefusesAWorker) {
  enum class Call { Request, EndFrame, Take };
  const Sprite& held = Make("held");
  const Sprite& next = Make("next");
  const Sprite& small = Make("small");
  for (const Call made : {Call::Request, Call::EndFrame, Call::Take}) {
    SCOPED_TRACE(static_cast<int>(made));
    // A new decoder for each call, while the store goes on counting; hence the reads are compared
    // with the number at the start of the round.
    DecodeAhead fresh;
    const int reads = store.reads;
    fresh.Request(held, store, std::size_t{7} << 20);
    AwaitReads(reads + 1);
    ASSERT_TRUE(fresh.Take(held, true));
    PassFrames(fresh, 5);
    fresh.Request(next, store, std::size_t{2} << 20);  // It waits for the room of the other.
    // Begins only after held was made, so the decoder has one worker already. The pictures below
    // have to come from that one.
    const ThreadLimit::Refusal refusal;
    const auto call = [&] {
      switch (made) {
        case Call::Request:
          PassFrames(fresh, 1);
          fresh.Request(small, store, 16);  // The latest goes first.
          EXPECT_TRUE(fresh.Take(small));
          break;
        case Call::EndFrame:
          PassFrames(fresh, 6);
          EXPECT_TRUE(fresh.Take(next));
          break;
        case Call::Take:
          // Taking held frees its 7 MiB, which lets next start.
          EXPECT_TRUE(fresh.Take(held));
          EXPECT_TRUE(fresh.Take(next));
          break;
      }
    };
    EXPECT_NO_THROW(call());
  }
}

TEST_F(DecodeAheadTest, CarriesOnWithTheWorkersThatItHasAndHoldsNoRoomWithoutOne) {
  {
    const ThreadLimit::Refusal refusal;
    const Sprite& large = Make("large");
    ahead.Request(large, store, std::size_t{7} << 20);
    PassFrames(ahead, 2);
    EXPECT_FALSE(ahead.Take(large)) << "it is decoded as it is drawn";
    // Asked for once more and left lying. If its 7 MiB stayed reserved, the 2 MiB of the next
    // sprite would find no room.
    ahead.Request(large, store, std::size_t{7} << 20);
  }
  const Sprite& later = Make("later");
  const int reads = store.reads;
  ahead.Request(later, store, std::size_t{2} << 20);
  AwaitReads(reads + 1);
  EXPECT_TRUE(ahead.Take(later)) << "the room of a sprite that no worker would decode was held";

  // A worker that is held up, and none more to be had.
  SpriteStore slow;
  slow.shut = true;
  // Declared after its store, so it is destroyed first.
  DecodeAhead few;
  const Sprite& first = Make("first");
  const int before = ThreadLimit::Started();
  few.Request(first, slow, 16);
  while (slow.reads < 1) std::this_thread::yield();
  std::vector<const Sprite*> queued;
  {
    const ThreadLimit::Refusal refusal;
    for (const char* path : {"b", "cc", "ddd"}) few.Request(*queued.emplace_back(&Make(path)), slow, 16);
    few.EndFrame();
  }
  slow.shut = false;
  while (slow.reads < 4) std::this_thread::yield();
  // One worker was started in all, and it went on to decode the three sprites that had queued up
  // behind the first.
  EXPECT_EQ(ThreadLimit::Started(), before + 1);
  for (const Sprite* sprite : queued) {
    const std::optional<Bitmap> picture = few.Take(*sprite);
    ASSERT_TRUE(picture) << sprite->path;
    EXPECT_EQ(picture->pixels, ReadBitmap(slow, sprite->path).pixels);
  }
  EXPECT_TRUE(few.Take(first));
}

TEST_F(DecodeAheadTest, StopsWithoutTheDecodingsThatWait) {
  store.shut = true;
  const int threads = ThreadLimit::Started();
  auto doomed = std::make_unique<DecodeAhead>();
  // More requests than workers, so that some are still waiting when the decoder is destroyed.
  for (int i = 0; i < 30; ++i) doomed->Request(Make(std::string(i + 1, 'x')), store, 16);
  // Each worker holds one decoding up.
  const int workers = ThreadLimit::Started() - threads;
  while (store.reads < workers) std::this_thread::yield();
  // The held decodings go on only once the queue is being destroyed, which first drops those that wait.
  std::atomic<bool> destroying = false;
  // The reset below waits for workers that are stuck in Read, so another thread has to open the
  // store.
  const std::jthread opener([this, &destroying] {
    while (!destroying) std::this_thread::yield();
    // Gives the destructor time to empty the queue. If the store opened sooner, a worker could
    // pick up another sprite and the count would be too high.
    std::this_thread::sleep_for(300ms);
    store.shut = false;
  });
  destroying = true;
  doomed.reset();
  EXPECT_EQ(store.reads, workers);
}

// A system that cannot tell how many cores it has gets the same workers for sprites as for glyphs (see
// TextTest).
TEST_F(DecodeAheadTest, TakesOneWorkerWhenTheSystemDoesNotSayHowManyCoresItHas) {
  // The standard library reports 0 cores when it does not know the number.
  const ThreadLimit::ReportedCores unknown(0);
  // Keeps the requests piled up, so that a second worker would be started here if the limit
  // allowed one.
  store.shut = true;
  const int threads = ThreadLimit::Started();
  DecodeAhead fresh;
  for (int i = 0; i < 10; ++i) fresh.Request(Make(std::string(i + 1, 'x')), store, 16);
  EXPECT_EQ(ThreadLimit::Started() - threads, 1);
  store.shut = false;
  AwaitReads(10);
}

}  // namespace
}  // namespace tavinore
