// The game's window. It draws with the graphics card if there is one, and else in memory, which
// costs far less than a graphics driver that imitates a card.
#pragma once

#include "platform/desktop.h"
#include "platform/painter.h"

namespace piying::platform {

class Window {
 public:
  // Throws if there is no display.
  explicit Window(const WindowOptions& options);
  Window(const Window&) = delete;
  ~Window();

  // In the units of the mouse's position.
  Vec2i Size() const;
  // Minimised or hidden, it shows nothing, and there is nothing worth drawing.
  bool Seen() const;
  void Show(const DrawList& list);
  Bitmap Render(const DrawList& list);
  void SetVerticalSync(bool on);

 private:
  void Paint(const DrawList& list, Surface& surface);
  void ShowFromMemory(const DrawList& list);
  static int Watch(void* window, SDL_Event* event);

  std::optional<Subsystem> video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  Painter painter_;  // after the renderer, whose textures it holds
  Vec2i shown_{1280, 720};
  DrawnTiles drawn_;
};

}  // namespace piying::platform
