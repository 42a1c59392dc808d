#include "enemy/spirit_drop.h"

#include "engine/scene/operations.h"
#include "game/data_manager.h"
#include "level/spirit_pickup.h"

namespace piying {

void Enemy_精魄生成::Describe(Fields& f) {
  f("_精魄", _精魄, kRequired);
  f("_解锁精魄ID", _解锁精魄ID, kRequired);
}

void Enemy_精魄生成::OnCreate() {
  // Inside its carrier it would vanish with the body that drops it.
  for (Ref<Object> above = _精魄->object().Parent(); above; above = above->Parent()) {
    if (above == &object())
      throw std::runtime_error(Format("{0}: its spirit must not be inside it", object().name));
  }
  _精魄->_解锁精魄ID = _解锁精魄ID;
  const auto parts = object().Get<EnemyMono组件>();
  if (!parts) return;
  parts->_Event_Evemy隐藏.Add(_精魄, &C_精魄::F_隐藏);
  parts->_Event_Evemy显示.Add(this, &Enemy_精魄生成::OnShown);
  parts->_Event_Evemy死亡.Add(this, &Enemy_精魄生成::OnDied);
}

bool Enemy_精魄生成::F_判断精魄是否解锁() const {
  // An ID with no entry in the save counts as not unlocked.
  const bool* unlocked = MyDataManager::Instance()->_Data_SL()._Dict_精魄解锁状态.Find(_解锁精魄ID);
  return unlocked && *unlocked;
}

bool Enemy_精魄生成::StillToBeWon() const {
  const bool won = F_判断精魄是否解锁();
  if (won) Log::Error("该精魄已经获得");
  return !won;
}

void Enemy_精魄生成::OnShown(const Handler<>& keepDead) {
  Vec2 dropped;
  // No saved place means no drop to restore, so the enemy appears as usual.
  if (!MyDataManager::Instance()->F_TryGet空降宝箱位置(_解锁精魄ID, dropped)) return;
  // Comes before the check on the spirit, so an enemy whose spirit is already won stays dead too,
  // just without a pickup.
  keepDead();
  if (StillToBeWon()) _精魄->F_显示(dropped);
}

void Enemy_精魄生成::OnDied() {
  if (!StillToBeWon()) return;
  // The place is recorded before the save is written, so the drop is part of what F_保存数据 stores.
  MyDataManager::Instance()->F_保存空降宝箱位置(_解锁精魄ID, object().Position());
  MyDataManager::Instance()->F_保存数据();
  _精魄->F_显示(object().Position());
}

void Enemy_Boss精魄控制器::Describe(Fields& f) {
  f("_BossName", _BossName, kRequired);
  f("_需要同步位置", _需要同步位置);
  f("_Model", _Model);
}

void Enemy_Boss精魄控制器::Expose(Operations& operations) {
  operations("F_空降显示", this, &Enemy_Boss精魄控制器::F_空降显示);
}

void Enemy_Boss精魄控制器::OnCreate() {
  _Mono组件 = object().Get<EnemyMono组件>();
  if (_Model) _Model->SetActive(false);
}

bool Enemy_Boss精魄控制器::BossIsBeaten() const {
  return MyDataManager::Instance()->F_判断Boss是否已经击败(static_cast<int>(_BossName));
}

void Enemy_Boss精魄控制器::F_显示() {
  if (!BossIsBeaten()) return F_隐藏();
  _Mono组件->_Event_Evemy显示({this, &Enemy_Boss精魄控制器::F_重置});
}

void Enemy_Boss精魄控制器::F_空降显示(Vec2 pos) {
  if (!BossIsBeaten()) return;
  // Must come before the event, because OnDied saves and shows the spirit at the object's current
  // position.
  object().SetPosition(pos);
  _Mono组件->_Event_Evemy死亡();
}

}  // namespace piying
