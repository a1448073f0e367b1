#include <gmock/gmock.h>

#include <deque>

#include "platform/render/BatchPainter.h"
#include "platform/render/CellGrid.h"
#include "platform/ui/Image.h"
#include "support/GameTest.h"

namespace tavinore {
namespace {

using Rgb = std::array<int, 3>;

Rgb PixelAt(const Bitmap& picture, Vec2 point) {
  const std::size_t first =
      (static_cast<std::size_t>(point.y) * picture.width + static_cast<int>(point.x)) * 4;
  return {picture.pixels.at(first), picture.pixels.at(first + 1), picture.pixels.at(first + 2)};
}

auto IsAbout(Rgb color) {
  const auto near = [](int level) { return testing::AllOf(testing::Ge(level - 3), testing::Le(level + 3)); };
  return testing::ElementsAre(near(color[0]), near(color[1]), near(color[2]));
}

Sprite WhiteSprite(int width, int height) {
  return {.decode = [width, height](bool /*halved*/) {
    return Bitmap{width, height,
                  std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 255)};
  }};
}

Sprite WhiteSprite(int side) {
  return WhiteSprite(side, side);
}

Sprite GreySprite(int width, int height, std::uint8_t level) {
  return {.decode = [width, height, level](bool /*halved*/) {
    return Bitmap{width, height,
                  std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, level)};
  }};
}

class RenderTest : public GameTest {
 protected:
  static Ref<Image> AddSquare(const Ref<Node>& parent, Vec2 position, float side, Color color) {
    const Ref<Image> image = parent->AddChild<Image>("square");
    image->SetAnchoredPosition(position);
    image->SetSize({side, side});
    image->SetColor(color);
    return image;
  }
};

TEST_F(RenderTest, BlendsAddsGreysAndClips) {
  const Ref<Node> ground = AddSquare(Scene::Overlay(), {}, 2000, {0, 0, 0.8f});
  AddSquare(ground, {-200, 0}, 50, {1, 0, 0, 0.5f});
  AddSquare(ground, {-100, 0}, 50, {1, 0, 0, 0.5f})->SetBlend(Blend::Add);
  AddSquare(ground, {0, 0}, 50, {0, 1, 0})->SetMaterial(Material::Gray);
  const Ref<Node> window = AddSquare(ground, {200, 0}, 50, {});
  window->SetClipsChildren(true);
  AddSquare(window, {}, 150, {1, 1, 0})->SetLocalRotation(30);

  const Bitmap picture = game->Capture();
  const auto at = [&](float x) { return PixelAt(picture, options.size / 2 + Vec2{x, 0}); };
  EXPECT_THAT(at(-200), IsAbout({128, 0, 102}));
  EXPECT_THAT(at(-100), IsAbout({128, 0, 204}));
  EXPECT_THAT(at(0), IsAbout({150, 150, 150}));
  EXPECT_THAT(at(224), IsAbout({255, 255, 0}));
  EXPECT_THAT(at(226), IsAbout({0, 0, 204}));
}

TEST_F(RenderTest, ADialogPopsInAndTakesATouch) {
  constexpr Vec2 kNearTheEdge{120, 667};
  AddSquare(Scene::Overlay(), {}, 2000, {0, 0, 0});
  const Ref<Node> dialog = game->View("Common/UI/Dialog.prefab");
  dialog->Scale(1, 300ms).From(0).SetEase(Ease::OutBack);
  dialog->Find("@btn_close")->SetPointerHandlers({.click = [dialog] { dialog->Destroy(); }});
  const auto red = [this](Vec2 point) { return PixelAt(game->Capture(), point)[0]; };

  game->Frames(2);
  EXPECT_GT(red(options.size / 2), 200);
  EXPECT_EQ(red(kNearTheEdge), 0);
  game->Frames(20);
  EXPECT_GT(red(kNearTheEdge), 200);
  game->Tap("View", "@btn_close");
  EXPECT_EQ(red(options.size / 2), 0);
}

// A game's atlas page: glyphs come and go in their hundreds, and among them large pictures, a few dozen at a
// time. Once both have come and gone for a while, the page must still take a large picture while most of it
// is free, and not be left too broken up by glyphs in the places that large ones gave back.
TEST(CellGridTest, GlyphsDoNotBreakUpTheRoomThatLargePicturesGiveBack) {
  constexpr int kRounds = 3000;
  constexpr std::size_t kLiveGlyphs = 800;
  constexpr std::size_t kLiveLarge = 30;
  constexpr int kGlyphsEachRound = 5;
  unsigned seed = 1;
  const auto random = [&seed](int below) {
    seed = seed * 1103515245 + 12345;
    return static_cast<int>((seed >> 8) & 0xffff) % below;
  };
  CellGrid grid;
  std::deque<CellGrid::Area> glyphs;
  std::deque<CellGrid::Area> large;
  for (int round = 0; round < kRounds; ++round) {
    const int side = 120 + random(150);
    const std::optional<CellGrid::Area> picture = grid.Take(side, side + random(100));
    ASSERT_TRUE(picture) << "no room for a large picture in round " << round;
    large.push_back(*picture);
    if (large.size() > kLiveLarge) grid.GiveBack(large.front()), large.pop_front();
    for (int i = 0; i < kGlyphsEachRound; ++i) {
      const int width = 10 + random(30);
      const std::optional<CellGrid::Area> glyph = grid.Take(width, 18 + random(30));
      ASSERT_TRUE(glyph) << "no room for a glyph in round " << round;
      glyphs.push_back(*glyph);
      if (glyphs.size() > kLiveGlyphs) grid.GiveBack(glyphs.front()), glyphs.pop_front();
    }
  }
}

TEST(BatchPainterTest, ReordersOnlyQuadsThatDoNotOverlap) {
  const Sprite backdrop = WhiteSprite(1000);  // Large enough for a page of its own.
  BatchPainter painter;
  const auto batchesFor = [&](float step) {
    painter.BeginFrame({1000, 100}, true);
    for (int i = 0; i < 6; ++i) {
      const float x = static_cast<float>(i) * step;
      painter.DrawQuad(i % 2 == 0 ? &backdrop : nullptr,
                       {{{{x, 0}}, {{x + 50, 0}}, {{x + 50, 50}}, {{x, 50}}}}, Material::Default,
                       Blend::Normal);
    }
    return painter.Batches().size();
  };
  EXPECT_EQ(batchesFor(100), 2U);
  EXPECT_EQ(batchesFor(40), 6U);
}

// A sprite that is first drawn much smaller than it was made needs only its halved copy.
TEST(BatchPainterTest, DecodesASpriteDrawnSmallOnceAndKeepsNoFullCopy) {
  int decodes = 0;
  constexpr int kSide = 200;
  const Sprite sprite{
      .path = "small.png", .pixelSize = {kSide, kSide}, .decode = [&decodes](bool /*halved*/) {
        ++decodes;
        return Bitmap{kSide, kSide, std::vector<std::uint8_t>(std::size_t{kSide} * kSide * 4, 255)};
      }};
  BatchPainter painter;
  const auto draw = [&](float side) {
    painter.BeginFrame({1000, 1000}, true);
    painter.DrawQuad(&sprite,
                     {{{{0, 0}, {0, 0}}, {{side, 0}, {1, 0}}, {{side, side}, {1, 1}}, {{0, side}, {0, 1}}}},
                     Material::Default, Blend::Normal);
    const Atlas::Changes changes = painter.GetAtlas().TakeChanges();
    std::vector<int> widths;
    for (const Atlas::Upload& upload : changes.uploads) widths.push_back(upload.bitmap.width);
    return widths;
  };

  EXPECT_THAT(draw(40), testing::ElementsAre(kSide / 2 + 2));
  EXPECT_EQ(decodes, 1);
  EXPECT_THAT(draw(40), testing::IsEmpty());
  // Drawn at its size, it is made whole.
  EXPECT_THAT(draw(kSide), testing::ElementsAre(kSide + 2));
  EXPECT_EQ(decodes, 2);
}

// More than fits goes by, of large sprites and of small ones, past one that stays on screen.
TEST(AtlasTest, MakesRoomByDroppingOnlyWhatIsOffScreen) {
  for (const int size : {700, 250}) {
    Atlas atlas;
    const Sprite staying = WhiteSprite(30);
    const std::deque<Sprite> passing(100, WhiteSprite(size));
    std::size_t uploads = 0;
    int lastPage = 0;
    for (const Sprite& sprite : passing) {
      atlas.BeginFrame();
      const Atlas::Region first = atlas.Find(&sprite, Material::Default, false);
      const Atlas::Region second = atlas.Find(&staying, Material::Default, false);
      const Rect overlap = Rect{first.uvOrigin, first.uvOrigin + first.uvSize}.Intersection(
          {second.uvOrigin, second.uvOrigin + second.uvSize});
      EXPECT_TRUE(first.page != second.page || overlap.IsEmpty());
      lastPage = std::max(lastPage, first.page);
      uploads += atlas.TakeChanges().uploads.size();
    }
    // Each passing one, and the one that stays: a small one does not lie beside a large one, so the first
    // frame's two go up apart.
    EXPECT_EQ(uploads, passing.size() + 1);
    EXPECT_LE(lastPage, size == 250 ? 0 : 10);

    // All at once exceeds the budget, and must not then be made anew in every frame.
    for (int frame = 0; frame < 3; ++frame) {
      atlas.BeginFrame();
      for (const Sprite& sprite : passing) atlas.Find(&sprite, Material::Default, false);
      EXPECT_EQ(atlas.TakeChanges().uploads.empty(), frame > 0);
    }
  }
}

// Each upload to a page costs the graphics driver as much as many pixels do, and a frame may bring dozens of
// new glyphs. Those that lie together go up as one, but never over what an earlier frame put there.
TEST(AtlasTest, UploadsWhatAFrameAddsToAPageTogetherAroundWhatIsThere) {
  Atlas atlas;
  const Sprite earlier = GreySprite(80, 80, 10);
  atlas.BeginFrame();
  const Atlas::Region kept = atlas.Find(&earlier, Material::Default, false);
  atlas.TakeChanges();

  std::deque<Sprite> glyphs;
  std::vector<int> levels;
  const auto add = [&](int width, int height) {
    levels.push_back(20 + static_cast<int>(levels.size()));
    glyphs.push_back(GreySprite(width, height, static_cast<std::uint8_t>(levels.back())));
  };
  for (int i = 0; i < 40; ++i) add(20 + i % 7, 30 + i % 5);
  add(1024, 80);  // Beside the earlier sprite,
  add(1024, 80);  // and below it.
  std::vector<Atlas::Region> regions;
  atlas.BeginFrame();
  atlas.Find(&earlier, Material::Default, false);
  for (const Sprite& glyph : glyphs) regions.push_back(atlas.Find(&glyph, Material::Default, false));
  const Atlas::Changes changes = atlas.TakeChanges();
  EXPECT_LE(changes.uploads.size(), 3);

  const auto covers = [](const Atlas::Upload& upload, Vec2 pixel) {
    return upload.x <= pixel.x && pixel.x < upload.x + upload.bitmap.width && upload.y <= pixel.y &&
           pixel.y < upload.y + upload.bitmap.height;
  };
  const auto uploadedAt = [&](Vec2 pixel) -> std::optional<int> {
    for (const Atlas::Upload& upload : changes.uploads) {
      if (upload.page != kept.page || !covers(upload, pixel)) continue;
      const int x = static_cast<int>(pixel.x) - upload.x;
      const int y = static_cast<int>(pixel.y) - upload.y;
      return upload.bitmap.pixels.at((static_cast<std::size_t>(y) * upload.bitmap.width + x) * 4);
    }
    return std::nullopt;
  };
  // The middle and the corners of each, and the padding at its edge, which repeats the corner.
  constexpr float kPage = CellGrid::kPageSize;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    SCOPED_TRACE(i);
    const Vec2 origin = regions[i].uvOrigin * kPage;
    const Vec2 size = regions[i].pixelSize;
    for (const Vec2 point : {origin, origin + size * 0.5F, origin + size - Vec2{1, 1}, origin - Vec2{1, 1}}) {
      EXPECT_EQ(uploadedAt(point), levels[i]);
    }
  }
  const Vec2 keptOrigin = kept.uvOrigin * kPage;
  for (const Vec2 point : {keptOrigin - Vec2{1, 1}, keptOrigin, keptOrigin + kept.pixelSize}) {
    EXPECT_FALSE(uploadedAt(point));
  }
}

// A tree game keeps its backdrop, board and tree on screen, and in turn shows the frost of a freeze, a
// banner, the magic cards' dialog and another banner. Each of them must stay for the whole game once it has
// been drawn.
TEST(AtlasTest, KeepsWhatATreeGameShowsByTurns) {
  Atlas atlas;
  const Sprite glyph = WhiteSprite(30);
  const std::deque<Sprite> always{WhiteSprite(800, 400), WhiteSprite(800, 400), WhiteSprite(890),
                                  WhiteSprite(375, 325), WhiteSprite(384)};
  const std::deque<Sprite> freeze{WhiteSprite(712)};
  const std::deque<Sprite> banner{WhiteSprite(640, 180)};
  const std::deque<Sprite> cards{WhiteSprite(300, 625), WhiteSprite(300, 625), WhiteSprite(300, 625),
                                 WhiteSprite(625, 155), WhiteSprite(300)};
  const std::deque<Sprite> otherBanner{WhiteSprite(640, 180)};
  for (int round = 0; round < 3; ++round) {
    std::size_t uploads = 0;
    for (const auto* shown : {&freeze, &banner, &cards, &otherBanner}) {
      for (int frame = 0; frame < 60; ++frame) {
        atlas.BeginFrame();
        atlas.Find(&glyph, Material::Default, false);
        for (const auto* sprites : {&always, shown}) {
          for (const Sprite& sprite : *sprites) atlas.Find(&sprite, Material::Default, false);
        }
        uploads += atlas.TakeChanges().uploads.size();
      }
    }
    SCOPED_TRACE(round);
    EXPECT_EQ(uploads, round == 0 ? 1 + always.size() + freeze.size() + 2 * banner.size() + cards.size() : 0);
  }
}

}  // namespace
}  // namespace tavinore
