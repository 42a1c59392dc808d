// piying-floor: the least that showing a game costs without a graphics card. A bare window gets a
// new full frame 60 times a second through the same window surface that the game draws on, so
// what the game costs beyond this is its own.
#include <SDL.h>
#include <time.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <thread>

namespace {

using Time = std::chrono::steady_clock;

double ProcessorSeconds() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// Every pixel changes from one frame to the next, as a scrolling game's do. The game draws in
// 32-bit pixels and converts only on a screen of another depth; so does this.
void DrawFrame(SDL_Surface& screen, int frame) {
  const Uint32 format = screen.format->format;
  const bool direct = format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888;
  SDL_LockSurface(&screen);
  for (int y = 0; y < screen.h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(screen.pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * screen.pitch);
    const auto green = static_cast<std::uint32_t>(y) & 0xff,
               blue = static_cast<std::uint32_t>(frame) & 0xff;
    for (int x = 0; x < screen.w; ++x) {
      const std::uint32_t red = static_cast<std::uint32_t>(x + y + frame) & 0xff;
      row[x] = direct ? 0xff000000 | red << 16 | green << 8 | blue
                      : SDL_MapRGB(screen.format, static_cast<Uint8>(red),
                                   static_cast<Uint8>(green), static_cast<Uint8>(blue));
    }
  }
  SDL_UnlockSurface(&screen);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("A bare window shown 60 times a second, to measure the game against");
  double seconds = 20;
  int width = 1280, height = 720;
  app.add_option("--seconds", seconds, "How long to show it")->check(CLI::Range(0.1, 3600.0));
  app.add_option("--width", width, "The window's width")->check(CLI::Range(16, 8192));
  app.add_option("--height", height, "The window's height")->check(CLI::Range(16, 8192));
  CLI11_PARSE(app, argc, argv);

  // As the game asks when it draws in memory: the surface is the window's own, not a texture's.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "piying-floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("piying-floor", SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, width, height, 0);
  if (!window) {
    std::fprintf(stderr, "piying-floor: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  constexpr auto kFrameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
  const auto start = Time::now();
  const double processorAtStart = ProcessorSeconds();
  int frames = 0, late = 0;
  for (auto due = start; Time::now() - start < std::chrono::duration<double>(seconds); ++frames) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    if (!screen) {
      std::fprintf(stderr, "piying-floor: cannot draw in the window: %s\n", SDL_GetError());
      return 1;
    }
    DrawFrame(*screen, frames);
    SDL_UpdateWindowSurface(window);
    due += kFrameTime;
    if (Time::now() > due) {
      ++late;
      due = Time::now();
    }
    std::this_thread::sleep_until(due);
  }
  const double wall = std::chrono::duration<double>(Time::now() - start).count();
  std::printf("floor: %.1f frames a second (%d late of %d) in a %d x %d window, %.3f cores\n",
              frames / wall, late, frames, width, height,
              (ProcessorSeconds() - processorAtStart) / wall);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
