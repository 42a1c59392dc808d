// Tells the engine of every component and kind of asset that the game's content names. Each folder
// keeps its own list in its types.cpp.
#pragma once

namespace piying {

void RegisterTypes();

void RegisterPlayerTypes();
void RegisterEnemyTypes();
void RegisterLevelTypes();
void RegisterInterfaceTypes();
void RegisterChapter1();
void RegisterChapter2();
void RegisterChapter3();
void RegisterChapter4();

}  // namespace piying
