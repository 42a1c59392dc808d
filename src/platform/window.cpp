#include "platform/window.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/scene/object.h"
#include "platform/devices.h"

namespace piying::platform {
namespace {

constexpr Vec2i kSmallest{320, 180};

// Naming a driver in SDL_RENDER_DRIVER settles the question.
bool HasGraphicsCard() {
  if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER))
    return std::string_view(driver) != "software";
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return true;
  std::error_code error;
  for (const char* device : {"/dev/dri", "/dev/nvidia0", "/dev/dxg"}) {
    if (std::filesystem::exists(device, error)) return true;
  }
  return false;
}

// Finding no display, SDL falls back on drivers that show nothing, and calls that success.
bool ShowsNothing() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// Without a runtime folder no Wayland display can be reached, and trying anyway prints a line of
// the library's own before our message. The other drivers are tried as SDL would; those that show
// nothing are left out, so that finding no display fails plainly.
void PassOverWaylandIfUnreachable() {
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (SDL_GetHint(SDL_HINT_VIDEODRIVER) || std::getenv("XDG_RUNTIME_DIR") ||
      (wayland && wayland[0] == '/'))
    return;
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string_view driver = SDL_GetVideoDriver(i);
    if (driver == "wayland" || driver == "offscreen" || driver == "dummy") continue;
    drivers += (drivers.empty() ? "" : ",") + std::string(driver);
  }
  if (!drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

}  // namespace

Window::Window(const WindowOptions& options) {
  PassOverWaylandIfUnreachable();
  // Closing the window asks the game first; only a signal or the session's end quits at once.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (!video_.emplace(SDL_INIT_VIDEO) || ShowsNothing()) {
    throw std::runtime_error(
        "there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
  }
  const bool accelerated = HasGraphicsCard();
  if (!accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Filling the screen is the window manager's business; where there is none, a window as large as
  // the screen still fills it.
  Vec2i size = options.size;
  if (SDL_DisplayMode screen; options.fullscreen && SDL_GetDesktopDisplayMode(0, &screen) == 0)
    size = {screen.w, screen.h};
  // A window larger than the screen would hide part of the game, so it shrinks to fit.
  if (SDL_Rect room; !options.fullscreen && SDL_GetDisplayUsableBounds(0, &room) == 0) {
    const float fit = std::min({1.f, static_cast<float>(room.w) / static_cast<float>(size.x),
                                static_cast<float>(room.h) / static_cast<float>(size.y)});
    size = {std::max(kSmallest.x, static_cast<int>(static_cast<float>(size.x) * fit)),
            std::max(kSmallest.y, static_cast<int>(static_cast<float>(size.y) * fit))};
  }
  window_.reset(Checked(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, size.x, size.y, flags),
                        "cannot open a window"));
  SDL_SetWindowMinimumSize(window_.get(), kSmallest.x, kSmallest.y);
  if (accelerated) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
  SDL_AddEventWatch(Watch, this);
}

Window::~Window() { SDL_DelEventWatch(Watch, this); }

// Whatever happens to the window may give it new pixels, which hold nothing that was drawn.
int Window::Watch(void* window, SDL_Event* event) {
  auto& self = *static_cast<Window*>(window);
  if (event->type == SDL_WINDOWEVENT &&
      event->window.windowID == SDL_GetWindowID(self.window_.get()))
    self.drawn_.Forget();
  return 0;
}

Vec2i Window::Size() const {
  Vec2i size;
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return size;
}

bool Window::Seen() const {
  return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void Window::Paint(const DrawList& list, Surface& surface) {
  shown_ = surface.Size();
  painter_.Paint(list, surface, static_cast<float>(shown_.y) / kCanvas.size.y);
}

void Window::Show(const DrawList& list) {
  if (!renderer_) return ShowFromMemory(list);
  Vec2i pixels;
  SDL_GetRendererOutputSize(renderer_.get(), &pixels.x, &pixels.y);
  RendererSurface surface(*renderer_, Letterbox(pixels));
  Paint(list, surface);
  SDL_RenderPresent(renderer_.get());
}

void Window::ShowFromMemory(const DrawList& list) {
  SDL_Surface& screen = *Checked(SDL_GetWindowSurface(window_.get()), "cannot draw in the window");
  SDL_Rect box = Letterbox({screen.w, screen.h});
  if (box.x < 0 || box.y < 0) return;
  // The bars about the picture, and not the picture, which is left as it was drawn.
  const SDL_Rect bars[] = {{0, 0, screen.w, box.y},
                           {0, box.y + box.h, screen.w, screen.h - box.y - box.h},
                           {0, box.y, box.x, box.h},
                           {box.x + box.w, box.y, screen.w - box.x - box.w, box.h}};
  SDL_FillRects(&screen, bars, 4, SDL_MapRGB(screen.format, 0, 0, 0));

  const Uint32 format = screen.format->format;
  const bool direct = format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888;
  const OwnedSurface copy(
      direct ? nullptr
             : Checked(SDL_ConvertSurfaceFormat(&screen, SDL_PIXELFORMAT_XRGB8888, 0),
                       "cannot draw in the window"));
  SDL_Surface& target = direct ? screen : *copy;
  const int stride = target.pitch / 4;
  MemorySurface surface(static_cast<std::uint32_t*>(target.pixels) + box.y * stride + box.x,
                        {box.w, box.h}, stride, BestPixelRows(), direct ? &drawn_ : nullptr);
  Paint(list, surface);
  if (!direct) SDL_BlitSurface(&target, nullptr, &screen, nullptr);
  SDL_UpdateWindowSurface(window_.get());
}

Bitmap Window::Render(const DrawList& list) {
  return painter_.Render(list, shown_, static_cast<float>(shown_.y) / kCanvas.size.y);
}

void Window::SetVerticalSync(bool on) {
  if (renderer_) SDL_RenderSetVSync(renderer_.get(), on);
}

}  // namespace piying::platform
