/*
 * Runs an Xvfb server for tests and reaches it in two ways: as the display of child processes, and
 * over Xlib connections opened for a single call. The constructor has to learn the display's
 * number first, because the other methods all go through the name made from it. A failure to start
 * or to connect becomes a std::runtime_error.
 */
#include "window/VirtualDisplay.h"

#include <memory>
#include <sstream>
#include <stdexcept>

// Last, because of its macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tavinore {
namespace {

using Connection = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

Connection Connect(const std::string& name) {
  Connection display(XOpenDisplay(name.c_str()), XCloseDisplay);
  if (!display) throw std::runtime_error("the display " + name + " does not answer");
  return display;
}

}  // namespace

// The server finds a free number, and prints it once it takes connections.
VirtualDisplay::VirtualDisplay()
    : _server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-noreset", "-nolisten", "tcp"}) {
  // With -displayfd 1 the number comes on standard output, so a line of 99 gives the name :99.
  const std::optional<std::string> number = _server.ReadLine();
  if (!number) throw std::runtime_error("Xvfb does not start");
  _name = ":" + *number;
}

std::vector<std::string> VirtualDisplay::Showing(std::vector<std::string> command) const {
  command.insert(command.begin(), {"env", "DISPLAY=" + _name, "SDL_VIDEODRIVER=x11"});
  return command;
}

std::optional<std::string> VirtualDisplay::Xdotool(const std::string& words) const {
  std::vector<std::string> command{"xdotool"};
  std::istringstream stream(words);
  // Words end at whitespace and quotes mean nothing here, so an argument cannot hold a space.
  for (std::string word; stream >> word;) command.push_back(word);
  ChildProcess tool(Showing(command));
  std::optional<std::string> line = tool.ReadLine();
  tool.Wait();
  return line;
}

void VirtualDisplay::AskToClose(const std::string& window) const {
  const Connection display = Connect(_name);
  XEvent event{.xclient = {.type = ClientMessage,
                           .window = std::stoul(window),
                           .message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False),
                           .format = 32}};
  // Format 32 means that the data is read as longs; the protocol's atom goes in the first.
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
  // The event is merely queued here. XCloseDisplay flushes it when the connection goes out of
  // scope.
  XSendEvent(display.get(), event.xclient.window, False, NoEventMask, &event);
}

VirtualDisplay::Rgb VirtualDisplay::PixelAt(int x, int y) const {
  const Connection display = Connect(_name);
  XImage* image = XGetImage(display.get(), XDefaultRootWindow(display.get()), x, y, 1, 1, AllPlanes, ZPixmap);
  const auto pixel = static_cast<int>(XGetPixel(image, 0, 0));
  XDestroyImage(image);
  // On this 24-bit screen red is the highest of three bytes: 0x336699 gives {51, 102, 153}.
  return {pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF};
}

}  // namespace tavinore
