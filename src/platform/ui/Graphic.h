#pragma once

#include "platform/render/Painter.h"
#include "platform/scene/Node.h"

namespace tavinore {

// A node that shows something in a colour of its own.
class Graphic : public Node {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  Material GetMaterial() const { return _material; }
  void SetMaterial(Material material) { _material = material; }

  // Tweens the alpha of the colour, which unlike Fade leaves the children alone.
  Tween FadeColor(float alpha, Seconds duration);

 private:
  Color _color;
  Material _material = Material::Default;
};

}  // namespace tavinore
