/*
 * Registers the game's component types and asset types with the engine's registry. RegisterTypes
 * is the single entry point: it adds the shared components, then the tables, then calls the
 * registration function of each remaining part of the game. A new part needs its function called
 * there, or its types stay unregistered.
 */
#include "game/types.h"

#include "engine/scene/registry.h"
#include "framework/extensions.h"
#include "game/audio_manager.h"
#include "game/camera_controller.h"
#include "game/launcher.h"
#include "game/map_controller.h"
#include "game/particle_modifier.h"
#include "game/save_record.h"
#include "game/tables.h"

namespace piying {
namespace {

// Each line binds an asset name to the struct whose Describe lists its fields, so the name and the
// type have to change together.
void RegisterTables() {
  Registry::AddAsset<SOData_Player>("tables/player");
  Registry::AddAsset<SOData_PlayerLevel>("tables/levelling");
  Registry::AddAsset<SOData_PlayerOther>("tables/player_other");
  Registry::AddAsset<SOData_Enemy>("tables/enemies");
  Registry::AddAsset<SOData_对话>("tables/dialogue");
  Registry::AddAsset<SOData_Map>("tables/maps");
  Registry::AddAsset<SOData_Prop>("tables/items");
  Registry::AddAsset<SOData_Audio>("tables/audio");
  // The save that a new game takes when the launcher skips ahead.
  Registry::AddAsset<PlayerItemDataInfo>("CustomPlayData");
}

}  // namespace

void RegisterTypes() {
  Registry::Add<Vix_SceneManager>();
  Registry::Add<Lunch, AudioManager, CameraController, ParticleModifier>();
  Registry::Add<MapController, GameSceneController, MapBGM>();
  RegisterTables();

  RegisterPlayerTypes();
  RegisterEnemyTypes();
  RegisterLevelTypes();
  RegisterInterfaceTypes();
  RegisterChapter1();
  RegisterChapter2();
  RegisterChapter3();
  RegisterChapter4();
}

}  // namespace piying
