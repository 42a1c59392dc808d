// 二姐: her standing chase and her eleven chains. Each move is a step of the chain that plays it,
// so leaving the attack state ends both at once.
#include "enemies/chapter4/erjie.h"

#include <cmath>

#include "engine/animation/played.h"
#include "engine/scene/registry.h"
#include "game/audio_manager.h"

namespace piying {
namespace {

// Nearer than this, she settles into her stance; farther off she holds whatever pose she was in.
constexpr float kCloseEnough = 6;
// Her bottles land in an ellipse this wide to each side of the aim, and half as deep.
constexpr float kVenomScatter = 4;

}  // namespace

void EnemyAI_蜘蛛二姐::Describe(Fields& f) {
  f("_蛇司药毒瓶", _蛇司药毒瓶, kRequired);
  f("_Tsf_手", _Tsf_手, kRequired);
  f("_GO_落地扬尘_Prefab", _GO_落地扬尘_Prefab, kRequired);
  f("_GO_蜘蛛旋转特效", _GO_蜘蛛旋转特效, kRequired);
  f("_开启固定出招", _开启固定出招);
  f("_固定出招序号", _固定出招序号);
}

// Her own sounds, which her clips call.
void EnemyAI_蜘蛛二姐::Expose(Operations& operations) {
  operations("F_Ani_Play_蛛腿", PlaysSound(this, "二姐蛛腿"));
  operations("F_Ani_Play_毒牙", PlaysSound(this, "二姐毒牙"));
  operations("F_Ani_Play_旋风", PlaysSound(this, "二姐旋风"));
}

void EnemyAI_蜘蛛二姐::F_添加状态() {
  AddSharedStates();
  AddState<EnemyState_蜘蛛二姐_追击>(追击);
  AddState<EnemyState_蜘蛛二姐_攻击>(攻击);
  _GO_蜘蛛旋转特效->SetActive(false);
}

void EnemyState_蜘蛛二姐_追击::OnEnter() {
  ++_累计追击判定次数;
  _Timer = _间隔;
  const Vec2 target = Target(), position = Position();
  FaceAtUnitSize(target.x > position.x);
  if (Distance(position, target) < kCloseEnough) {
    Play("站立");
    _MoveDirSpeed = {};
    return;
  }
  // Only the marker moves: she waits for the hero to come to her.
  const float side = target.x < position.x ? 1.f : -1.f;
  MarkGoal({target.x + side * Random::Range(3.f, 5.f), target.y + Random::Range(-0.5f, 0.5f)});
}

void EnemyState_蜘蛛二姐_追击::OnUpdate() {
  if (CountDown() > 0) return;
  ChangeState(F_判断出手() ? 攻击 : 追击);
}

EnemyState_Base& EnemyState_蜘蛛二姐_攻击::Init(Enemy_StateData_Base& data) {
  AttackState::Init(data);
  三连击 = LoadMove(13001);
  前刺 = LoadMove(13002);
  下砸 = LoadMove(13003);
  吐毒 = LoadMove(13004);
  毒液其他参数 = LoadMove(13008);
  毒液其他参数2 = LoadMove(13009);
  跳砸 = LoadMove(13005);
  六连击 = LoadMove(13006);
  大风车 = LoadMove(13007);
  return *this;
}

void EnemyState_蜘蛛二姐_攻击::OnEnter() {
  Halt();
  _EnterDrag = _Rb2D().drag;
  _Mono组件().StopAllRoutines();
  F_攻击();
}

void EnemyState_蜘蛛二姐_攻击::F_攻击() { Perform(Cor_攻击(), 站立); }

// A stagger or death cuts the chain and its move short; the spin goes with them.
void EnemyState_蜘蛛二姐_攻击::OnExit() {
  _Mono组件().StopAllRoutines();
  _Mono_蜘蛛二姐()._GO_蜘蛛旋转特效->SetActive(false);
  SetDrag(_EnterDrag);
  EndPassThrough();
  LetEnemiesThroughClones(false);
}

Routine EnemyState_蜘蛛二姐_攻击::Cor_攻击() {
  const EnemyAI_蜘蛛二姐& boss = _Mono_蜘蛛二姐();
  _攻击序号 = _出招序号表[Random::Range(0, static_cast<int>(_出招序号表.size()))];
  if (boss._开启固定出招) _攻击序号 = boss._固定出招序号;
  co_await Cor_连招(_攻击序号);
}

// Her chains by their entry, in the order of her list; an entry she does not know plays nothing.
// Each move is awaited inside the chain.
Chain<EnemyState_蜘蛛二姐_攻击> EnemyState_蜘蛛二姐_攻击::Moves(int entry) {
  using S = EnemyState_蜘蛛二姐_攻击;
  switch (entry) {
    case 10:
      return {&S::Cor_三连击_1, &S::Cor_三连击_2, &S::Cor_三连击_3,
              Draw(0.6f, {&S::Cor_前刺_1, &S::Cor_前刺_2})};
    case 11:
      return {&S::Cor_三连击_1, &S::Cor_三连击_2, &S::Cor_大风车};
    case 12:
      return {&S::Cor_三连击_1, &S::Cor_三连击_2, &S::Cor_下砸_1, &S::Cor_下砸_2,
              Draw(0.4f, {&S::Cor_三连击_1, &S::Cor_三连击_2, &S::Cor_三连击_3})};
    case 20:
      return {&S::Cor_下砸_1, &S::Cor_下砸_2,
              Draw(0.6f, {&S::Cor_下砸_1, &S::Cor_下砸_2, &S::Cor_前刺_1, &S::Cor_前刺_2},
                   {&S::Cor_前刺_1, &S::Cor_前刺_2})};
    case 21:
      return {&S::Cor_下砸_1, &S::Cor_下砸_2, &S::Cor_三连击_1, &S::Cor_三连击_2,
              Draw(0.4f, {&S::Cor_三连击_3}, {&S::Cor_下砸_1, &S::Cor_下砸_2})};
    case 30:
      return {&S::Cor_跳砸_1, &S::Cor_跳砸_2, &S::Cor_三连击_1, &S::Cor_三连击_2,
              Draw(0.5f, {&S::Cor_三连击_3}, {&S::Cor_下砸_1, &S::Cor_下砸_2})};
    case 31:
      return {&S::Cor_跳砸_1, &S::Cor_跳砸_2, &S::Cor_前刺_1, &S::Cor_前刺_2,
              Draw(0.5f, {&S::Cor_跳砸_1, &S::Cor_跳砸_2})};
    case 40:
      return {&S::Cor_吐毒_1, &S::Cor_吐毒_2};
    case 41:
      return {&S::Cor_吐毒_1,   &S::Cor_吐毒_2, &S::Cor_三连击_1, &S::Cor_三连击_2,
              &S::Cor_三连击_3, &S::Cor_下砸_1, &S::Cor_下砸_2};
    case 50:
      return {&S::Cor_六连击_1_2, &S::Cor_六连击_3_4, &S::Cor_六连击_3_4};
    case 51:
      return {&S::Cor_六连击_1_2, &S::Cor_六连击_3_4, &S::Cor_六连击_3_4, &S::Cor_大风车};
    default:
      return {};
  }
}

void EnemyState_蜘蛛二姐_攻击::Open(std::string_view clip, const MoveRow& row) {
  Replay(clip);
  Arm(row);
  Halt();
  F_更新攻击方向();
}

Routine EnemyState_蜘蛛二姐_攻击::Cor_三连击_1() {
  Open("攻击_三连击", 三连击);
  co_await Wait(0.15f);
  AimAndDash(24);
  co_await Wait(0.25f);
}

Routine EnemyState_蜘蛛二姐_攻击::Cor_三连击_2() {
  AimAndDash(24);
  co_await Wait(0.35f);
}

Routine EnemyState_蜘蛛二姐_攻击::Cor_三连击_3() {
  AimAndDash(36);
  co_await Wait(0.33f);
}

Routine EnemyState_蜘蛛二姐_攻击::Cor_前刺_1() {
  Open("攻击_前刺", 前刺);
  co_await Wait(0.4f);
}

// Along the aim of the wind-up, wherever the hero has gone since.
Routine EnemyState_蜘蛛二姐_攻击::Cor_前刺_2() {
  Dash(36);
  co_await Wait(0.42f);
}

Routine EnemyState_蜘蛛二姐_攻击::Cor_下砸_1() {
  Open("攻击_下砸", 下砸);
  co_await Wait(0.5f);
}

Routine EnemyState_蜘蛛二姐_攻击::Cor_下砸_2() {
  Dash(36);
  co_await Wait(0.42f);
}

Routine EnemyState_蜘蛛二姐_攻击::Cor_吐毒_1() {
  Open("攻击_吐毒", 吐毒);
  co_await Wait(0.625f);
}

Routine EnemyState_蜘蛛二姐_攻击::Cor_吐毒_2() {
  const float drawn = Random::Range(毒液其他参数2._伤害系数, 毒液其他参数2._击退力度);
  const int bottles = static_cast<int>(std::ceil(drawn)) + 1;
  for (int i = 0; i < bottles; ++i) {
    F_生成一个毒液();
    co_await Wait(0.08f);
  }
  co_await Wait(0.25f);
}

// Hops in, turning to the hero before each one.
Routine EnemyState_蜘蛛二姐_攻击::Cor_跳砸_1() {
  Replay("攻击_跳砸_1");
  Arm(跳砸);
  Halt();
  co_await Wait(0.1f);
  const int hops = Random::Range(3, 6);
  for (int i = 0; i < hops; ++i) {
    AimAndDash(25);
    co_await Wait(0.1f);
  }
}

Routine EnemyState_蜘蛛二姐_攻击::Cor_跳砸_2() {
  Play("攻击_跳砸_2");
  co_await Wait(0.35f);
  _Mono_蜘蛛二姐()._GO_落地扬尘_Prefab.InstantiateAt(Position());
  co_await Wait(0.175f);
}

Routine EnemyState_蜘蛛二姐_攻击::Cor_六连击_1_2() {
  Open("攻击_六连击", 六连击);
  co_await Wait(0.15f);
  AimAndDash(24);
  co_await Wait(0.35f);
  AimAndDash(24);
  co_await Wait(0.33f);
}

Routine EnemyState_蜘蛛二姐_攻击::Cor_六连击_3_4() {
  AimAndDash(24);
  co_await Wait(0.33f);
  AimAndDash(24);
  co_await Wait(0.34f);
}

// The spin stays up until she leaves the attack state.
Routine EnemyState_蜘蛛二姐_攻击::Cor_大风车() {
  Open("攻击_大风车", 大风车);
  _Mono_蜘蛛二姐()._GO_蜘蛛旋转特效->SetActive(true);
  Dash(24);
  co_await Wait(0.1f);
  Dash(22);
  co_await Wait(0.1f);
  Dash(20);
  co_await Wait(0.1f);
  Dash(24);
  co_await Wait(0.35f);
}

void EnemyState_蜘蛛二姐_攻击::F_生成一个毒液() {
  const EnemyAI_蜘蛛二姐& boss = _Mono_蜘蛛二姐();
  const auto bottle = boss._蛇司药毒瓶.InstantiateAt(boss._Tsf_手->Position());
  const Vec2 u = Random::InsideUnitDisc();
  const Vec2 landing = _目标位置 + Vec2{kVenomScatter * u.x, kVenomScatter * u.y * 0.5f};
  bottle->F_Init(landing, Damage(吐毒), 吐毒._击退力度,
                 Random::Range(毒液其他参数._伤害系数, 毒液其他参数._击退力度), kEnemyFaction);
}

const std::vector<std::string> kErjieClips = {
    "站立",      "受击",        "倒地",        "攻击_三连击", "攻击_前刺",  "攻击_下砸",
    "攻击_吐毒", "攻击_跳砸_1", "攻击_跳砸_2", "攻击_六连击", "攻击_大风车"};

void RegisterErjie() {
  Registry::Add<EnemyAI_蜘蛛二姐>();
  Registry::AddClips<EnemyAI_蜘蛛二姐>(PartsAnimator, kErjieClips);
}

}  // namespace piying
