/*
 * Tweens the alpha of a graphic's own colour through its property bit; the rest of the colour may
 * change meanwhile.
 */
#include "platform/ui/Graphic.h"

#include "platform/tween/TweenState.h"

namespace tavinore {

Tween Graphic::FadeColor(float alpha, Seconds duration) {
  return Tweens::Start(*this, {TweenProperty::ColorAlpha,
                               [this] { return _color.a; },
                               [this](TweenNumbers value) { _color.a = value.AsFloat(); },
                               {{alpha, duration}}});
}

}  // namespace tavinore
