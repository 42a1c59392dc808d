/*
 * Turns trigger contacts into blows. On entry, a target of another faction that is not yet listed
 * sets off the callback, is listed, gets a spark if one is set, and takes damage. Leaving the
 * trigger strikes it off the list, so it can be hit again; F_对范围人员造成伤害 hits those still listed
 * without waiting for that.
 */
#include "player/hitbox.h"

#include <algorithm>

#include "engine/physics/physics.h"

namespace piying {

void C_攻击判断::Describe(Fields& f) {
  f("_阵营", _阵营);
  f("_伤害", _伤害);
  f("_僵直伤害", _僵直伤害);
  f("_击退力度", _击退力度);
  f("_是地面伤害", _是地面伤害);
  f("_可以被闪避", _可以被闪避);
  f("_是强破坏力", _是强破坏力);
  f("_开启僵直效果", _开启僵直效果);
  f("impact", impact_);
}

void C_攻击判断::OnTriggerEnter(Collider& other) {
  const Ref<IBeAttack> target = other.object().Get<IBeAttack>();
  if (!target || target->_阵营() == _阵营) return;
  if (std::ranges::find(_Hsah_本次受击人员, target) != _Hsah_本次受击人员.end()) return;

  _攻击命中回调();
  // Listed before the blow lands: if the blow switches this hitbox off and on, OnEnable clears
  // this entry as well.
  _Hsah_本次受击人员.push_back(target);
  if (impact_) Spark(other.object().Position());
  F_对角色造成伤害(*target);
}

void C_攻击判断::OnTriggerExit(Collider& other) {
  if (const auto target = other.object().Get<IBeAttack>()) std::erase(_Hsah_本次受击人员, target);
}

void C_攻击判断::F_对角色造成伤害(IBeAttack& Character) {
  // atk_Is远程 and atk_强制受击 stay false, so the hero's hit protection can stop these blows.
  AttackInfo blow(_伤害);
  blow.atk_僵直 = _僵直伤害;
  blow.atk_击退力度 = _击退力度;
  blow.atk_Pos = Source();
  blow.atk_Is地面 = _是地面伤害;
  blow.atk_强破坏力 = _是强破坏力;
  blow.atk_有僵直 = _开启僵直效果;
  blow.atk_可以被闪避 = _可以被闪避;
  Character.BeAttack(blow);
}

void C_攻击判断::F_对范围人员造成伤害() {
  // Over a copy, since a blow may well switch this hitbox off and on.
  for (const Ref<IBeAttack>& target : std::vector(_Hsah_本次受击人员)) {
    if (target) F_对角色造成伤害(*target);
  }
}

Vec2 C_攻击判断::Source() const {
  const Ref<Object> owner = object().Parent();
  return (owner ? *owner : object()).Position();
}

void C_攻击判断::Spark(Vec2 feet) const {
  // On the side that is struck.
  const float away = feet.x < Source().x ? -1.f : 1.f;
  // The spark sits 0.4 towards the source: a target at x = 3, struck from x = 1, shows it at 2.6.
  const Ref<Object> impact =
      impact_.Instantiate({.position = feet - Vec2{0.4f * away, 0}, .asleep = true});
  // Mirrored while still asleep, so it wakes already facing the right way.
  impact->SetLocalScale(impact->LocalScale() * Vec2{away, 1});
  impact->SetActive(true);
}

}  // namespace piying
