// Whatever is spawned into the world is no child of the map, and would outlive it.
#pragma once

#include "engine/scene/object.h"

namespace piying {

// Destroys the object when the hero leaves for another map or for the main page. Call it once.
void GoWithTheMap(Object& spawned);

}  // namespace piying
