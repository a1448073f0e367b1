#include <gmock/gmock.h>

#include <array>
#include <cmath>

#include "app/ui/QuickUIManager.h"
#include "platform/ui/Image.h"
#include "support/StartedGameTest.h"

namespace tavinore {
namespace {

using Rgb = std::array<int, 3>;

// Relative luminance and contrast as the accessibility guidelines define them.
double Luminance(const Rgb& color) {
  double sum = 0;
  for (const auto [level, weight] : {std::pair{color[0], 0.2126}, {color[1], 0.7152}, {color[2], 0.0722}}) {
    const double c = level / 255.0;
    sum += weight * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
  }
  return sum;
}

double Contrast(const Rgb& one, const Rgb& other) {
  const auto [dark, light] = std::minmax(Luminance(one), Luminance(other));
  return (light + 0.05) / (dark + 0.05);
}

// A floating tip rises and fades over whatever screen lies below. Here it floats over plain grounds, from the
// lightest of the dialogs to the darkest wood and beyond.
class TipTest : public StartedGameTest {
 protected:
  static constexpr int kSecond = Driver::kFramesPerSecond;

  struct Reading {
    Rgb pill;         // Beside the text, on the tip's centre line.
    double contrast;  // Of the pixel inside the text's box that stands out most from the pill.
  };

  void LayGround(std::string_view color) {
    if (_ground) _ground->Destroy();
    _ground = game->Find("UIEffect", "root").node->AddChild<Image>("ground");
    _ground->SetSize({4000, 4000});
    _ground->SetColor(Color::Parse(color));
    _ground->SetSiblingIndex(0);
  }

  Reading Read() {
    const Rect box = game->Find("UIEffect", "@txt_tip").rect;
    const Bitmap picture = game->Capture();
    const auto at = [&](float x, float y) {
      const std::size_t first =
          (static_cast<std::size_t>(y) * picture.width + static_cast<std::size_t>(x)) * 4;
      return Rgb{picture.pixels.at(first), picture.pixels.at(first + 1), picture.pixels.at(first + 2)};
    };
    Reading reading{.pill = at(box.min.x + 10, box.Center().y), .contrast = 1};
    for (float y = box.min.y; y < box.max.y; ++y) {
      for (float x = box.min.x; x < box.max.x; ++x) {
        reading.contrast = std::max(reading.contrast, Contrast(reading.pill, at(x, y)));
      }
    }
    return reading;
  }

 private:
  Ref<Image> _ground;
};

// At the start the text reads at full strength on a pill that hides the ground; a second later, a third of
// the way, it still reads as large text must. Light text fades into a light dialog long before that.
TEST_F(TipTest, ReadsOverLightAndDarkScreensWellIntoItsFade) {
  std::optional<Rgb> firstPill;
  for (const std::string_view ground : {"#FFF6DF", "#FFFFFF", "#3F1C0E", "#000000"}) {
    SCOPED_TRACE(ground);
    LayGround(ground);
    QuickUIManager::Instance().ShowTips("Not enough gold");
    game->Frames(1);
    const Reading start = Read();
    EXPECT_GE(start.contrast, 4.5);
    if (firstPill) {
      for (std::size_t channel = 0; channel < 3; ++channel) {
        EXPECT_NEAR(start.pill.at(channel), firstPill->at(channel), 3) << "the ground shows through the pill";
      }
    }
    firstPill = firstPill.value_or(start.pill);

    game->Frames(kSecond - 1);
    EXPECT_GE(Read().contrast, 3.0);
    game->WaitUntil([this] { return game->FindAll("UIEffect", "@txt_tip").empty(); });
  }
}

}  // namespace
}  // namespace tavinore
