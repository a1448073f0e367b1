/*
 * Checks text from shaping through line layout to the glyph pictures that are drawn, and typing
 * into a field. Most tests add a text node to the overlay at font size 40 and read its laid-out
 * glyphs, or draw it into a painter that records which cached pictures it was given. The drawing
 * tests move the clock for each frame, because the size a glyph is made for depends on how the
 * text's scale behaves from frame to frame.
 */
#include <gmock/gmock.h>

#include <functional>
#include <utility>

#include "platform/core/Clock.h"
#include "platform/core/Utf8.h"
#include "platform/render/Painter.h"
#include "platform/scene/Prefab.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/text/GlyphCache.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/InputField.h"
#include "support/GameTest.h"
#include "support/threads/ThreadLimit.h"

namespace tavinore {
namespace {

class TextTest : public GameTest {
 protected:
  // An empty size sets no box to wrap or shrink to. Nodes stay on the overlay under the name
  // "text", by which a test can tap them.
  template <class T = Text>
  static Ref<T> Add(std::string text, Vec2 size = {}) {
    const Ref<T> node = Scene::Overlay()->AddChild<T>("text");
    node->SetSize(size);
    node->SetStyle({.fontSize = 40});
    node->SetText(std::move(text));
    return node;
  }

  // Glyph ids come in the order they stand from left to right, also for Arabic. Spaces give none:
  // "one two three" has 11.
  static std::vector<std::uint32_t> Glyphs(std::string text) {
    std::vector<std::uint32_t> ids;
    for (const auto& glyph : Add(std::move(text))->LaidOut().glyphs) ids.push_back(glyph.id);
    return ids;
  }

  static std::vector<int> GlyphsPerLine(const Ref<Text>& text) {
    std::vector<int> counts;
    std::optional<float> baseline;
    for (const auto& glyph : text->LaidOut().glyphs) {
      // The exchange stores the new baseline and returns the previous one. The optional starts
      // empty and so differs from the first baseline, which opens the first count before it is
      // raised.
      if (std::exchange(baseline, glyph.baseline) != glyph.baseline) counts.push_back(0);
      ++counts.back();
    }
    return counts;
  }
};

TEST_F(TextTest, ArabicIsJoinedAndRunsFromTheRightWithItsDigitsFromTheLeft) {
  // A zero-width joiner asks for a letter's joined form, and has no ink of its own.
  const auto form = [](const char* letter) { return Glyphs(letter).back(); };
  const std::uint32_t firstSeen = form("س\u200D");
  const std::uint32_t lastMeem = form("\u200Dم");
  // If the joined forms equalled the single ones, the last check would pass without any joining.
  ASSERT_NE(firstSeen, form("س"));
  ASSERT_NE(lastMeem, form("م"));
  EXPECT_THAT(Glyphs("سم 12"), testing::ElementsAre(form("1"), form("2"), lastMeem, firstSeen));
}

TEST_F(TextTest, EveryScriptOfTheGameHasItsGlyphs) {
  EXPECT_EQ(Add("Nặng ữ İşğ łąż Ёжик مرحباً น้ำ\u200Bผู้ 奖励 獎勵 ゲーム 보상")->MissingGlyphCount(), 0);
  EXPECT_EQ(Add("a\U0001F600")->MissingGlyphCount(), 1);
}

// They are put together from characters shaped once. A space after them has the whole text shaped.
TEST_F(TextTest, CountsClocksMultipliersAndRanksAreSetAsIfShapedWhole) {
  // A text that is put together from characters shaped before runs the shaper no more.
  const auto expectSetAsIfShapedWhole = [](const std::string& text, bool putTogether = false) {
    // The counter is compared right after the first call, since the second one, with its space,
    // does run the shaper.
    const int runs = ShaperRuns();
    const auto made = ShapeText(text).front().glyphs;
    if (putTogether) EXPECT_EQ(ShaperRuns(), runs) << text << " was shaped anew";
    auto whole = ShapeText(text + " ").front().glyphs;
    // Drops the glyph of the added space, which is last because these texts run from the left.
    whole.pop_back();
    ASSERT_EQ(made.size(), whole.size()) << text;
    for (std::size_t i = 0; i < made.size(); ++i) {
      EXPECT_EQ(std::tie(made[i].font, made[i].id, made[i].character, made[i].advance),
                std::tie(whole[i].font, whole[i].id, whole[i].character, whole[i].advance))
          << text;
      EXPECT_EQ(made[i].offset, whole[i].offset) << text;
    }
  };
  ShapeText("0");
  // 13 characters give 2197 triples, so each pair is also tried with a neighbour before and after
  // it. The shaper's runs are not checked for these.
  constexpr std::u32string_view kCharacters = U"0123456789:x/";
  for (const char32_t first : kCharacters) {
    for (const char32_t second : kCharacters) {
      for (const char32_t third : kCharacters) {
        expectSetAsIfShapedWhole(Utf8::Encode(std::u32string{first, second, third}));
      }
    }
  }
  for (const char* rank :
       {"1st",  "2nd",  "3rd",  "4th",  "11th", "12th",  "13th",  "21st",  "35th",   "42nd",
        "53rd", "67th", "78th", "89th", "90th", "101st", "112th", "999th", "1000th", "12345th"}) {
    // The letters of "st", "nd", "rd" and "th" are in none of the triples, yet have to be ready
    // before the first rank is shaped.
    expectSetAsIfShapedWhole(rank, true);
  }
  for (const char* count : {"12/30", "0:45", "x2", "1234567"}) expectSetAsIfShapedWhole(count, true);
}

// The glyph pictures that one frame of a text draws, and the tallest of them in pixels.
struct GlyphRecorder : Painter {
  void DrawQuad(const Sprite* sprite, const std::array<Vertex, 4>&, Material, Blend) override {
    sprites.push_back(sprite);
    tallest = std::max(tallest, sprite->size.y);
  }
  void SetClip(const std::optional<Rect>&) override {}

  // Compared by address: two lists are equal only if both frames drew the same cached pictures in
  // the same order.
  std::vector<const Sprite*> sprites;
  float tallest = 0;
};

TEST_F(TextTest, GlyphsMadeSideBySideAreThoseMadeInTurn) {
  struct Made {
    const Font* font;
    std::uint32_t id;
    Font::RasterStyle style;
  };
  std::vector<Made> asked;
  for (const TextLayout::Glyph& glyph : Add("Ga9%奖ب")->LaidOut().glyphs) {
    for (const float size : {6, 22, 78, 184}) {
      for (const float outline : {0.f, 2.5f}) {
        for (const float shift : {0.f, 1 / 3.f}) {
          const Made made{glyph.font, glyph.id, {size, outline, shift}};
          // Null means that the picture is not ready yet. All 16 styles of each glyph are
          // requested before the first is fetched, so that they can be made at the same time.
          EXPECT_EQ(GlyphCache::Ask(*made.font, made.id, made.style), nullptr);
          asked.push_back(made);
        }
      }
    }
  }
  for (const auto& [font, id, style] : asked) {
    const GlyphCache::Picture& picture = GlyphCache::Get(*font, id, style);
    EXPECT_EQ(GlyphCache::Ask(*font, id, style), &picture);
    // Made directly from the font as the reference; a picture that was mixed up with another would
    // differ in its corner or pixels.
    const Font::Raster alone = font->Rasterise(id, style);
    EXPECT_EQ(picture.corner, alone.corner);
    EXPECT_EQ(picture.sprite.decode(false).pixels, alone.bitmap.pixels)
        << "glyph " << id << " at " << style.size;
  }
}

// Drawn as the game draws a frame, after the clock has moved on.
GlyphRecorder DrawFrame(const Ref<Text>& text, float scale) {
  // Pixels to a canvas unit, so a scale of 1 draws the text at its normal size. The negative
  // factor turns canvas y, which runs up, into screen y, which runs down. Tweens and clips are not
  // advanced here: the caller passes the scale that the animation would have.
  const float canvasScale = Scene::ScreenSize().y / Scene::CanvasSize().y;
  Clock::AdvanceFrame(1.0F / 60);
  GlyphRecorder painter;
  const float pixels = canvasScale * scale;
  text->Draw(painter, {.toScreen = {{pixels, 0}, {0, -pixels}, {100, 500}}, .rect = {{0, 0}, {400, 60}}});
  return painter;
}

TEST_F(TextTest, GlyphsThatNoWorkerMakesAreMadeWhereTheyAreDrawn) {
  for (const char* shown : {"Refused", "Threads!"}) {  // The second has more glyphs that are new.
    const Ref<Text> text = Add(shown);
    GlyphRecorder refused;
    {
      // Ends with the block, so the second frame may use threads again and still has to find the
      // pictures made without them.
      const ThreadLimit::Refusal refusal;
      refused = DrawFrame(text, 1);
    }
    EXPECT_EQ(refused.sprites.size(), text->LaidOut().glyphs.size()) << shown;
    EXPECT_EQ(DrawFrame(text, 1).sprites, refused.sprites) << shown;
  }
}

TEST_F(TextTest, TheGlyphsOfATextWhoseDrawingFailedAreNotKept) {
  struct Failing : Painter {
    void DrawQuad(const Sprite*, const std::array<Vertex, 4>&, Material, Blend) override {
      throw std::runtime_error("nowhere to draw");
    }
    void SetClip(const std::optional<Rect>&) override {}
  };
  Failing painter;
  const Ref<Text> text = Add("Unfinished");
  EXPECT_THROW(text->Draw(painter, {.toScreen = {{1, 0}, {0, -1}, {100, 500}}, .rect = {{0, 0}, {400, 60}}}),
               std::runtime_error);
  // The painter throws at the first quad, when pictures for the later glyphs may have been
  // requested but not fetched.
  EXPECT_EQ(GlyphCache::Unclaimed(), 0);
}

// A system that cannot tell how many cores it has gets the same workers for glyphs as for sprites (see
// DecodeAheadTest).
TEST_F(TextTest, GlyphsTakeOneWorkerWhenTheSystemDoesNotSayHowManyCoresItHas) {
  // Zero is what the standard library reports when the number of cores is not known.
  const ThreadLimit::ReportedCores unknown(0);
  // A running total, so just the difference tells what this drawing started.
  const int threads = ThreadLimit::Started();
  DrawFrame(Add("Glyphs of many kinds, 0123456789"), 1);
  EXPECT_EQ(ThreadLimit::Started() - threads, 1);
}

TEST_F(TextTest, ATextThatAnAnimationBringsInTakesTheGlyphsOfItsMotionFromItsFirstFrame) {
  // Half the font size in pixels at scale 1. Glyphs made for the first frame's scale of 0.1 would
  // stay far below it.
  const float halfSize = 40 * Scene::ScreenSize().y / Scene::CanvasSize().y / 2;
  const Ref<Text> popping = Scene::Overlay()->AddChild<Node>("root")->AddChild<Text>("popping");
  popping->SetStyle({.fontSize = 40});
  popping->SetText("Magic Time");
  const Ref<Skeleton> praise = Scene::Overlay()
                                   ->Adopt(Prefab::Parse(R"(<skeleton>
      <node name="bone"><text name="label" size="400 60" font-size="40" text="Magic Time"/></node>
      <clip name="show" length="1"><track node="bone" scale="0: 0.1; 0.5: 1.2; 1: 1"/></clip>
    </skeleton>)"))
                                   .As<Skeleton>();
  // In both cases a node above the text is scaled, not the text itself.
  const std::pair<Ref<Text>, std::function<void()>> cases[] = {
      {popping, [&] { popping->Parent()->Scale(1, 0.3s).From(0.3f); }},
      {praise->Find<Text>("bone/label"), [&] { praise->Play("show"); }},
  };

  for (const auto& [text, animate] : cases) {
    SCOPED_TRACE(text->Name());
    // Has to come before the first drawing, which already has to know how large the text will get.
    animate();
    const GlyphRecorder first = DrawFrame(text, 0.1f);
    const GlyphRecorder second = DrawFrame(text, 0.3f);
    EXPECT_EQ(first.sprites, second.sprites) << "its first frame made glyphs that no other frame draws";
    EXPECT_GT(first.tallest, halfSize);
  }

  // One that stands still is drawn for its very size from the start, as before.
  const Ref<Text> still = Add("Magic Time");
  const GlyphRecorder before = DrawFrame(still, 0.3f);
  const GlyphRecorder after = DrawFrame(still, 0.3f);
  EXPECT_EQ(before.sprites, after.sprites);
  EXPECT_LT(before.tallest, halfSize);
}

TEST_F(TextTest, AnAnimationThatHoldsAKeyMakesNoGlyphsForTheSizeItPausesAt) {
  const Ref<Text> text = Add("Great!");
  DrawFrame(text, 1);
  const GlyphRecorder moving = DrawFrame(text, 1.65f);
  // The scale went from 1 to 1.65 and now holds. A few still frames are not yet rest, so the
  // pictures chosen in motion are drawn on.
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(DrawFrame(text, 1.65f).sprites, moving.sprites) << "frame " << frame << " of the pause";
  }

  // Once it has come to rest it is drawn for its very size.
  std::vector<const Sprite*> resting;
  for (int frame = 0; frame < 10; ++frame) resting = DrawFrame(text, 1.2f).sprites;
  // A new text has not moved and is drawn for its exact size at once, which makes it the measure
  // for the one that came to rest.
  EXPECT_EQ(resting, DrawFrame(Add("Great!"), 1.2f).sprites);
}

TEST_F(TextTest, WrapsThenShrinksAndBreaksAWordOnlyAsALastResort) {
  struct Case {
    const char* text;
    Vec2 box;
    std::vector<int> glyphsPerLine;
    bool shrunk;
    bool clipped;
  };
  // The last four: no ideograph stands alone on a paragraph's last line while the line above can spare one.
  const std::vector<Case> cases{
      {"one two three", {}, {11}, false, false},
      {"one two three", {300, 40}, {11}, false, false},
      {"one two three", {170, 100}, {6, 5}, false, false},
      {"one two three", {170, 40}, {11}, true, false},
      {"one\ntwo", {300, 100}, {3, 3}, false, false},
      {"mmmmmm", {140, 200}, {6}, true, false},
      {"mmmmmm", {80, 200}, {2, 2, 2}, false, true},
      {"一二三。四", {125, 200}, {2, 3}, false, false},
      {"กก\u200Bกกก", {95, 200}, {2, 3}, false, false},
      {"一二三四", {125, 200}, {2, 2}, false, false},
      {"一二三四\n五", {125, 200}, {2, 2, 1}, false, false},
      {"一二三四。", {125, 200}, {2, 3}, false, false},
      {"一二三", {85, 200}, {2, 1}, false, false},
  };
  // At 40 units an ideograph, three fit into 125. The full stop may not start a line, so it takes
  // the ideograph before it along: 2 and 3 glyphs. In 85 units two fit, and the line above cannot
  // spare one without leaving a single ideograph itself, so 2 and 1 stay.
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.text << " in " << test.box.x << " x " << test.box.y);
    const Ref<Text> text = Add(test.text, test.box);
    EXPECT_EQ(GlyphsPerLine(text), test.glyphsPerLine);
    // Add sets 40, so anything less was shrunk to fit. A word broken inside keeps the full size
    // and is reported as clipped instead.
    EXPECT_EQ(text->LaidOut().fontSize < 40, test.shrunk);
    EXPECT_EQ(text->IsClipped(), test.clipped);
  }
}

TEST_F(TextTest, AFieldTakesWhatItAcceptsUntilAPressElsewhere) {
  const auto field = Add<InputField>("", {400, 80});
  field->SetValidator([](const std::string&, char32_t typed) { return typed != U'x'; });
  // Nothing has the focus before the tap, so typing has no field to go to.
  EXPECT_ANY_THROW(game->Type("a"));

  game->Tap("Overlay", "text");
  game->Type("axé\n猫");
  field->Backspace();
  // The validator refuses the x and the line feed is not taken, which leaves three characters.
  // Backspace removes the last one whole, though it is three bytes in UTF-8.
  EXPECT_EQ(field->GetText(), "aé");

  // The press alone takes the focus away, without a release.
  game->Down({10, 10});
  EXPECT_FALSE(InputField::Focused());
}

}  // namespace
}  // namespace tavinore
