// What the bench's measurements share: the lines that they print, and the game that they find.
#pragma once

#include <string>

#include "engine/engine.h"

namespace piying {
class EnemyAI_Boss;
class PlayerController;
}  // namespace piying

namespace piying::dev {

// The machine's load, beside every figure, for a busy machine stretches the clock's time and the
// processor's time alike.
std::string AtLoad();
// The peak resident size of this process so far, in MB.
double PeakOfThisProcess();

// One figure: what was measured, its value, and the target it is held to.
void Report(const std::string& what, const std::string& value, const std::string& target, bool met);
// A line of detail beside the figures.
void Note(const std::string& line);

PlayerController& Hero();
Vec2 HeroAt();
// The boss of the map that is shown, if one is there to fight. Spawners make theirs in the world.
Ref<EnemyAI_Boss> BossHere();
// Everything the hero can learn, and both allies, in the save.
void UnlockAll();

// The game's own window, measured from outside against piying-floor's: on the title, and in this
// map's boss fight. Needs a display.
void MeasureGameWindow(Engine& engine, int map);

}  // namespace piying::dev
