// piying-floor: the least that a game's window costs, to measure the game against. A bare window
// that shows a new picture, every pixel of it written, 60 times a second, through the window's own
// surface, as the game shows its pictures where there is no graphics card. It draws nothing else,
// has no sound and reads no input but its closing.
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <thread>

namespace {

using Time = std::chrono::steady_clock;
constexpr auto kFrameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;

// A new colour on every row of every picture, so that no two pictures are alike.
void Fill(SDL_Surface& surface, std::uint32_t picture) {
  auto* row = static_cast<std::uint8_t*>(surface.pixels);
  for (int y = 0; y < surface.h; ++y, row += surface.pitch) {
    const std::uint32_t colour = (picture * 2654435761u + static_cast<std::uint32_t>(y)) | 0xff;
    std::fill_n(reinterpret_cast<std::uint32_t*>(row), surface.w, colour);
  }
}

bool Closed() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 20;
  CLI::App app("A bare window showing a new full picture 60 times a second.", "piying-floor");
  app.add_option("--seconds", seconds, "How long to show it")->check(CLI::Range(0.1, 3600.0));
  CLI11_PARSE(app, argc, argv);

  // As the game's window does without a graphics card.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::cerr << "piying-floor: " << SDL_GetError() << '\n';
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("piying-floor", SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, 1280, 720, SDL_WINDOW_SHOWN);
  if (!window) {
    std::cerr << "piying-floor: cannot open a window: " << SDL_GetError() << '\n';
    SDL_Quit();
    return 1;
  }

  const auto start = Time::now();
  const auto end =
      start + std::chrono::duration_cast<Time::duration>(std::chrono::duration<double>(seconds));
  std::uint32_t pictures = 0;
  int late = 0;
  for (auto due = start; Time::now() < end && !Closed(); ++pictures) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface || surface->format->BytesPerPixel != 4 || SDL_LockSurface(surface) != 0) {
      std::cerr << "piying-floor: cannot draw in the window: " << SDL_GetError() << '\n';
      return 1;
    }
    Fill(*surface, pictures);
    SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window);
    due += kFrameTime;
    if (Time::now() > due) ++late;
    std::this_thread::sleep_until(due);
  }
  const double shown = std::chrono::duration<double>(Time::now() - start).count();
  std::cout << "piying-floor: " << pictures << " pictures in " << shown << " s, " << late << " late"
            << std::endl;
  SDL_DestroyWindow(window);
  SDL_Quit();
}
