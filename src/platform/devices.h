// Turns SDL's events into the engine's.
#pragma once

#include <vector>

#include "engine/input/device_event.h"
#include "platform/sdl.h"

namespace piying::platform {

// The largest 16:9 rectangle in the middle of an area. Its sides are multiples of 16 and 9, so that
// scenery one view wide is a whole number of pixels and tiles without seams.
SDL_Rect Letterbox(Vec2i area);

// `window` is its size in the units of the mouse's position.
std::vector<DeviceEvent> Translate(const SDL_Event& event, Vec2i window);

}  // namespace piying::platform
