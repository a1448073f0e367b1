/*
 * Turns a string into painted glyphs on demand. LaidOut shapes the shown text, fits it to the
 * current box and caches both results, and measuring and drawing read from it. Setters only drop
 * the caches that they outdate. Draw builds up to three coats from the layout and passes the brush
 * TrackMotion's answer on whether the text counts as moving.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "platform/text/TextBrush.h"
#include "platform/text/TextLayout.h"
#include "platform/tween/TweenState.h"

namespace tavinore {
namespace {

// How long a text that has stopped still draws with the glyphs of its motion.
constexpr std::int64_t kSettlingFrames = 6;

}  // namespace

void Text::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  ShownTextChanged();
}

// Shaping does not depend on the style, so the shaped paragraphs stay and only the fit is redone.
void Text::SetStyle(const TextStyle& style) {
  _style = style;
  _layout.reset();
}

void Text::ShownTextChanged() {
  _shaped.reset();
  _layout.reset();
}

const TextLayout& Text::LaidOut() const {
  const Vec2 box = Size();
  if (!_shaped) _shaped = std::make_shared<const std::vector<ShapedParagraph>>(ShapeText(ShownText()));
  if (!_layout || box != _layoutBox) {
    _layout = std::make_shared<const TextLayout>(TextLayout::Fit(*_shaped, _style, box));
    _layoutBox = box;
  }
  return *_layout;
}

float Text::PreferredWidth() const {
  return LaidOut().width;
}

bool Text::IsClipped() const {
  return LaidOut().clipped;
}

int Text::MissingGlyphCount() const {
  // Glyph id 0 is what a font gives for a character that it lacks.
  return static_cast<int>(std::ranges::count(LaidOut().glyphs, 0U, &TextLayout::Glyph::id));
}

void Text::Draw(Painter& painter, const DrawState& state) {
  const TextLayout& layout = LaidOut();
  const Color color = ShownColor();
  // Leaving before TrackMotion means that an invisible text is not recorded as drawn, so it counts
  // as coming in when it shows again.
  if (layout.glyphs.empty() || color.a <= 0) return;

  const TextBrush brush(painter, state, layout, GetMaterial(), TrackMotion(state.toScreen));
  const auto faded = [&color](Color other) { return other.WithAlpha(other.a * color.a); };
  // Outline and shadow are given for the full font size. A style of size 40 fitted at 30 gives
  // 0.75, so an outline of 4 is drawn as 3.
  const float shrink = layout.fontSize / _style.fontSize;
  const float outline = _outlineEnabled ? _style.outlineWidth * shrink : 0;
  std::array<TextBrush::Coat, 3> coats;
  std::size_t count = 0;
  if (_style.shadowColor) {
    const Color shadow = faded(*_style.shadowColor);
    coats[count++] = {shadow, shadow, outline, _style.shadowOffset * shrink};
  }
  if (outline > 0) coats[count++] = {faded(_style.outlineColor), faded(_style.outlineColor), outline};
  coats[count++] = {color, _style.bottomColor ? faded(*_style.bottomColor) : color};
  brush.Paint(std::span(coats).first(count));
}

void Text::ComeInMoving() {
  _animatedFrom = Clock::FrameCount();
}

bool Text::TrackMotion(const Transform& toScreen) {
  const std::int64_t frame = Clock::FrameCount();
  const Transform last = std::exchange(_drawnTransform, toScreen);
  const std::optional<std::int64_t> lastFrame = std::exchange(_drawnFrame, frame);
  // Drawn in frames 100 and 101 is continuous; drawn in 100 and then 102 is coming in anew.
  const bool comesIn = !lastFrame || frame - *lastFrame > 1;
  // Nothing to compare with: a text that comes in under a tween of its scale, as a dialog pops in, or under
  // an animation, is in motion already, or its first frame would make glyphs for a size that it only passes
  // through.
  const bool animated = _animatedFrom && frame - *std::exchange(_animatedFrom, std::nullopt) <= 1;
  const bool moved = comesIn ? animated || Tweens::IsScaling(*this)
                             : last.origin != toScreen.origin || last.xAxis != toScreen.xAxis ||
                                   last.yAxis != toScreen.yAxis;
  if (moved) {
    _movedFrame = frame;
  } else if (comesIn) {
    _movedFrame.reset();
  }
  // With the last movement in frame 100, this holds through frame 105 and ends at 106.
  return _movedFrame && frame - *_movedFrame < kSettlingFrames;
}

std::unique_ptr<Node> Text::CloneSelf() const {
  return std::make_unique<Text>(*this);
}

}  // namespace tavinore
