// What the screens that lie over the game share: waiting for the player, holding the game still,
// and how they word the time played.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace piying {

// Whether the player says "go on" in this frame: with a finger resting on a touch device, or else
// with a fresh press.
bool PlayerConfirms();
// Shows `prompt` until they do.
Routine WaitForPlayer(Ref<Object> prompt);

// For overlays that stop the game without changing the screen machine's state. Several may be up
// at once, and the machine may move on beneath them.
namespace PlayHold {

// Stops play, and slows time to `timeScale` unless another screen has charge of it.
void Take(const Owner& holder, float timeScale);
// Gives play and time back, each unless something else holds it. A dead hero holds play alone.
void Release(const Owner& holder);

}  // namespace PlayHold

// Such as "3分05.25秒".
std::string MinutesAndSeconds(float time);
// Such as "2周目", and nothing in the first cycle.
std::string CycleCaption();

}  // namespace piying
