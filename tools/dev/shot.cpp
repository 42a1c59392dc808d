#include "dev/commands.h"
#include "dev/session.h"
#include "engine/services/host.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "platform/raster.h"
#include "player/player_controller.h"

namespace piying::dev {
namespace {

void EnterMap(Engine& engine, const ShotOptions& options) {
  Session session(engine, options.dialogues);
  if (options.beaten) {
    const auto data = MyDataManager::Instance();
    for (const Enum_Enemy enemy : MembersOf<Enum_Enemy>())
      data->F_击败Boss(static_cast<int>(enemy));
    data->_Data_SL()._钟1.assign(3, true);
  }
  session.GoTo(*options.map, options.point);
  if (options.at) GameManager::Instance()->_PC()->F_SetPos(*options.at);
}

}  // namespace

void TakeShot(Engine& engine, const ShotOptions& options) {
  if (options.map) {
    EnterMap(engine, options);
  } else {
    engine.OpenScene(options.scene);
  }
  for (int frame = 0; frame < options.frames; ++frame) engine.Step();
  platform::SavePng(Host::Get().Render(engine.Draw()), options.out);
}

}  // namespace piying::dev
