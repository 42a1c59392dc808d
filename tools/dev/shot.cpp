/*
 * Brings the running game to a chosen state and saves one picture of it. With a map given, a
 * session plays its way there and the save and hero are adjusted around the journey; otherwise the
 * scene is opened directly. Key taps come next, then clicks, then a control that may stay held
 * while the last frames run. Input is only posted to the engine, so steps must follow for it to
 * act.
 */
#include "dev/commands.h"
#include "dev/session.h"
#include "engine/input/device_event.h"
#include "engine/services/host.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "platform/raster.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "ui/hud.h"
#include "ui/ui_manager.h"

namespace piying::dev {
namespace {

void EnterMap(Engine& engine, const ShotOptions& options) {
  Session session(engine, options.dialogues);
  // Set before travelling, so that the map is entered with the bosses already beaten.
  if (options.beaten) {
    const auto data = MyDataManager::Instance();
    for (const Enum_Enemy enemy : MembersOf<Enum_Enemy>())
      data->F_击败Boss(static_cast<int>(enemy));
    data->_Data_SL()._钟1.assign(3, true);
  }
  session.GoTo(*options.map, options.point);
  // After the journey, so that it overrides the arrival point.
  if (options.at) GameManager::Instance()->_PC()->F_SetPos(*options.at);
  const auto data = MyDataManager::Instance();
  if (options.unlocked) {
    PlayerItemDataInfo& save = data->_Data_SL();
    save._解锁_定身术 = save._解锁_聚形散气 = save._解锁_化形_广智 = save._解锁_身外身法 = true;
    for (int spirit = 1005; spirit <= 1011; ++spirit) save._Dict_精魄解锁状态[spirit] = true;
    // The HUD read the save when the game began.
    UIManager::Instance()->Hud().F_设置技能的显示();
  }
  if (options.level) {
    // The level goes into the save first, because neither call below is handed it.
    data->_Data_SL()._Player等级 = *options.level;
    data->F_开始游戏_计算玩家加点();
    GameManager::Instance()->_PC()->_Data()->F_初始化属性(false);
  }
}

// Each tap is followed by a few frames, for what it opens to settle.
void TapKeys(Engine& engine, const ShotOptions& options) {
  for (const std::string& control : options.keys) {
    engine.Post(ControlEvent{control, 1});
    engine.Step();
    // Released only after a step, so the press lasts a frame. With a gap of 5, each key takes six
    // steps.
    engine.Post(ControlEvent{control, 0});
    for (int frame = 0; frame < options.gap; ++frame) engine.Step();
  }
}

// With the mouse, on the middle of the first object whose path ends so.
void Click(Engine& engine, const ShotOptions& options) {
  for (const std::string& path : options.clicks) {
    // Gathered anew for each path, since the click before may have changed what exists.
    const auto components = WorldRoot().GetAllInChildren<Component>();
    const auto found = std::ranges::find_if(components, [&](const Ref<Component>& component) {
      // The slash makes whole names match: "Panel/Start" finds "Root/Panel/Start" but not
      // "Root/OldPanel/Start".
      return component->object().Path().ends_with("/" + path);
    });
    if (found == components.end()) throw std::runtime_error("nothing to click at " + path);
    const Object& object = (*found)->object();
    const Vec2 middle = object.ToWorld()(object.Bounds().Center());
    for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
      engine.Post(PointerEvent{phase, middle});
      engine.Step();
    }
    for (int frame = 0; frame < options.gap; ++frame) engine.Step();
  }
}

}  // namespace

void TakeShot(Engine& engine, const ShotOptions& options) {
  if (options.map) {
    EnterMap(engine, options);
  } else {
    engine.OpenScene(options.scene);
  }
  TapKeys(engine, options);
  Click(engine, options);
  // Never released, so the control is still down when the picture is taken.
  if (!options.hold.empty()) engine.Post(ControlEvent{options.hold, 1});
  for (int frame = 0; frame < options.frames; ++frame) engine.Step();
  platform::SavePng(Host::Get().Render(engine.Draw()), options.out);
}

}  // namespace piying::dev
