// Ownership and errors for SDL's C interface.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace piying::platform {

template <auto Free>
struct FreeWith {
  void operator()(auto* thing) const { Free(thing); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;

[[noreturn]] inline void ThrowSdlError(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

template <class T>
T* Checked(T* result, const std::string& what) {
  if (!result) ThrowSdlError(what);
  return result;
}

// One of SDL's subsystems, running for as long as this lives, if it could be started.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flags) : flags_(SDL_InitSubSystem(flags) == 0 ? flags : 0) {}
  Subsystem(const Subsystem&) = delete;
  ~Subsystem() {
    SDL_QuitSubSystem(flags_);
    if (SDL_WasInit(0) == 0) SDL_Quit();
  }
  explicit operator bool() const { return flags_ != 0; }

 private:
  Uint32 flags_;
};

}  // namespace piying::platform
