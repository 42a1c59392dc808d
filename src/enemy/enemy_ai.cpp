/*
 * Runs an enemy from its first start to its destruction: it builds the shared data on demand, sets
 * up once, updates the state machine each frame and takes blows, freezes and map switches. A blow
 * goes through BeAttack, which ends in death, a stagger, a push or nothing more. The dead and
 * phantom flags in the data bar blows, new freezes and state changes; being frozen only stops the
 * updates, so a frozen enemy can still be hurt.
 */
#include "enemy/enemy_ai.h"

#include "engine/animation/tween.h"
#include "engine/scene/delay.h"
#include "game/data_manager.h"
#include "game/game_manager.h"

namespace piying {
namespace {

constexpr Color kHitTint{1, 0.5f, 0.5f, 1};
// Levelling bonuses to blows on a frozen enemy: added, then a fraction more.
constexpr int kFrozenDamageBonus = 1402, kFrozenFactorBonus = 1403;

constexpr float kShortestTestedMove = 6.6f;
constexpr float kBlockedMovesBeforeGoingHome = 12;
constexpr LayerMask kObstacles = MaskOf(kDefaultLayer) | MaskOf(kNeutralLayer) | MaskOf(kWallLayer);

}  // namespace

// Built at the first call and not in a constructor, where the virtual MakeData would not reach a
// subclass. The pointer is set before F_初始化 runs, so calls that come back here meanwhile get the
// same object. If either step throws, the data is dropped and a later call starts afresh.
Enemy_StateData_Base& EnemyAI_Base::_Data() {
  if (_mData) return *_mData;
  try {
    _mData = MakeData();
    _mData->F_初始化();
  } catch (const std::exception& error) {
    // Taken before the reset, while the object can still tell its class; the type_info itself
    // outlives it.
    const std::type_info& type = _mData ? typeid(*_mData) : typeid(Enemy_StateData_Base);
    _mData.reset();
    throw std::runtime_error(
        Format("调用构造失败<<{0}<<{1}>> {2}", object().name, TypeName(type), error.what()));
  }
  _FSM.OnStateChange.Add(
      this, [this](EnemyStateName_Type, EnemyStateName_Type state) { 当前状态_仅显示 = state; });
  return *_mData;
}

std::unique_ptr<Enemy_StateData_Base> EnemyAI_Base::MakeData() {
  return std::make_unique<Enemy_StateData_Base>(*this);
}

void EnemyAI_Base::Init() {
  if (FirstInit()) SetUp();
}

bool EnemyAI_Base::FirstInit() {
  if (_已经进入初始化) Log::Write(SecondStartLevel(), "{0}>>已经初始化！", {object().name});
  return !std::exchange(_已经进入初始化, true);
}

void EnemyAI_Base::OnCreate() {
  // Set-up comes before the handler below is added, so state changes made inside it do not raise
  // the death event.
  Init();
  _FSM.OnStateChange.Add(this, [this](EnemyStateName_Type, EnemyStateName_Type state) {
    if (state == 死亡) Parts()._Event_Evemy死亡();
  });
}

void EnemyAI_Base::OnFrame() {
  if (_能活动()) _FSM.OnUpdate();
}

void EnemyAI_Base::AfterFrame() { _Data().F_设置UI位置(Parts()._Tsf_HP->Position()); }

void EnemyAI_Base::OnDestroy() {
  // Tests the pointer, since _Data() would build the data just to tear it down. The marker was
  // moved out from under the enemy by F_初始化, so it has to be destroyed separately.
  if (!_mData) return;
  _mData->F_销毁();
  if (const auto marker = Parts()._Tsf_移动目标) marker->Destroy();
}

void EnemyAI_Base::ChangeState(EnemyStateName_Type state) {
  if (OutOfPlay()) return;
  _FSM.ChangeState(state);
  // The stagger may have turned the enemy round, and the spell's seal must not read backwards.
  if (state == 受击 && _Is被定) Parts()._GO_定身术特效->SetLocalScale(object().LocalScale());
}

// The order matters: the bonus raises the damage in the caller's struct before it is logged and
// taken off, NoteBlow stores the origin and force that YieldToBlow reads, and health is settled
// before poise, so a killing blow never staggers.
void EnemyAI_Base::BeAttack(AttackInfo& attackInfo) {
  if (OutOfPlay()) return;
  RestoreDrag();
  AddFrozenBonus(attackInfo);
  NoteBlow(attackInfo);
  if (LoseHealth(attackInfo.atk_生命)) return Die();
  if (!attackInfo.atk_有僵直) return;
  if (LosePoise(attackInfo.atk_僵直)) return ChangeState(受击);
  YieldToBlow();
}

void EnemyAI_Base::AddFrozenBonus(AttackInfo& blow) {
  if (!_Is被定) return;
  Log::Info("<<{0}>>_Is被定前_被攻击<<{1}>>", object().name, blow.atk_生命);
  const auto bonus = [](int id) { return Save()->F_Get_PlayerLevel_BuffVal(id); };
  // With damage 10 and bonuses of 5 and 0.2, the blow becomes (10 + 5) * 1.2 = 18.
  blow.atk_生命 = (blow.atk_生命 + bonus(kFrozenDamageBonus)) * (1 + bonus(kFrozenFactorBonus));
}

void EnemyAI_Base::NoteBlow(const AttackInfo& blow, Log::Level level) {
  Log::Write(level, "<<{0}>>被攻击<<{1}>>", {object().name, blow.atk_生命});
  _BeAttack_Pos = blow.atk_Pos;
  _BeAttack_击退力度 = blow.atk_击退力度;
  Flash();
}

void EnemyAI_Base::Flash() {
  // An earlier flash left running would turn the model white in the middle of the new one.
  _Cor_受击变色.Stop();
  _Cor_受击变色 = Start(Cor_受击变色());
}

Routine EnemyAI_Base::Cor_受击变色() {
  Parts()._SR_Model->color = kHitTint;
  co_await Seconds(0.15f);
  Parts()._SR_Model->color = kWhite;
}

bool EnemyAI_Base::LoseHealth(float damage) {
  Enemy_StateData_Base& data = _Data();
  data._Curr生命 -= damage;
  data.F_设置UI血量(data._Curr生命, data._MaxHP, true);
  return data._Curr生命 <= 0;
}

void EnemyAI_Base::Die() {
  Game()->F_获得经验(_Data()._击杀经验值);
  ChangeState(死亡);
}

// With the gauge at 8, a threshold of 10 and a growth of 5, a blow of 4 reaches 12 and breaks the
// poise: the gauge returns to 0, the excess of 2 is lost, and the next threshold is 15.
bool EnemyAI_Base::LosePoise(float damage) {
  Enemy_StateData_Base& data = _Data();
  data._Curr僵直数值 += damage;
  if (data._Curr僵直数值 < data._Max僵直数值) return false;
  data._Curr僵直数值 = 0;
  data._Max僵直数值 += data._僵直数值增长;
  return true;
}

// Replaces the whole velocity, vertical part included; a knock-back of 10 at the default share
// gives a speed of 8.
void EnemyAI_Base::YieldToBlow(float share) {
  Parts()._Rb2D->velocity = {
      _BeAttack_击退力度 * share * Side(object().Position().x > _BeAttack_Pos.x), 0};
}

void EnemyAI_Base::F_定身(float 时间) {
  // A second freeze during the first is ignored and does not lengthen it.
  if (_Is被定 || OutOfPlay()) return;
  _Is被定 = true;
  SetHitShapesEnabled(false);
  Parts()._Rb2D->velocity = {};
  Parts()._Ani->speed = 0;
  Parts()._GO_定身术特效->SetActive(true);
  Parts()._GO_定身术特效->SetLocalScale(object().LocalScale());
  // A spell that a map switch cut short must not end this one early.
  Delay::Cancel({this, &EnemyAI_Base::F_定身结束});
  Delay::Call(时间, {this, &EnemyAI_Base::F_定身结束});
}

void EnemyAI_Base::F_定身结束() {
  if (!_Is被定) return;
  SetHitShapesEnabled(true);
  RestoreDrag();
  Parts()._Ani->speed = 1;
  _Is被定 = false;
  Parts()._GO_定身术特效->SetActive(false);
}

void EnemyAI_Base::SetHitShapesEnabled(bool enabled) {
  for (const auto& child : Parts()._C_攻击判断->object().Children()) {
    if (const auto shape = child->Get<Collider>()) shape->SetEnabled(enabled);
  }
}

void EnemyAI_Base::F_隐藏() {
  Parts()._Event_Evemy隐藏();
  _Data().F_隐藏();
  // Ended here because F_显示 in the data clears only the flag, which would leave the animator
  // stopped and the hit shapes off.
  if (_Is被定) F_定身结束();
  object().SetActive(false);
}

void EnemyAI_Base::F_显示() {
  // Listeners may mark the enemy dead through the callback, so the event has to come before the
  // flag is read.
  Parts()._Event_Evemy显示({this, &EnemyAI_Base::F_在_Event_Evemy显示_中设置为死亡});
  object().SetActive(!_Data()._Is死亡);
  if (_Data()._Is死亡) return;
  Parts()._SR_Model->color = kWhite;
  // Also clears the phantom flag, without which the ChangeState below would be ignored.
  _Data().F_显示();
  ChangeState(站立);
}

bool EnemyAI_Base::F_判断撞墙次数是否增加(Vec2 startPos, Vec2 targetPos, Vec2& dir) {
  dir = (targetPos - startPos).Normalized();
  const float distance = Distance(startPos, targetPos);
  const bool blocked =
      distance >= kShortestTestedMove && Physics::CastRay(startPos, dir, distance, kObstacles);
  // A clear move resets the run, and so does one shorter than kShortestTestedMove, for which no
  // ray is cast.
  _连续移动撞墙次数(blocked ? _连续移动撞墙次数() + 1 : 0);
  return blocked;
}

void EnemyAI_Base::_连续移动撞墙次数(float count) {
  _m连续移动撞墙次数 = count;
  if (count >= kBlockedMovesBeforeGoingHome) GoHomeAsPhantom();
}

void EnemyAI_Base::GoHomeAsPhantom() {
  _m连续移动撞墙次数 = 0;
  _Data().F_隐藏();
  // Has to precede the phantom flag, since ChangeState ignores a phantom. The flag falls once the
  // fade-out ends, so the enemy is active again while it fades in.
  ChangeState(站立);
  _Data()._Is虚幻 = true;
  FadeTo(Parts()._SR_Model, 0, 0.75f).Then({this, [this] {
                                              _Data()._Is虚幻 = false;
                                              object().SetPosition(_Data()._StartPos);
                                              FadeTo(Parts()._SR_Model, 1, 0.5f);
                                            }});
}

}  // namespace piying
