// 亢金星君's moves read like their choreography: each plays its clip, waits and strikes. The
// lightning always falls where the hero stood when it was called, and each strike marks the floor
// before it lands, so a hero who keeps moving is never hit by it.
#include "enemies/chapter3/kangjin_xingjun.h"

#include "enemy/boss_states.h"
#include "engine/animation/played.h"
#include "engine/animation/tween.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/operations.h"
#include "engine/scene/registry.h"
#include "framework/timers.h"
#include "game/audio_manager.h"
#include "game/layers.h"
#include "level/hazards.h"
#include "level/projectiles.h"

namespace piying {
namespace {

// The fixed points of his arena that his flights go to.
constexpr Vec2 kCentre{0, -6};
// The flight away from the hero ends at x = 15 or x = -15, always at this height, which is also
// the height of the centre point.
constexpr float kSideX = 15, kFlightY = -6;
// The shortest time a take-off may last, so that a flight over a short distance does not cut into
// what follows.
constexpr float kTakeOffSeconds = 0.75f;
// The combo of three blows is only for a hero this close, and then only one time in ten.
constexpr float kCloseRange = 2;
constexpr float kCloseComboChance = 0.1f;
// A thunder ball bursts into a circle this long after it is thrown, if it is still flying.
constexpr float kBallBurstFrom = 0.33f, kBallBurstTo = 0.55f;
// The rings of lightning are squashed to the depth of the floor.
constexpr float kRingDepth = 0.6f;
// The chains of his two phase changes, which no pick can draw.
constexpr int kToPhase2 = -2, kToPhase3 = -3;

// The sounds his clips call by name.
constexpr std::pair<const char*, const char*> kClipSounds[] = {
    {"F_Ani_Play_亢金星君锤击", "亢金星君锤击"}, {"F_Ani_Play_亢金星君重锤", "亢金星君重锤"},
    {"F_Ani_Play_亢金星君擂鼓", "亢金星君擂鼓"}, {"F_Ani_Play_亢金星君电场", "亢金星君电场"},
    {"F_Ani_Play_亢金星君爆裂", "爆炸电流"},
};

// A direction of length one. The order of the arguments matters: the lance passes its impact point
// first to get the way back up to where it starts.
Vec2 Toward(Vec2 from, Vec2 to) { return (to - from).Normalized(); }

}  // namespace

// The needle moves index straight into their lists of points without checking the size, so the
// scene must supply at least four, three and five points for the first, second and phase-change
// lists.
void EnemyAI_亢金星君::Describe(Fields& f) {
  f("_开启固定出招", _开启固定出招);
  f("_固定出招序号", _固定出招序号);
  f("_List_电疗针生成位置", _List_电疗针生成位置, kRequired);
  f("_List_电疗针2生成位置", _List_电疗针2生成位置, kRequired);
  f("_List_电疗针转阶段生成位置", _List_电疗针转阶段生成位置, kRequired);
  f("Tsf_后跳雷球", Tsf_后跳雷球, kRequired);
  f("Tsf_雷球", Tsf_雷球, kRequired);
  f("Tsf_召雷", Tsf_召雷, kRequired);
  f("Tsf_电之宝库", Tsf_电之宝库, kRequired);
  f("Tsf_雷枪", Tsf_雷枪, kRequired);
  f("_Tsf_攻击位置_方", _Tsf_攻击位置_方, kRequired);
  f("_Tsf_三连1_大落雷", _Tsf_三连1_大落雷, kRequired);
  f("_Tsf_三连2_大落雷", _Tsf_三连2_大落雷, kRequired);
  f("_Tsf_三连3_大落雷", _Tsf_三连3_大落雷, kRequired);
  f("_Tsf_四角", _Tsf_四角, kRequired);
  f("_C_弹道_电疗针_Prefab", _C_弹道_电疗针_Prefab, kRequired);
  f("_C_弹道_雷球_Prefab", _C_弹道_雷球_Prefab, kRequired);
  f("_C_小落雷_Prefab", _C_小落雷_Prefab, kRequired);
  f("_C_大落雷_Prefab", _C_大落雷_Prefab, kRequired);
  f("_C_电圈_Prefab", _C_电圈_Prefab, kRequired);
  f("_C_亢金_雷枪", _C_亢金_雷枪, kRequired);
}

// The table outlives the loop, so each handler can keep its own copy of the name's pointer and
// play the sound long after this has returned.
void EnemyAI_亢金星君::Expose(Operations& operations) {
  for (const auto& [operation, sound] : kClipSounds) {
    operations(operation, {this, [sound = sound](const Argument&) { Sound()->F_Play_SFX(sound); }});
  }
}

// While the flag is up the blow is dropped before the boss layer sees it, so nothing that layer
// does with a blow takes place.
void EnemyAI_亢金星君::BeAttack(AttackInfo& attackInfo) {
  if (_无敌) return;
  EnemyAI_Boss::BeAttack(attackInfo);
}

void EnemyAI_亢金星君::F_添加状态() {
  AddSharedStates();
  AddState<EnemyState_Boss_追击>(追击, 5.f);
  AddState<EnemyState_亢金星君_攻击>(攻击);
  _无敌 = false;
  // The moves only read this object's position and scale, as the area the needles of 电之宝库 come
  // from; it need not be active for that.
  Tsf_电之宝库->SetActive(false);
}

EnemyState_Base& EnemyState_亢金星君_攻击::Init(Enemy_StateData_Base& data) {
  // Rows and ids are paired by position, so a new move has to go into the same place in both
  // lists: the twelfth row, 飞踢, gets the twelfth id, 7012. The loop counts the ids, so the list of
  // rows may not be shorter.
  MoveRow* const rows[] = {&电疗针, &小落雷, &雷球, &电场, &大落雷, &三连1, &三连2, &三连3, &X,
                           &自爆,   &电圈,   &飞踢, &龙车, &二连爪, &龙爪,  &龙尾,  &龙息};
  const int ids[] = {7001, 7002, 7003, 7004, 7005, 7006, 7007, 7008, 7009,
                     7010, 7011, 7012, 7101, 7102, 7103, 7104, 7105};
  for (size_t i = 0; i < std::size(ids); ++i) *rows[i] = LoadMove(ids[i]);
  return AttackState::Init(data);
}

void EnemyState_亢金星君_攻击::OnEnter() {
  SetBodyEnabled(true);
  Halt();
  // Read before F_攻击 starts a move, because OnExit puts this value back whatever the move has done
  // to the drag since.
  _EnterDrag = _Rb2D().drag;
  F_攻击();
}

void EnemyState_亢金星君_攻击::OnExit() {
  // The routines go first, side routines such as the lightning waves included, so that none of
  // them can undo the resets below. A move can be cut off at any wait, with his collider off or
  // his model faded out, and each line here takes back one of those half-done changes.
  _Mono组件().StopAllRoutines();
  SetBodyEnabled(true);
  Owner()._无敌 = false;
  // A fade still running would write over the alpha set on the next line.
  KillTweens(_Mono组件()._SR_Model);
  _Mono组件()._SR_Model->color.a = 1;
  SetDrag(_EnterDrag);
  EndPassThrough();
}

void EnemyState_亢金星君_攻击::F_攻击() { Perform(Cor_攻击(), 站立); }

void EnemyState_亢金星君_攻击::F_更新攻击方向() {
  AttackState::F_更新攻击方向();
  // Turning him belongs to aiming here, so every move that refreshes its aim also faces the hero.
  // An aim with x exactly 0 counts as facing left.
  FaceAtUnitSize(_攻击方向.x > 0);
}

// A phase change comes first, once each; then the close combo by chance; then the pool.
int EnemyState_亢金星君_攻击::Pick() {
  const float health = _Data->_Curr生命, most = _Data->_MaxHP;
  // Clearing the flag before returning is what makes the change happen once. If one heavy blow
  // takes him below both marks, this change is returned first and the other waits for the next
  // pick. The new numbers join the pool at once but can first be drawn on the pick after the
  // change.
  if (_转阶段_2 && health < most * _血量百分比_2) {
    _转阶段_2 = false;
    _出招序号表.insert(_出招序号表.end(), {6, 7, 8, 9});
    return kToPhase2;
  }
  if (_转阶段_3 && health < most * _血量百分比_3) {
    _转阶段_3 = false;
    _出招序号表.insert(_出招序号表.end(), {10, 11});
    return kToPhase3;
  }
  // The pool is drawn from evenly by entry, so a number listed twice would come up twice as often.
  // The upper bound of the integer range is not included, which keeps the index inside the table;
  // the table must not be empty.
  int number = Random::Value() < kCloseComboChance && DistanceToTarget() < kCloseRange
                   ? 5
                   : _出招序号表[Random::Range(0, static_cast<int>(_出招序号表.size()))];
  // The fixed number replaces the draw, close combo included, but not a phase change, which has
  // already returned above. A number that Moves does not know gives an empty chain.
  if (Owner()._开启固定出招) number = Owner()._固定出招序号;
  return _攻击序号 = number;
}

Routine EnemyState_亢金星君_攻击::Cor_攻击() { co_await PlayChain(Moves(Pick()), Runs::Apart); }

// The chains by their number, the two phase changes first. Every move is started on his parts
// and waited for; a number without a chain sends him straight back to standing.
Chain<EnemyState_亢金星君_攻击> EnemyState_亢金星君_攻击::Moves(int number) {
  using S = EnemyState_亢金星君_攻击;
  // Each chain that begins with a take-off must end with Cor_攻击_原地降落, because taking off switches
  // his collider off and the landing is the step that switches it on again.
  switch (number) {
    case kToPhase2:
      return {&S::Cor_攻击_起飞_中心点, &S::Cor_转阶段_龙舞, &S::Cor_攻击_原地降落};
    case kToPhase3:
      return {&S::Cor_攻击_起飞_中心点, &S::Cor_转阶段_电疗针, &S::Cor_攻击_原地降落};
    case 1:
      return {&S::Cor_攻击_电疗针};
    case 2:
      return {&S::Cor_攻击_小落雷, &S::Cor_攻击_后跳雷球};
    case 3:
      // The number handed over is the whole length of the strike move, not a pause after it.
      return {&S::Cor_攻击_电场, With(&S::Cor_攻击_大落雷, 0.9f)};
    case 4:
      return {&S::Cor_攻击_雷球, Draw(0.5f, {&S::Cor_攻击_三连_1_雷球}, {&S::Cor_攻击_飞踢})};
    case 5:
      return {&S::Cor_攻击_三连_1, &S::Cor_攻击_三连_2, &S::Cor_攻击_三连_3};
    case 6:
      return {&S::Cor_攻击_起飞_中心点, &S::Cor_攻击_召雷, &S::Cor_攻击_雷枪,
              &S::Cor_攻击_原地降落};
    case 7:
      return {&S::Cor_攻击_电疗针, &S::Cor_攻击_电疗针_2};
    case 8:
      return {With(&S::Cor_攻击_大落雷, 0.65f), &S::Cor_攻击_龙尾};
    case 9:
      return {&S::Cor_攻击_起飞_中心点, &S::Cor_攻击_自爆, &S::Cor_攻击_原地降落};
    case 10:
      return {&S::Cor_攻击_起飞_远离玩家的左或右侧, &S::Cor_攻击_电之宝库, &S::Cor_攻击_原地降落};
    case 11:
      return {&S::Cor_攻击_雷球, &S::Cor_攻击_三连_1_雷球, &S::Cor_攻击_X};
    default:
      return {};
  }
}

// ---- Spawns

void EnemyState_亢金星君_攻击::F_生成小落雷(Vec2 pos) {
  const auto strike = Owner()._C_小落雷_Prefab.InstantiateAt(pos);
  Arm(*strike, 小落雷);
  strike->_是地面伤害 = false;
}

void EnemyState_亢金星君_攻击::F_生成大落雷(Vec2 pos, bool _带音效) {
  const auto strike = Owner()._C_大落雷_Prefab.InstantiateAt(pos);
  Arm(*strike, 大落雷);
  strike->_是地面伤害 = false;
  // Callers that drop many strikes at once can silence some of them.
  if (_带音效) Sound()->F_Play_SFX_大落雷();
}

void EnemyState_亢金星君_攻击::F_生成电圈(Vec2 pos) {
  const auto circle = Owner()._C_电圈_Prefab.InstantiateAt(pos);
  Arm(*circle, 电圈);
  circle->_是地面伤害 = false;
}

// The ball's burst is left to a timer of the ball's own, which knows nothing of the boss: he may
// be gone by then.
void EnemyState_亢金星君_攻击::F_生成雷球(Vec2 pos, Vec2 dir) {
  const Ref<C_弹道> ball = Owner()._C_弹道_雷球_Prefab.InstantiateAt(pos);
  ball->_伤害 = Damage(雷球);
  ball->_击退力度 = 雷球._击退力度;
  ball->F_Init(dir);
  Sound()->F_Play_SFX_小电流();
  const Template<C_攻击判断> circleTemplate = Owner()._C_电圈_Prefab;
  // Damage and push are worked out at the throw and carried by value, so the burst needs neither
  // the boss nor his move rows.
  const float damage = Damage(电圈), knockBack = 电圈._击退力度;
  Timers()->AddTimer(&ball->object(), Random::Range(kBallBurstFrom, kBallBurstTo),
                     [ball, circleTemplate, damage, knockBack] {
                       // The ball may have been destroyed before its time is up, and then there is
                       // no circle.
                       if (!ball) return;
                       const auto circle = circleTemplate.InstantiateAt(ball->object().Position());
                       circle->_伤害 = damage;
                       circle->_击退力度 = knockBack;
                       circle->_是地面伤害 = false;
                       // Destroyed last, since the circle takes its place from the ball's
                       // position.
                       ball->object().Destroy();
                     });
}

void EnemyState_亢金星君_攻击::F_生成电疗针_直接激发(Vec2 startPos) {
  const auto needle = Owner()._C_弹道_电疗针_Prefab.InstantiateAt(startPos);
  needle->F_Init(Toward(startPos, Target()), Damage(电疗针));
  needle->_击退力度 = 电疗针._击退力度;
}

Ref<C_弹道_电疗针> EnemyState_亢金星君_攻击::F_生成电疗针_仅初始状态(Vec2 startPos) {
  const auto needle = Owner()._C_弹道_电疗针_Prefab.InstantiateAt(startPos);
  // The first of three steps for a needle that hangs in the air before it flies: it is set up
  // here, then aimed, then launched by Cor_转阶段_电疗针_单个控制.
  needle->_伤害 = Damage(电疗针);
  needle->_击退力度 = 电疗针._击退力度;
  needle->F_Init_初始状态();
  return needle;
}

void EnemyState_亢金星君_攻击::F_生成一圈大落雷(Vec2 pos, float 距离, int 数量) {
  for (int i = 0; i < 数量; ++i) {
    // Strikes are spread evenly round the ring. With distance 5 and count 6 they are 60 degrees
    // apart: the second is offset by about (2.5, 4.33), and the squash turns that into (2.5, 2.6).
    // A count of 0 never reaches the division.
    const Vec2 v = Vec2{距离, 0}.Rotated(360.f / static_cast<float>(数量) * static_cast<float>(i));
    // Only every fourth strike sounds, so a ring of 6 plays two sounds and one of 15 plays four
    // instead of fifteen at once.
    F_生成大落雷({pos.x + v.x, pos.y + v.y * kRingDepth}, i % 4 == 0);
  }
}

void EnemyState_亢金星君_攻击::F_生成一圈小落雷(Vec2 pos, float 距离, int 数量) {
  for (int i = 0; i < 数量; ++i) {
    const Vec2 v = Vec2{距离, 0}.Rotated(360.f / static_cast<float>(数量) * static_cast<float>(i));
    F_生成小落雷({pos.x + v.x, pos.y + v.y * kRingDepth});
  }
}

// ---- Steps that moves share

void EnemyState_亢金星君_攻击::JumpBack(float speed) {
  // Aimed afresh at each call, so the negative speed carries him away from where the hero is now
  // while he still faces him.
  F_更新攻击方向();
  Dash(-speed);
}

void EnemyState_亢金星君_攻击::TeleportBesideHero(bool farSide, float distance) {
  const Vec2 hero = Target();
  // The far side means crossing over the hero. With the hero at x = 2, the boss at x = 6 and a
  // distance of 4, the far side puts him at x = -2 and the near side at x = 6. If both share the
  // same x, he comes out on the right either way.
  const bool left = farSide ? Position().x > hero.x : Position().x < hero.x;
  const Vec2 u{left ? -1.f : 1.f, 0};
  // The ray starts at the hero, not at the boss, so a wall close to the hero stops him at the wall
  // instead of putting him behind it.
  const auto wall = Physics::CastRay(hero, u, distance, MaskOf(kWallLayer));
  object().SetPosition(wall ? wall->point : hero + u * distance);
}

void EnemyState_亢金星君_攻击::FadeModel(float alpha, float seconds) const {
  FadeTo(_Mono组件()._SR_Model, alpha, seconds);
}

void EnemyState_亢金星君_攻击::SetBodyEnabled(bool enabled) const {
  _Mono组件()._Co2D_自身碰撞器->SetEnabled(enabled);
}

// ---- Ground moves

Routine EnemyState_亢金星君_攻击::Cor_攻击_电疗针() {
  Play("攻击_电疗针");
  F_更新攻击方向();
  co_await Wait(0.25f);
  for (int i = 0; i < 4; ++i) {
    // Each of the four needles is aimed as it appears, a quarter of a second after the last, so
    // the volley follows a hero who moves.
    F_生成电疗针_直接激发(Owner()._List_电疗针生成位置[i]->Position());
    co_await Wait(0.25f);
  }
  co_await Wait(0.65f);
}

Routine EnemyState_亢金星君_攻击::Cor_攻击_电疗针_2() {
  Play("攻击_电疗针_2");
  F_更新攻击方向();
  co_await Wait(0.45f);
  // All three leave together from different points towards the same spot, so their paths meet at
  // the hero.
  for (int i = 0; i < 3; ++i) F_生成电疗针_直接激发(Owner()._List_电疗针2生成位置[i]->Position());
  co_await Wait(0.7f);
}

Routine EnemyState_亢金星君_攻击::Cor_攻击_小落雷() {
  F_更新攻击方向();
  Play("攻击_小落雷");
  co_await Wait(0.3f);
  // The hero's place is read after the wind-up, not when the move begins.
  F_生成小落雷(Target());
  co_await Wait(0.6f);
}

Routine EnemyState_亢金星君_攻击::Cor_攻击_后跳雷球() {
  Play("攻击_后跳雷球");
  // Three hops in a row, each faster than the last, and the ball is thrown on the third.
  JumpBack(10);
  co_await Wait(0.3f);
  JumpBack(15);
  co_await Wait(0.2f);
  JumpBack(20);
  F_生成雷球(Owner().Tsf_雷球->Position(), Toward(Owner().Tsf_后跳雷球->Position(), Target()));
  co_await Wait(0.71f);
}

// Untouchable while the field stands round him, from half a second in.
Routine EnemyState_亢金星君_攻击::Cor_攻击_电场() {
  Arm(电场);
  Play("攻击_电场");
  F_更新攻击方向();
  co_await Wait(0.5f);
  // The flag stays up for 0.85 s. If the move is cut off in that time, OnExit lowers it; otherwise
  // he would stay untouchable.
  Owner()._无敌 = true;
  co_await Wait(0.5f);
  co_await Wait(0.35f);
  Owner()._无敌 = false;
}

Routine EnemyState_亢金星君_攻击::Cor_攻击_大落雷(float time) {
  F_更新攻击方向();
  Play("攻击_小落雷");
  co_await Wait(0.33f);
  F_生成大落雷(Target(), true);
  // The wind-up is taken off the total, so the chains that pass 0.9 and 0.65 wait 0.57 s and 0.32
  // s here. The time passed in should be longer than 0.33.
  co_await Wait(time - 0.33f);
}

Routine EnemyState_亢金星君_攻击::Cor_攻击_雷球() {
  Play("攻击_雷球");
  F_更新攻击方向();
  co_await Wait(0.53f);
  JumpBack(8);
  F_生成雷球(Owner().Tsf_雷球->Position(), Toward(Owner().Tsf_雷球->Position(), Target()));
  co_await Wait(0.15f);
}

Routine EnemyState_亢金星君_攻击::Cor_攻击_三连_1() {
  Play("攻击_三连_1");
  Arm(三连1);
  // The aim is taken before the wind-up and not renewed for the dash, which leaves the hero a
  // quarter of a second to step aside.
  F_更新攻击方向();
  co_await Wait(0.25f);
  Dash(30);
  co_await Wait(0.475f);
}

Routine EnemyState_亢金星君_攻击::Cor_攻击_三连_2() {
  Play("攻击_三连_2");
  Arm(三连2);
  AimAndDash(30);
  co_await Wait(0.55f);
}

// He leaps back off the hammer blow, and three waves of lightning are called down where the
// template marks them, 0.4 s apart.
Routine EnemyState_亢金星君_攻击::Cor_攻击_三连_3() {
  Play("攻击_三连_3");
  Arm(三连3);
  F_更新攻击方向();
  // Back from the hero and upwards at equal speed: aiming right gives (-8, 8).
  SetVelocity({_攻击方向.x > 0 ? -8.f : 8.f, 8});
  _Mono组件().Start(Cor_三连大落雷());
  co_await Wait(0.6f);
}

Routine EnemyState_亢金星君_攻击::Cor_攻击_X() {
  Play("攻击_X");
  Arm(X);
  AimAndDash(30);
  co_await Wait(0.2f);
  F_生成一圈小落雷(Position(), 5, 6);
  co_await Wait(0.35f);
}

Routine EnemyState_亢金星君_攻击::Cor_攻击_三连_1_雷球() {
  Arm(三连1);
  FadeModel(0, 0.2f);
  co_await Wait(0.2f);
  // The fade back in starts in the same step as the jump to the new place, so he is moved while
  // still invisible.
  FadeModel(1, 0.2f);
  Halt();
  TeleportBesideHero(true, Random::Range(3.f, 5.f));
  Play("攻击_三连_1");
  co_await Wait(0.1f);
  // The aim has to come after the teleport: he now stands on the other side of the hero, and the
  // old direction would send him away from him.
  F_更新攻击方向();
  co_await Wait(0.15f);
  Dash(35);
  co_await Wait(0.575f);
}

Routine EnemyState_亢金星君_攻击::Cor_攻击_飞踢() {
  Arm(飞踢);
  FadeModel(0, 0.2f);
  // Twice as long as the fade, so he is gone for about 0.2 s before he comes back, on the side he
  // left from.
  co_await Wait(0.4f);
  FadeModel(1, 0.2f);
  Halt();
  TeleportBesideHero(false, Random::Range(5.f, 8.f));
  co_await EndOfFrame();
  Play("攻击_飞踢");
  AimAndDash(40);
  co_await Wait(0.1f);
  Dash(40);
  co_await Wait(0.4f);
}

Routine EnemyState_亢金星君_攻击::Cor_攻击_龙尾() {
  // His collider stays off from here until the fade back in is over. He is still invisible when he
  // dashes, and starts to show only about 0.3 s after it.
  SetBodyEnabled(false);
  FadeModel(0, 0.23f);
  co_await Wait(0.25f);
  Play("攻击_龙尾");
  Arm(龙尾);
  Halt();
  TeleportBesideHero(true, Random::Range(4.f, 6.5f));
  co_await NextFrame();
  F_更新攻击方向();
  co_await Wait(0.4f);
  Dash(45);
  co_await Wait(0.1f);
  _Mono组件().Start(Cor_生成电圈和四角落雷());
  co_await Wait(0.225f);
  FadeModel(1, 0.28f);
  co_await Wait(0.3f);
  SetBodyEnabled(true);
}

Routine EnemyState_亢金星君_攻击::Cor_三连大落雷() {
  for (const auto* wave :
       {&Owner()._Tsf_三连1_大落雷, &Owner()._Tsf_三连2_大落雷, &Owner()._Tsf_三连3_大落雷}) {
    // The points are read as each wave falls, not when the move begins.
    for (const Ref<Object>& point : *wave) F_生成大落雷(point->Position(), true);
    co_await Wait(0.4f);
  }
}

Routine EnemyState_亢金星君_攻击::Cor_生成电圈和四角落雷() {
  co_await NextFrame();
  F_生成电圈(Owner()._Tsf_攻击位置_方->Position());
  co_await Wait(0.3f);
  // The corners are copied once, so the circles open exactly where the strikes fell even if the
  // points have moved in between.
  std::vector<Vec2> corners;
  for (const Ref<Object>& point : Owner()._Tsf_四角) corners.push_back(point->Position());
  for (const Vec2 corner : corners) F_生成大落雷(corner, true);
  co_await Wait(0.2f);
  for (const Vec2 corner : corners) F_生成电圈(corner);
}

// ---- Flight

Routine EnemyState_亢金星君_攻击::TakeOff(Vec2 to, float speed) {
  SetBodyEnabled(false);
  // Flying time follows from distance and speed: at speed 10, a flight of 20 takes 2 s, while one
  // of 5 takes 0.5 s and is still waited on for 0.75 s.
  const float seconds = Distance(Position(), to) / speed;
  MoveTo(Ref<Object>(&object()), to, seconds);
  co_await Wait(std::max(seconds, kTakeOffSeconds));
}

Routine EnemyState_亢金星君_攻击::Cor_攻击_起飞_中心点() {
  Play("攻击_起飞");
  co_await TakeOff(kCentre, 10);
}

Routine EnemyState_亢金星君_攻击::Cor_攻击_起飞_远离玩家的左或右侧() {
  Play("攻击_起飞");
  // He goes to the side across the middle from the hero: with the hero at x = -4 he flies to x =
  // 15. A hero exactly in the middle sends him left.
  co_await TakeOff({Target().x < 0 ? kSideX : -kSideX, kFlightY}, 16);
}

Routine EnemyState_亢金星君_攻击::Cor_攻击_起飞_原地() {
  Play("攻击_起飞");
  SetBodyEnabled(false);
  co_await Wait(kTakeOffSeconds);
}

Routine EnemyState_亢金星君_攻击::Cor_攻击_原地降落() {
  Play("攻击_降落");
  co_await Wait(0.77f);
  // Solid again only once the landing clip has had its 0.77 s.
  SetBodyEnabled(true);
}

// ---- Aerial moves

Routine EnemyState_亢金星君_攻击::Cor_攻击_召雷() {
  Play("攻击_召雷");
  co_await Wait(0.5f);
  for (int i = 0; i < 3; ++i) {
    // The hero's place is read again for each of the three strikes, 0.6 s apart.
    F_生成小落雷(Target());
    co_await Wait(0.6f);
  }
  F_更新攻击方向();
  F_生成电疗针_直接激发(Owner().Tsf_召雷->Position());
  co_await Wait(0.725f);
}

// The lance comes down where the hero stands, but never above the boss's own height.
Routine EnemyState_亢金星君_攻击::Cor_攻击_雷枪() {
  Play("攻击_雷枪");
  F_更新攻击方向();
  const Vec2 hero = Target();
  // Taking the lower of the two heights: with the boss at y = -6, a hero at -3 gives an impact at
  // -6, and a hero at -9 gives one at -9.
  const Vec2 impact{hero.x, std::min(hero.y, Position().y)};
  const Vec2 from = Owner().Tsf_雷枪->Position();
  const auto lance = Owner()._C_亢金_雷枪.InstantiateAt(impact);
  lance->F_Init_生成(from, Toward(impact, from), Distance(impact, from));
  // The lance has no move row of its own: it carries two sets of damage and push, borrowed from
  // the needle and the field. Both are set before it is launched.
  lance->F_设置伤害(Damage(电疗针), 电疗针._击退力度, Damage(电场), 电场._击退力度);
  co_await Wait(0.35f);
  lance->F_发射();
  co_await Wait(0.725f);
}

Routine EnemyState_亢金星君_攻击::Cor_攻击_自爆() {
  Play("攻击_自爆");
  Arm(自爆);
  co_await Wait(0.84f);
  // The rings run beside the move, not inside it. The last falls 1.5 s after this, so the wait of
  // 1.82 s below keeps him in the air until all three are down.
  _Mono组件().Start(Cor_特效攻击_连环环形落雷());
  F_生成电圈(Position());
  co_await Wait(1.82f);
}

Routine EnemyState_亢金星君_攻击::Cor_攻击_电之宝库() {
  F_更新攻击方向();
  Play("攻击_电之宝库");
  // Needed before the loop: the needles' damage is read back from his own attack component below,
  // so that has to hold the needle row by then.
  Arm(电疗针);
  co_await Wait(0.75f);
  const Object& area = *Owner().Tsf_电之宝库;
  const Vec2 centre = area.Position();
  // The object's scale serves as the width and height of the area. A scale of (10, 4) gives halves
  // of (5, 2), and a random point (0.6, 0.5) then lands 3 to the right of the centre and 1 above
  // it.
  const Vec2 half = area.LocalScale() * 0.5f;
  // One direction for the whole volley, from the centre of the area to where the hero is now. The
  // eighty needles fly parallel and do not follow him, over some 2 to 8 s.
  const Vec2 dir = Toward(centre, Target());
  const float damage = _Mono组件()._C_攻击判断->_伤害;
  for (int i = 0; i < 80; ++i) {
    const Vec2 p = Random::InsideUnitDisc();
    const auto needle = Owner()._C_弹道_电疗针_Prefab.InstantiateAt(
        {centre.x + p.x * half.x, centre.y + p.y * half.y});
    needle->F_Init_直接转向_直接发射(dir, damage);
    co_await Wait(Random::Range(0.025f, 0.1f));
  }
  co_await Wait(0.75f);
}

Routine EnemyState_亢金星君_攻击::Cor_特效攻击_连环环形落雷() {
  // The rings widen and fill up: 6 strikes at 5, then 9 at 9, then 15 at 18. Each is centred on
  // where he is when it falls.
  F_生成一圈大落雷(Position(), 5, 6);
  co_await Wait(0.75f);
  F_生成一圈大落雷(Position(), 9, 9);
  co_await Wait(0.75f);
  F_生成一圈大落雷(Position(), 18, 15);
}

// ---- Phase changes

Routine EnemyState_亢金星君_攻击::Cor_转阶段_龙舞() {
  FadeModel(0, 0.2f);
  co_await Wait(0.21f);
  F_更新攻击方向();
  FadeModel(1, 0.2f);
  Play("转阶段_龙舞");
  co_await Wait(0.41f);
  for (int i = 0; i < 30; ++i) {
    Vec2 at = Target();
    // Strikes 0, 8, 16 and 24 fall right on the hero, and the other 26 scatter round him.
    if (i % 8 != 0) {
      const Vec2 p = Random::InsideUnitDisc();
      // A whole number from 6 to 30 that stretches the random point, so a strike can still land
      // close to the hero. Height is flattened: a point with y = -0.4 and a reach of 20 falls 3.6
      // below him.
      const float r = static_cast<float>(Random::Range(6, 31));
      Vec2 offset{p.x * r, p.y * r * 0.45f};
      if (Random::Value() < 0.5f) offset.x = -offset.x;
      if (Random::Value() < 0.5f) offset.x = -offset.x;
      at += offset;
    }
    F_生成大落雷(at, true);
    // Between 0.3 and 0.45 s from one strike to the next, so the thirty take roughly 9 to 13.5 s.
    co_await Wait(Random::Range(1.2f, 1.8f) * 0.25f);
  }
  co_await Wait(0.75f);
}

Routine EnemyState_亢金星君_攻击::Cor_转阶段_电疗针() {
  Play("转阶段_电疗针");
  F_更新攻击方向();
  co_await Wait(0.45f);
  for (int i = 0; i < 5; ++i) {
    const auto needle = F_生成电疗针_仅初始状态(Owner()._List_电疗针转阶段生成位置[i]->Position());
    // Each needle gets a routine of its own, so they hang together but leave in two groups: three
    // at about 0.6 s and two at about 1.2 s, counting the quarter second between aiming and
    // launch. The 1.6 s wait below outlasts both.
    _Mono组件().Start(Cor_转阶段_电疗针_单个控制(needle, i < 3 ? 0.35f : 0.95f));
  }
  co_await Wait(1.6f);
  co_await Wait(0.75f);
  F_生成电圈(Position());
  // Waited for here, unlike in Cor_攻击_自爆, so the landing cannot begin before the last ring has
  // fallen.
  co_await _Mono组件().Start(Cor_特效攻击_连环环形落雷());
  co_await Wait(0.55f);
}

Routine EnemyState_亢金星君_攻击::Cor_转阶段_电疗针_单个控制(Ref<C_弹道_电疗针> cgo,
                                                             float 延迟发射) {
  co_await Wait(延迟发射);
  // The needle can be destroyed during either wait, so it is checked again after each one before
  // it is touched.
  if (!cgo) co_return;
  cgo->F_Init_第一次瞄准(Toward(cgo->object().Position(), Target()));
  co_await Wait(0.25f);
  co_await EndOfFrame();
  if (!cgo) co_return;
  // Aimed a second time at the moment of launch, so a step taken during the last quarter second
  // does not shake it off.
  cgo->F_Init_发射(Toward(cgo->object().Position(), Target()), Damage(电疗针));
}

void RegisterKangjinXingjun() {
  Registry::Add<EnemyAI_亢金星君>();
  // The attack and phase-change names must match, character for character, what the moves above
  // pass to Play.
  Registry::AddClips<EnemyAI_亢金星君>(
      PartsAnimator,
      {"站立",          "移动",          "受击",          "倒地",         "攻击_电疗针",
       "攻击_电疗针_2", "攻击_小落雷",   "攻击_后跳雷球", "攻击_电场",    "攻击_雷球",
       "攻击_三连_1",   "攻击_三连_2",   "攻击_三连_3",   "攻击_X",       "攻击_飞踢",
       "攻击_龙尾",     "攻击_起飞",     "攻击_降落",     "攻击_召雷",    "攻击_雷枪",
       "攻击_自爆",     "攻击_电之宝库", "转阶段_龙舞",   "转阶段_电疗针"});
}

}  // namespace piying
