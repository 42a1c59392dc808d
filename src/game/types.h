// Tells the engine of every component and kind of asset that the game's content names.
#pragma once

namespace piying {

void RegisterTypes();

}  // namespace piying
