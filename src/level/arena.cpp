/*
 * Runs a boss fight from the showing of its map: Init either makes a fresh boss or shows the arena
 * as already beaten, and the rest hangs on the boss's death listeners. Those listeners bring the
 * cloud, drop the chest and release the exits that were locked at the start. A wall that the hero
 * crosses reports to its spawner, which closes the whole list of walls at once. The arena with
 * three bosses reuses these steps but chains its bosses, and lets only the third one finish the
 * fight.
 */
#include "level/arena.h"

#include <algorithm>

#include "enemy/boss_events.h"
#include "engine/drawing/particles.h"
#include "game/camera_controller.h"
#include "game/layers.h"
#include "game/map_controller.h"
#include "game/map_manager.h"
#include "level/boss_cloud.h"
#include "level/chest.h"
#include "level/progress.h"
#include "level/teleport_zone.h"

namespace piying {

void C_Boss生成器::Describe(Fields& f) {
  f("_BossName", _BossName);
  f("_锁门", _锁门);
  f("_BossPrefab", _BossPrefab);
  f("_传送区域_筋斗云_Boss", _传送区域_筋斗云_Boss);
  f("_C_宝箱_Boss", _C_宝箱_Boss);
  f("_Event_Boss已死亡", _Event_Boss已死亡);
  f("_Event_Boss生成", _Event_Boss生成);
  f("_Event_Boss死亡", _Event_Boss死亡);
  f("_Event_Boss死亡_带位置", _Event_Boss死亡_带位置);
  f("_List_二进墙", _List_二进墙);
}

void C_Boss生成器::Init() {
  // Stays true through both early returns below, so that walls crossed with no boss about do not
  // close.
  _未生成Boss = true;
  _已经关闭 = false;
  if (!_BossPrefab) return ReportMissingBoss();
  // The walls are bound before the check for a beaten boss. A wall without a spawner closes by
  // itself, so an unbound one would shut in an arena with no fight.
  F_初始化二进墙();
  if (Beaten(_BossName)) return ShowBeatenArena();

  _未生成Boss = false;
  Dismiss(_BossGO);
  _BossGO = _BossPrefab.InstantiateAt(object().Position());
  OpenFight();
  const auto boss = _BossGO->Get<IBoss>();
  boss->F_监听Boss死亡(Handler<>(this, &C_Boss生成器::CloseFight));
  boss->F_监听Boss死亡(Handler<Vec2>(this, &C_Boss生成器::DropChest));
  if (LockExits()) boss->F_监听Boss死亡(Handler<>(this, &C_Boss生成器::UnlockExits));
}

void C_Boss生成器::F_初始化二进墙() {
  for (const auto& wall : _List_二进墙) wall->F_接收_Boss生成器(this);
}

void C_Boss生成器::F_关闭二进墙() {
  // The exchange stands last on purpose: a crossing refused for want of a boss or a lock must not
  // use up the one closing. The first accepted crossing flips the flag from false to true and
  // closes the walls; the next reads true and returns.
  if (_未生成Boss || !_锁门 || std::exchange(_已经关闭, true)) return;
  for (const auto& wall : _List_二进墙) wall->F_关闭二进墙();
}

void C_Boss生成器::Dismiss(Ref<Object>& boss) {
  if (boss) boss->Destroy();
  boss = nullptr;
}

void C_Boss生成器::ReportMissingBoss() const {
  Log::Error("<<{0}>>预制体不存在", _BossName);
  ReportFault(Format("the arena {} lacks a boss's template", object().Path()));
}

void C_Boss生成器::ShowBeatenArena() {
  Log::Error("<<{0}>>已击败或不存在", _BossName);
  _Event_Boss已死亡();
  if (_传送区域_筋斗云_Boss) _传送区域_筋斗云_Boss->F_直接显示();
  if (_C_宝箱_Boss) _C_宝箱_Boss->F_显示();
}

void C_Boss生成器::OpenFight() {
  _Event_Boss生成();
  if (_传送区域_筋斗云_Boss) _传送区域_筋斗云_Boss->F_隐藏();
  if (_C_宝箱_Boss) _C_宝箱_Boss->F_隐藏();
}

bool C_Boss生成器::LockExits() {
  _List_传送区域 = MapManager::Instance()->F_得到当前地图()->_List_传送区域;
  if (!_锁门) return false;
  // UnlockExits raises only the second flag, so _已上锁 stays set after a fight. Both are written
  // here, or a repeated fight would begin with its exits already released.
  for (const auto& zone : _List_传送区域) {
    zone->_已上锁 = true;
    zone->_已上锁_解锁 = false;
  }
  return true;
}

void C_Boss生成器::UnlockExits() {
  for (const auto& zone : _List_传送区域) zone->_已上锁_解锁 = true;
}

void C_Boss生成器::CloseFight() {
  _Event_Boss死亡();
  if (_传送区域_筋斗云_Boss) _传送区域_筋斗云_Boss->F_显示();
}

void C_Boss生成器::DropChest(Vec2 pos) {
  _Event_Boss死亡_带位置(pos);
  if (_C_宝箱_Boss) _C_宝箱_Boss->F_空降显示(pos);
}

void C_Boss生成器_黄眉::Describe(Fields& f) {
  C_Boss生成器::Describe(f);
  f("_BossName_1", _BossName_1);
  f("_BossName_2", _BossName_2);
  f("_BossName_3", _BossName_3);
  f("_BossPrefab_1", _BossPrefab_1);
  f("_BossPrefab_2", _BossPrefab_2);
  f("_BossPrefab_3", _BossPrefab_3);
  f("_PS_血雾", _PS_血雾, kRequired);
}

void C_Boss生成器_黄眉::Init() {
  _PS_血雾->Stop();
  if (!_BossPrefab_1 || !_BossPrefab_2 || !_BossPrefab_3) return ReportMissingBoss();
  // Progress is judged by the third boss alone, so leaving after the second brings the first one
  // back.
  if (Beaten(_BossName_3)) return ShowBeatenArena();
  LockExits();
  DismissAll();
  SpawnFirst();
}

void C_Boss生成器_黄眉::DismissAll() {
  Dismiss(_BossGO_1);
  Dismiss(_BossGO_2);
  Dismiss(_BossGO_3);
}

void C_Boss生成器_黄眉::SpawnFirst() {
  _BossGO_1 = _BossPrefab_1.InstantiateAt(object().Position());
  const auto boss = _BossGO_1->Get<IBoss>();
  boss->_开启Boss死亡UI = false;
  boss->F_特殊调用1();
  OpenFight();
  boss->F_监听Boss死亡(Handler<>(_PS_血雾, &Particles::Play));
  // The second boss waits for the first to vanish, not merely to die, and appears at the position
  // handed over by that event. The mist starts earlier, at the death itself.
  boss->F_监听Boss死亡_消失后(Handler<Vec2>(this, &C_Boss生成器_黄眉::SpawnSecond));
}

void C_Boss生成器_黄眉::SpawnSecond(Vec2 pos) {
  _BossGO_2 = _BossPrefab_2.InstantiateAt(pos);
  const auto boss = _BossGO_2->Get<IBoss>();
  boss->_开启Boss死亡UI = false;
  // This handler takes no position: the third boss comes at the spawner's own place, wherever the
  // second one vanished.
  boss->F_监听Boss死亡_消失后(Handler<>(this, &C_Boss生成器_黄眉::SpawnThird));
}

void C_Boss生成器_黄眉::SpawnThird() {
  _PS_血雾->Stop();
  _BossGO_3 = _BossPrefab_3.InstantiateAt(object().Position());
  const auto boss = _BossGO_3->Get<IBoss>();
  boss->_开启Boss死亡UI = true;
  boss->F_监听Boss死亡(Handler<>(this, &C_Boss生成器_黄眉::CloseFight));
  boss->F_监听Boss死亡(Handler<>(this, &C_Boss生成器_黄眉::UnlockExits));
  boss->F_监听Boss死亡(Handler<Vec2>(this, &C_Boss生成器_黄眉::DropChest));
}

void C_二进墙::Describe(Fields& f) {
  f("_Tsf_更新边界锚点", _Tsf_更新边界锚点, kRequired);
  f("_Enum_二进墙类型", _Enum_二进墙类型);
  f("_镜头补间时间", _镜头补间时间);
  f("_C_Boss生成器", _C_Boss生成器);
}

void C_二进墙::Expose(Operations& operations) {
  operations("F_生成Boss", this, &C_二进墙::F_生成Boss);
  operations("F_Boss死亡", this, &C_二进墙::F_Boss死亡);
  operations("F_Boss已死亡", this, &C_二进墙::F_Boss已死亡);
}

// The view stops at the anchor, but never past the map's own ends.
void C_二进墙::F_关闭二进墙() {
  const auto camera = CameraController::Instance();
  Vec2 anchor = _Tsf_更新边界锚点->Position();
  if (const auto map = MapManager::Instance()->F_得到当前地图(); map && map->_GSC) {
    const GameSceneController& scene = *map->_GSC;
    // Only x is held within the map; y is used as the anchor gives it. With ends at 0 and 100, an
    // anchor at 120 becomes 100 and one at 40 stays. The left end must not exceed the right, as
    // std::clamp requires.
    anchor.x =
        std::clamp(anchor.x, scene._Tsf_左边界->Position().x, scene._Tsf_右边界->Position().x);
  }
  switch (_Enum_二进墙类型) {  // clang-format off
    case Enum_二进墙类型::左开右闭: return camera->F_更新左边界(anchor.x, _镜头补间时间);
    case Enum_二进墙类型::左闭右开: return camera->F_更新右边界(anchor.x, _镜头补间时间);
    case Enum_二进墙类型::上开下闭: return camera->F_更新上边界(anchor.y, _镜头补间时间);
    case Enum_二进墙类型::上闭下开: return camera->F_更新下边界(anchor.y, _镜头补间时间);
  }  // clang-format on
}

void C_二进墙::F_Boss死亡() {
  MapManager::Instance()->F_得到当前地图()->F_更新边界();
  CameraController::Instance()->F_设置补间跟随时间(_镜头补间时间);
  object().SetActive(false);
}

void C_二进墙::OnCollisionExit(const Collision& collision) {
  // Taking the wall away ends a contact too, and that is no crossing.
  if (!Running() || !IsHero(collision.other)) return;
  // Ending contact on the side he came from is only a bump. For 左开右闭 with the wall at x = 10,
  // leaving at 10.5 counts as a crossing and leaving at 9.5 does not.
  if (!OnClosedSide(collision.other.object().Position())) return;
  if (_C_Boss生成器) {
    _C_Boss生成器->F_关闭二进墙();
  } else {
    F_关闭二进墙();
  }
}

bool C_二进墙::OnClosedSide(Vec2 point) const {
  const Vec2 wall = object().Position();
  switch (_Enum_二进墙类型) {  // clang-format off
    case Enum_二进墙类型::左开右闭: return point.x > wall.x;
    case Enum_二进墙类型::左闭右开: return point.x < wall.x;
    case Enum_二进墙类型::上开下闭: return point.y < wall.y;
    case Enum_二进墙类型::上闭下开: return point.y > wall.y;
  }  // clang-format on
  return false;
}

}  // namespace piying
