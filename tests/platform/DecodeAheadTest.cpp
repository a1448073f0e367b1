#include "platform/assets/DecodeAhead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <stdexcept>
#include <thread>

#include "platform/assets/AssetStore.h"
#include "platform/core/Clock.h"

namespace tavinore {
namespace {

// Sprites of two by two pixels whose bytes tell them apart, and a path that is damaged. It counts its reads,
// from any thread.
class SpriteStore final : public AssetStore {
 public:
  bool Contains(std::string_view path) const override { return path != "missing"; }
  std::vector<std::string> List() const override { return {}; }
  std::string Read(std::string_view path) const override {
    ++reads;
    if (path == "damaged") throw std::runtime_error("damaged");
    const auto shade = static_cast<std::uint8_t>(path.size());
    return EncodeSprite({.width = 2, .height = 2, .pixelWidth = 2, .pixelHeight = 2},
                        std::vector<std::uint8_t>(16, shade));
  }

  mutable std::atomic<int> reads = 0;
};

class DecodeAheadTest : public testing::Test {
 protected:
  Sprite& Make(const std::string& path) { return sprites[path] = Sprite{.path = path}; }

  // Until every decoding asked for has read its sprite, so that none is still waiting for a worker.
  void AwaitReads(int count) const {
    while (store.reads < count) std::this_thread::yield();
  }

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

  const std::optional<Bitmap> copy = ahead.Take(second, true);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->width, 2);
  EXPECT_EQ(copy->pixels, ReadBitmap(store, "bb").pixels);
  const std::optional<Bitmap> picture = ahead.Take(second);
  ASSERT_TRUE(picture) << "kept";
  EXPECT_EQ(picture->pixels, copy->pixels);
  EXPECT_FALSE(ahead.Take(second)) << "taken already";
  EXPECT_FALSE(ahead.Take(damaged));
  EXPECT_TRUE(ahead.Take(first));
  EXPECT_EQ(store.reads, 4) << "only the comparison read again";
}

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
  for (int frame = 0; frame < 7200; ++frame) Clock::AdvanceFrame(1.0F / 60);
  ahead.EndFrame();
  EXPECT_FALSE(ahead.Take(forgotten)) << "not for minutes";

  const Sprite& large = Make("large");
  const Sprite& small = Make("small");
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
  ahead.Request(stale, store, std::size_t{7} << 20);
  PassFrames(ahead, 20);
  AwaitReads(6);
  EXPECT_FALSE(ahead.Take(unseen)) << "it gave way";
  EXPECT_TRUE(ahead.Take(next));
  EXPECT_FALSE(ahead.Take(stale)) << "it found no room in time";
  EXPECT_EQ(store.reads, 6);

  ahead.Request(small, store, 16);
  AwaitReads(7);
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
  PassFrames(ahead, 20);
  ahead.Request(recent, store, std::size_t{6} << 20);
  AwaitReads(2);
  ahead.Request(big, store, std::size_t{4} << 20);
  PassFrames(ahead, 1);
  EXPECT_TRUE(ahead.Take(old)) << "its room alone would not have been enough";
  EXPECT_TRUE(ahead.Take(recent));
  AwaitReads(3);
  EXPECT_TRUE(ahead.Take(big)) << "made once the others had gone";
}

}  // namespace
}  // namespace tavinore
