/*
 * Turns SDL events into calls on Pointer, the focused InputField and the run. Poll first brings
 * SDL's text input into line with the focused field, then drains the event queue through Handle.
 * Mouse and finger share one pointer: _mouseDown and _finger record which of them holds it, and
 * neither can press while the other does. Both kinds of position are converted to screen pixels
 * before they reach Pointer.
 */
#include "platform/host/WindowInput.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/core/Global.h"
#include "platform/host/Host.h"
#include "platform/host/HostState.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/InputField.h"

namespace tavinore {
namespace {

void HandleText(const SDL_Event& event) {
  const Ref<InputField> field = InputField::Focused();
  if (event.type == SDL_TEXTEDITING_EXT) {
    if (field) field->SetComposition(event.editExt.text);
    // SDL leaves this text to the receiver to free, so it is freed even when no field has the
    // focus.
    SDL_free(event.editExt.text);
  } else if (field && event.type == SDL_TEXTEDITING) {
    field->SetComposition(event.edit.text);
  } else if (field) {
    field->Type(event.text.text);
  }
}

}  // namespace

void WindowInput::Poll() {
  FollowFocusedField();
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
}

void WindowInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: HandleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event); break;
    case SDL_KEYDOWN: HandleKey(event); break;
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
    case SDL_TEXTEDITING_EXT: HandleText(event); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) LoseFocus();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      // A phone may end the process without another frame.
      LoseFocus();
      Prefs::FlushAndWait();
      break;
    case SDL_RENDER_DEVICE_RESET: _run.ForgetTextures(); break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING: Host::Quit(); break;
    default: break;
  }
}

void WindowInput::HandleMouse(const SDL_Event& event) {
  const auto at = [this](int x, int y) {
    return Vec2{static_cast<float>(x), static_cast<float>(y)} * PixelsPerPoint();
  };
  if (event.type == SDL_MOUSEWHEEL) {
    Pointer::Wheel(at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY - event.wheel.preciseX);
  } else if (event.type == SDL_MOUSEMOTION) {
    if (_mouseDown) Pointer::Move(at(event.motion.x, event.motion.y));
  } else if (event.button.button == SDL_BUTTON_LEFT && !_finger) {
    // The old state tells whether this release belongs to a press that was passed on. After
    // LoseFocus has cleared it, a late release is dropped.
    const bool wasDown = std::exchange(_mouseDown, event.type == SDL_MOUSEBUTTONDOWN);
    if (_mouseDown) {
      Pointer::Down(at(event.button.x, event.button.y));
    } else if (wasDown) {
      Pointer::Up(at(event.button.x, event.button.y));
    }
  }
}

void WindowInput::HandleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // A laptop's touchpad reports fingers too, but it already moves the mouse.
  if (_mouseDown || SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL gives finger positions as fractions of the window, so 0.5 across a screen 1080 pixels wide
  // becomes 540.
  const Vec2 point = Vec2{touch.x, touch.y} * Scene::ScreenSize();
  if (event.type == SDL_FINGERDOWN) {
    // With multi-touch on, the new finger's id replaces the old one, whose later motion and
    // release then match nothing and are ignored.
    if (_finger && !Global<HostState>().multiTouch) return;
    _finger = touch.fingerId;
    Pointer::Down(point);
  } else if (_finger == touch.fingerId && event.type == SDL_FINGERMOTION) {
    Pointer::Move(point);
  } else if (_finger == touch.fingerId) {
    _finger.reset();
    Pointer::Up(point);
  }
}

void WindowInput::HandleKey(const SDL_Event& event) {
  const SDL_Keycode key = event.key.keysym.sym;
  const Ref<InputField> field = InputField::Focused();
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
    // A held key sends repeats, and only the first press counts as Back.
    if (event.key.repeat == 0) _run.PressBack();
  } else if (field && key == SDLK_BACKSPACE) {
    field->Backspace();
  } else if (field && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) {
    field->Enter();
  } else if (field && key == SDLK_v && (event.key.keysym.mod & KMOD_CTRL) != 0) {
    field->Type(Device::Clipboard());
  }
}

// The run makes the pointer lose its touch, so both marks are cleared too, or later motion would
// still be passed on.
void WindowInput::LoseFocus() {
  _mouseDown = false;
  _finger.reset();
  _run.LoseFocus();
}

void WindowInput::FollowFocusedField() {
  const Ref<InputField> field = InputField::Focused();
  // While SDL's text input already agrees with the focus there is nothing to start or stop.
  if (static_cast<bool>(field) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (!field) return SDL_StopTextInput();

  // An input method shows its candidates beside this.
  const Rect pixels = (Scene::WorldToScreenTransform() * field->WorldTransform()).Bounds(field->LocalRect());
  // SDL wants the area in window points: at 2 pixels to a point, 300 pixels become 150.
  const auto points = [this](float length) { return static_cast<int>(length / PixelsPerPoint()); };
  const SDL_Rect area{points(pixels.min.x), points(pixels.min.y), points(pixels.Size().x),
                      points(pixels.Size().y)};
  SDL_StartTextInput();
  SDL_SetTextInputRect(&area);
}

float WindowInput::PixelsPerPoint() const {
  int points = 1;
  int pixels = 1;
  SDL_GetWindowSize(_window, &points, nullptr);
  SDL_GetRendererOutputSize(SDL_GetRenderer(_window), &pixels, nullptr);
  // On a high-density display, a window 400 points wide and drawn 800 pixels wide gives 2. The
  // lower bound keeps a width of zero from being the divisor.
  return static_cast<float>(pixels) / static_cast<float>(std::max(points, 1));
}

}  // namespace tavinore
