/*
 * Runs a firecracker from its drop to its burst, and the generator that drops the next one. A
 * firecracker lies still until the hero takes it through the prompt or a blow kicks it; a throw or
 * a kick lights the fuse that AfterFrame counts down. F_引爆 and F_熄灭 both raise _Event_引爆 and
 * finish in Gone, and the generator waits for that event before it times another drop. The flags
 * _已经拿起, _已经丢出 and _已经引爆 decide which callbacks still act.
 */
#include "level/firecracker.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/drawing/sprite.h"
#include "engine/physics/physics.h"
#include "engine/scene/operations.h"
#include "game/data_manager.h"
#include "game/ids.h"
#include "game/layers.h"
#include "level/spawned.h"
#include "player/hitbox.h"
#include "player/player_controller.h"
#include "ui/ui_manager.h"
#include "ui/widgets.h"

namespace piying {
namespace {

// A kick sends it off fast on a short fuse.
constexpr float kKickFuse = 0.7f, kKickSpeed = 30;
constexpr float kBlastKnockBack = 10;
// The fuse burns in the red of the lanterns.
constexpr Color kFuseColour{1, 0.42f, 0.24f, 1};

}  // namespace

void C_爆竹::Describe(Fields& f) {
  f("_Rb2D", _Rb2D, kRequired);
  f("_Co2D", _Co2D, kRequired);
  f("_Co2D_触发器", _Co2D_触发器, kRequired);
  f("_Tsf_UI", _Tsf_UI, kRequired);
  f("_SR", _SR, kRequired);
  f("_GO_触发特效", _GO_触发特效, kRequired);
  f("_爆炸特效Prefab", _爆炸特效Prefab, kRequired);
  f("_Ani", _Ani, kRequired);
  f("_GO_举起Prefab", _GO_举起Prefab, kRequired);
}

void C_爆竹::Expose(Operations& operations) {
  operations("F_Ani_Set速度", this, &C_爆竹::F_Ani_Set速度);
}

int C_爆竹::_阵营() const { return kEnemyFaction; }

void C_爆竹::OnCreate() {
  const DataInfo_Enemy基础数值 row =
      MyDataManager::Instance()->_SOData_Enemy->F_基础数值(static_cast<int>(kRow));
  _爆炸特效Prefab->_伤害 = row._攻击力;
  _爆炸特效Prefab->_僵直伤害 = row._僵直数值;
  _爆炸特效Prefab->_击退力度 = kBlastKnockBack;
  Log::Error("我是爆竹");
  // Static while it lies; F_被丢出 and BeAttack make it dynamic so that a velocity can move it.
  _Rb2D->type = BodyType::Static;

  offer.Prepare(PromptSaying("举起"), _Tsf_UI, {this, &C_爆竹::F_交互});
  _countdown = UIManager::Instance()->F_Get_ItemUI_文本();
  _countdown->F_SetColor(kFuseColour);
  _countdown->_可见性(false);
  _已经引爆 = _已经拿起 = _已经丢出 = false;
  _GO_触发特效->SetActive(false);
  // Lying or carried, it belongs to this map and this game.
  GoWithTheMap(object());
}

void C_爆竹::OnDestroy() {
  offer.StopListening();
  // Clear drops the listeners without calling them, so a firecracker that goes with the map does
  // not count as burst for the generator.
  _Event_引爆.Clear();
  offer.DestroyPrompt();
  if (_countdown) _countdown->object().Destroy();
}

void C_爆竹::F_空降() { _Ani->Play("空降", 0); }

void C_爆竹::OnTriggerEnter(Collider& other) {
  if (_已经引爆) return;
  if (_已经丢出 && other.Layer() == kEnemyLayer) return F_引爆(object().Position());
  if (!_已经拿起 && IsHero(other)) {
    _hero = other.object().Get<PlayerController>();
    offer.Make();
  }
}

void C_爆竹::OnTriggerExit(Collider& other) {
  if (!_已经拿起 && IsHero(other)) offer.Withdraw();
}

void C_爆竹::F_交互() {
  if (!_hero || !_hero->_Is_正常移动()) return;
  offer.Withdraw();
  _已经拿起 = true;
  _Co2D_触发器->SetEnabled(false);
  _hero->F_拿起爆竹(this);
  object().SetActive(false);
}

// The caller passes the time left, because the fuse here does not count before _已经丢出 is set. _Dir
// is stored before the clip starts, since F_Ani_Set速度 multiplies it. The flight begins one dir
// ahead of startPos: (2, 1) with dir (1, 0) gives (3, 1).
void C_爆竹::F_被丢出(float 倒计时, Vec2 startPos, Vec2 dir) {
  _倒计时Timer = 倒计时;
  _已经丢出 = true;
  object().SetActive(true);
  _Rb2D->type = BodyType::Dynamic;
  _Dir = dir;
  object().SetPosition(startPos + dir);
  _Ani->Play("丢出", 0);
  _Co2D_触发器->SetEnabled(true);
  Light(倒计时);
}

void C_爆竹::F_Ani_Set速度(float 速度) { _Rb2D->velocity = _Dir * 速度; }

// Only the first blow kicks it; it flies on away from the one who struck it.
void C_爆竹::BeAttack(AttackInfo& attackInfo) {
  if (std::exchange(_已经被攻击, true) || _已经引爆) return;
  _BeAttack_Pos = attackInfo.atk_Pos;
  _BeAttack_击退力度 = attackInfo.atk_击退力度;
  // Both flags go up though nobody carried it: the prompt stays away, enemies set it off and
  // AfterFrame counts the fuse.
  _已经拿起 = _已经丢出 = true;
  offer.Withdraw();
  _Rb2D->type = BodyType::Dynamic;
  Light(kKickFuse);
  _Dir = {attackInfo.atk_Pos.x < object().Position().x ? 1.f : -1.f, 0};
  _Rb2D->velocity = _Dir * kKickSpeed;
}

void C_爆竹::Light(float seconds) {
  _倒计时Timer = seconds;
  _countdown->F_SetTarget({});
  _countdown->_可见性(true);
  _GO_触发特效->SetActive(true);
}

void C_爆竹::AfterFrame() {
  if (_已经引爆) return;
  if (!_已经丢出) return offer.Follow();
  const bool fuseOut = Clock::CountDown(_倒计时Timer);
  _countdown->F_SetPos(_Tsf_UI->Position());
  // The frame that ends the fuse can leave the timer below zero, and -0.01 would read as -0.0.
  _countdown->F_SetText(Format("{:.1f}", std::max(_倒计时Timer, 0.f)));
  if (fuseOut) F_引爆(object().Position());
}

void C_爆竹::F_引爆(Vec2 pos) {
  if (_已经引爆) return;
  Log::Error("爆竹爆炸");
  // Listeners run before Gone raises _已经引爆, so they must not call F_引爆 or F_熄灭 on it again.
  _Event_引爆();
  _爆炸特效Prefab.InstantiateAt(pos);
  Gone();
}

void C_爆竹::F_熄灭() {
  if (_已经引爆) return;
  _Event_引爆();
  Gone();
}

void C_爆竹::Gone() {
  _countdown->_可见性(false);
  _已经引爆 = true;
  offer.Withdraw();
  object().Destroy();
}

void C_年兽爆竹生成器::Describe(Fields& f) {
  f("_Tsf_生成范围", _Tsf_生成范围, kRequired);
  f("_爆竹Prefab", _爆竹Prefab, kRequired);
  f("_生成间隔", _生成间隔);
}

void C_年兽爆竹生成器::Expose(Operations& operations) {
  operations("F_开始生成", this, &C_年兽爆竹生成器::F_开始生成);
  operations("F_停止生成", this, &C_年兽爆竹生成器::F_停止生成);
}

void C_年兽爆竹生成器::OnCreate() {
  _开始生成 = _等待上一个爆炸_已经爆炸 = false;
  const Vec2 middle = _Tsf_生成范围->Position();
  const Vec2 half = _Tsf_生成范围->LocalScale() / 2;
  _Pos_左下 = middle - half;
  _Pos_右上 = middle + half;
}

void C_年兽爆竹生成器::F_开始生成() {
  Log::Error("开始生成爆竹");
  _开始生成 = true;
  // Counts the previous one as burst, so the first drop has only the timer to wait for. The
  // interval is drawn once per start and serves until the next start.
  _等待上一个爆炸_已经爆炸 = true;
  _Curr生成间隔 = Random::Range(_生成间隔.x, _生成间隔.y);
}

// After a restart the first comes at once, unless the interval is a long one.
void C_年兽爆竹生成器::OnDisable() {
  _开始生成 = _等待上一个爆炸_已经爆炸 = false;
  _Timer = 5;
}

Vec2 C_年兽爆竹生成器::F_获取随机点() const {
  return {Random::Range(_Pos_左下.x, _Pos_右上.x), Random::Range(_Pos_左下.y, _Pos_右上.y)};
}

void C_年兽爆竹生成器::OnFrame() {
  // The timer stands still while a firecracker is out, so the interval runs from its burst, not
  // from its drop.
  if (!_开始生成 || !_等待上一个爆炸_已经爆炸) return;
  _Timer += Clock::Delta();
  // Once the interval is past, not on a frame that a rounding error puts past it.
  if (_Timer > _Curr生成间隔 + Clock::kTolerance) Drop();
}

void C_年兽爆竹生成器::Drop() {
  Log::Error("生成一个爆竹>>等待爆炸");
  _等待上一个爆炸_已经爆炸 = false;
  _Timer = 0;
  const Ref<C_爆竹> firecracker = _爆竹Prefab.InstantiateAt(F_获取随机点());
  firecracker->F_空降();
  firecracker->_Event_引爆.Add(this, [this] {
    Log::Error("回调>>爆竹爆炸");
    _等待上一个爆炸_已经爆炸 = true;
  });
}

}  // namespace piying
