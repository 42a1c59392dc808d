/*
 * The walk, the chase and the attack all see the hero through the AI's two questions: whether an
 * enemy is in sight, and where the target is. Asking for the target is not a plain read: if the
 * sensor has the hero, it sets the hunting flag and passes it to the group. With the flag up, the
 * sight test is true whatever the sensor says, until a reset or hiding clears it. The walk then
 * gives way to the chase, whose steps lead to one of three combinations.
 */
#include "enemies/chapter2/raccoon_chamberlain.h"

#include "enemy/sensors.h"
#include "engine/animation/played.h"
#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/scene/registry.h"
#include "game/game_manager.h"
#include "player/player_controller.h"

namespace piying {
namespace {

constexpr float kBlockedStepsBeforeVanishing = 15;
constexpr float kVanishSeconds = 0.45f, kReappearSeconds = 0.35f;

constexpr int kStepsWithoutSight = 5;
constexpr int kSightingsBeforeStriking = 3;
constexpr float kStrikeChance = 0.55f;
constexpr float kStepShortOfTarget[] = {1, 3};
constexpr float kStepStray = 0.5f;
constexpr float kStepSecondsInSight[] = {0.5f, 0.8f}, kStepSecondsOutOfSight[] = {2, 2.5f};
constexpr float kSteeringRate = 10.9f;

constexpr float kDoubleStrikeChance = 0.4f, kThrustChance = 0.4f;
constexpr float kComboSpeed = 25, kThrustSpeed = 50;
constexpr float kLastBlowOfThreeChance = 0.6f;

// The sight sensor's own note of the hero, which a spell that hides him does not clear.
bool SeesHero(const C_AI_范围检测& sensor) { return sensor.HeroInside(); }

}  // namespace

std::vector<Vec2> C_巡逻路径::F_路径点() const {
  std::vector<Vec2> points;
  for (const Vec2 point : _Points) points.push_back(point + object().Position());
  return points;
}

void EnemyAI_狸侍长::Describe(Fields& f) { f("_巡逻路径", _巡逻路径); }

// The walk needs at least one point: its Init reads the path, and its OnEnter takes an index
// modulo the number of points.
void EnemyAI_狸侍长::SetUp() {
  AddState<EnemyState_狸侍长_追击>(追击);
  AddState<EnemyState_狸侍长_攻击>(攻击);
  // A path without points is no path.
  if (_巡逻路径 && !_巡逻路径->_Points.empty()) AddState<EnemyState_狸侍长_散步>(散步);
  AddSwordsmanStates();
}

// The flag goes up before the return, so the very call that spots the hero already gives his live
// position.
Vec2 EnemyAI_狸侍长::_目标位置() {
  if (SeesHero(*Parts()._视野范围)) {
    _死追玩家 = true;
    if (_相互通知) _相互通知->F_相互通知发现玩家();
  }
  return _死追玩家 ? Game()->_PC()->object().Position() : _Data()._Pos_追击目标位置();
}

bool EnemyAI_狸侍长::_视野范围有敌人() { return _死追玩家 || _Data()._视野范围有敌人(); }

void EnemyAI_狸侍长::F_重置() {
  EnemyAI_狼剑客::F_重置();
  _死追玩家 = false;
}

void EnemyAI_狸侍长::F_隐藏() {
  EnemyAI_狼剑客::F_隐藏();
  _死追玩家 = false;
}

// The count goes back to 0 before the fade starts, so blocked steps during the fade count towards
// a new vanishing.
void EnemyAI_狸侍长::_连续移动撞墙次数(float count) {
  _m连续移动撞墙次数 = count;
  if (count < kBlockedStepsBeforeVanishing) return;
  _m连续移动撞墙次数 = 0;
  _Data()._Is虚幻 = true;
  FadeTo(Parts()._SR_Model, 0, kVanishSeconds).Then({this, &EnemyAI_狸侍长::Reappear});
}

// The place is chosen after the fade, so he appears where the target is now, not where it was when
// he was blocked.
void EnemyAI_狸侍长::Reappear() {
  _Data()._Is虚幻 = false;
  FadeTo(Parts()._SR_Model, 1, kReappearSeconds);
  object().SetPosition(_视野范围有敌人() ? _目标位置() : _巡逻目标位置);
}

void EnemyAI_狸侍长_相互通知::OnStart() {
  for (const auto& member : _相互通知列表) {
    if (member) member->F_注册相互通知(this);
  }
}

void EnemyAI_狸侍长_相互通知::F_相互通知发现玩家() {
  for (const auto& member : _相互通知列表) {
    if (member) member->_死追玩家 = true;
  }
}

EnemyState_Base& EnemyState_狸侍长_散步::Init(Enemy_StateData_Base& data) {
  _巡逻路径 = _Mono_狸侍长()._巡逻路径->F_路径点();
  return EnemyState_Base::Init(data);
}

void EnemyState_狸侍长_散步::OnEnter() {
  Play("移动");
  _StartPos = Position();
  // With three points the index runs 0, 1, 2, 0. It outlives the state, so a walk broken off by a
  // chase resumes with the next point.
  _当前巡逻路径目标点 =
      _当前巡逻路径目标点 < 0 ? 0 : (_当前巡逻路径目标点 + 1) % static_cast<int>(_巡逻路径.size());
  const Vec2 point = _巡逻路径[_当前巡逻路径目标点];
  _Mono_狸侍长()._巡逻目标位置 = point;
  Face(point.x > _StartPos.x);
  _距离 = Distance(_StartPos, point);
  _Timer = 0;
  MarkGoal(point);
}

void EnemyState_狸侍长_散步::OnUpdate() {
  // The timer holds distance walked, not seconds: at speed 2, a point 4 away is reached after 2
  // seconds.
  _Timer += Clock::Delta() * _Speed;
  Halt();
  // Standing on the point already, he has arrived.
  const float done = _距离 > 0 ? Clamp01(_Timer / _距离) : 1;
  _Rb2D().MoveTo(Lerp(_StartPos, _Mono_狸侍长()._巡逻目标位置, done));
  if (_Mono_狸侍长()._视野范围有敌人()) ChangeState(追击);
  if (_Timer >= _距离) ChangeState(站立);
}

void EnemyState_狸侍长_追击::OnEnter() {
  const bool inSight = _Mono_狸侍长()._视野范围有敌人();
  if (inSight) {
    // Each step in sight refills this. Out of sight it falls 4, 3, 2, 1, 0, and he gives up at the
    // end of the fifth such step.
    _追击Count = kStepsWithoutSight;
    ++_攻击Count;
  } else {
    --_追击Count;
  }
  Play("移动");
  _StartPos = Position();
  const Vec2 target = _Mono_狸侍长()._目标位置();
  const float shortBy = Random::Range(kStepShortOfTarget[0], kStepShortOfTarget[1]);
  const float stray = Random::Range(-kStepStray, kStepStray);
  Face(target.x > _StartPos.x);
  // He stops short on his own side: from x 0 with the target at 10 and a draw of 2, the goal is 8.
  // With the target at 1 it is -1, so he backs off while facing it.
  const Vec2 goal{target.x + shortBy * Side(target.x >= _StartPos.x) * -1, target.y + stray};
  Vec2 dir;
  _Mono().F_判断撞墙次数是否增加(_StartPos, goal, dir);
  _DirSpeed = dir * _Speed;
  MarkGoal(goal);
  // Asked again: looking for the target may just have set him hunting.
  const float* range =
      _Mono_狸侍长()._视野范围有敌人() ? kStepSecondsInSight : kStepSecondsOutOfSight;
  _Timer = Random::Range(range[0], range[1]);
}

void EnemyState_狸侍长_追击::OnUpdate() {
  // The drawn time runs down at _Speed times the clock, so at speed 3 a draw of 0.6 lasts 0.2
  // seconds.
  _Timer -= Clock::Delta() * _Speed;
  const Vec2 velocity = _Rb2D().velocity;
  // Closes a share of the gap to the wanted velocity, about 0.18 of it in a frame of 1/60 second.
  // The clamp keeps a long frame from overshooting.
  SetVelocity(velocity + (_DirSpeed - velocity) * Clamp01(Clock::Delta() * kSteeringRate));
  if (_Timer >= 0) return;
  if (_攻击Count > kSightingsBeforeStriking && _Data->_攻击范围有敌人() && Chance(kStrikeChance)) {
    _攻击Count = 0;
    ChangeState(攻击);
  } else if (_追击Count <= 0) {
    ChangeState(站立);
  } else {
    ChangeState(追击);
  }
}

void EnemyState_狸侍长_攻击::OnEnter() {
  _Mono组件()._C_攻击判断->_伤害 = _Data->_Atk;
  AttackState::OnEnter();
}

void EnemyState_狸侍长_攻击::F_攻击() {
  // One draw settles all three: below 0.4 the double strike, from there to 0.8 the thrust, and the
  // remaining fifth the triple.
  const float draw = Random::Value();
  if (draw < kDoubleStrikeChance) return Perform(Cor_二连击(), 站立);
  if (draw < kDoubleStrikeChance + kThrustChance) return Perform(Cor_突刺(), 站立);
  Perform(Cor_三连击(), 站立);
}

void EnemyState_狸侍长_攻击::F_更新攻击方向() {
  _目标位置 = _Mono_狸侍长()._目标位置();
  _攻击方向 = (_目标位置 - Position()).Normalized();
  Face(_攻击方向.x > 0);
}

Routine EnemyState_狸侍长_攻击::Cor_突刺() {
  F_更新攻击方向();
  Play("突刺");
  co_await Wait(0.325f);
  // The last aim comes 0.3 before the dash, which leaves the hero that long to step aside.
  F_更新攻击方向();
  co_await Wait(0.3f);
  Dash(kThrustSpeed);
  BeginPassThrough();
  SetDrag(0);
  co_await Wait(0.333f);
  EndPassThrough();
  RestoreDrag();
}

Routine EnemyState_狸侍长_攻击::Cor_二连击() {
  F_更新攻击方向();
  Play("二连击");
  co_await Wait(0.11f);
  Dash(kComboSpeed);
  co_await Wait(0.31f);
  AimAndDash(kComboSpeed);
  co_await Wait(0.31f);
}

Routine EnemyState_狸侍长_攻击::Cor_三连击() {
  F_更新攻击方向();
  Play("三连击");
  co_await Wait(1.4f);
  // He vanishes into the smoke of the second blow and comes down on the target.
  F_更新攻击方向();
  // The aim just taken has refreshed _目标位置, so he lands where the target is at this moment, not
  // where it was when the combination began.
  object().SetPosition(_目标位置);
  co_await Wait(0.7f);
  if (Chance(kLastBlowOfThreeChance)) {
    Play("三连击_3");
    co_await Wait(0.5f);
  }
}

void RegisterRaccoonChamberlain() {
  Registry::Add<C_巡逻路径, EnemyAI_狸侍长, EnemyAI_狸侍长_相互通知>();
  Registry::AddClips<EnemyAI_狸侍长>(PartsAnimator, kSwordsmanClips);
  Registry::AddClips<EnemyAI_狸侍长>(PartsAnimator, {"突刺", "二连击", "三连击", "三连击_3"});
}

}  // namespace piying
