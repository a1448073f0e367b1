#pragma once

#include <string_view>

#include "platform/ui/Graphic.h"

namespace tavinore {

// A sprite, or without one a plain rectangle.
class Image : public Graphic {
 public:
  enum class Mode { Stretch, Fit, Cover, Tile };
  enum class FillFrom { Left, Right, Top, Bottom, Clock };

  const Sprite* GetSprite() const { return _sprite; }
  void SetSprite(const Sprite* sprite) { _sprite = sprite; }
  // A missing sprite is a fault (see Log) and changes nothing.
  void SetSprite(std::string_view path);
  void SetNativeSize();
  // SetSprite, then SetNativeSize.
  void SetNativeSprite(std::string_view path);

  void SetMode(Mode mode) { _mode = mode; }
  void SetBlend(Blend blend) { _blend = blend; }
  void SetFillFrom(FillFrom side) { _fillFrom = side; }
  float FillAmount() const { return _fill; }
  void SetFillAmount(float amount);  // Clamped to 0..1.
  Tween Fill(float amount, Seconds duration);

  void Draw(Painter& painter, const DrawState& state) override;

 protected:
  std::unique_ptr<Node> CloneSelf() const override;

 private:
  bool TrySetSprite(std::string_view path);

  const Sprite* _sprite = nullptr;
  Mode _mode = Mode::Stretch;
  Blend _blend = Blend::Normal;
  FillFrom _fillFrom = FillFrom::Left;
  float _fill = 1;
};

}  // namespace tavinore
