/*
 * Draws a button's sprite and content position through one closure that serves the press, the
 * release and the first drawing.
 */
#include "app/ui/PressButton.h"

#include "framework/ui/ViewExtensions.h"

namespace tavinore::PressButton {

void Bind(const Ref<Image>& image, const Ref<Node>& content, Look look, std::function<void()> action) {
  Bind(image, content, [look] { return look; }, std::move(action));
}

void Bind(const Ref<Image>& image, const Ref<Node>& content, std::function<Look()> look,
          std::function<void()> action) {
  // The rest position is taken once and both positions derive from it, so repeated presses do not
  // add up: rest y 20 with sink 10 gives 10, then 20 again.
  const auto show = [image, content, look = std::move(look),
                     rest = content->AnchoredPosition()](bool pressed) {
    const Look now = look();
    image->SetSprite(pressed ? now.pressed : now.released);
    content->SetAnchoredPosition(pressed ? rest - Vec2{0, now.sink} : rest);
  };
  GuiExtension::AddButtonDragEvent(image, std::move(action), [show] { show(true); }, [show] { show(false); });
  show(false);
}

}  // namespace tavinore::PressButton
