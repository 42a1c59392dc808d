#include "enemy/enemy_state.h"

#include "enemy/enemy_ai.h"
#include "enemy/sensors.h"
#include "engine/core/clock.h"

namespace piying {
namespace {

constexpr float kSteeringRate = 10.9f;
constexpr Vec2 kWanderRadius{4, 1};

}  // namespace

// It ends on the frame that its time is due: a float counted down past nothing would often take a
// frame more, and a move's chain would fall behind its choreography.
Routine EnemyState_Base::Cor_用于子类延迟等待(float time1) const {
  for (Clock::Countdown left(time1); !left.Over();) {
    if (!_Mono()._Is被定) left.Tick();
    co_await NextFrame();
  }
}

void EnemyState_Base::ChangeState(EnemyStateName_Type state) const { _Mono().ChangeState(state); }

float EnemyState_Base::CountDown() {
  _Timer -= Clock::Delta();
  // Within a rounding error of nothing is nothing, so that a time ends on the frame it is due.
  if (std::abs(_Timer) < Clock::kTolerance) _Timer = 0;
  return _Timer;
}

bool EnemyState_Base::BlowCameFromRight() const { return _Mono()._BeAttack_Pos.x > Position().x; }

Vec2 EnemyState_Base::SpotBeforeTarget(float nearest, float furthest) const {
  const Vec2 target = Target();
  return target + Vec2{Random::Range(nearest, furthest) * Side(target.x < Position().x),
                       Random::Range(-0.5f, 0.5f)};
}

Vec2 EnemyState_Base::SpotToWanderTo() const {
  if (const auto range = _Mono组件()._C_活动范围) return range->F_得到范围内随机点();
  return _Data->_StartPos + Random::InsideUnitDisc() * kWanderRadius;
}

void EnemyState_Base::Steer(Vec2 velocity) const {
  SetVelocity(Lerp(_Rb2D().velocity, velocity, Clamp01(Clock::Delta() * kSteeringRate)));
}

EnemyState_Base& ChaseState::Init(Enemy_StateData_Base& data) {
  EnemyState_Base::Init(data);
  F_计算攻击欲望();
  return *this;
}

void ChaseState::F_计算攻击欲望() {
  _1 = static_cast<int>(_Data->_追击时间_x / _间隔) + 1;
  _2 = static_cast<int>(_Data->_追击时间_y / _间隔) + 1;
  _累计追击判定次数 = 0;
  _判断X次后出手 = Random::Range(_1, _2);
}

bool ChaseState::F_判断出手() {
  if (_判断X次后出手 >= _累计追击判定次数) return false;
  _累计追击判定次数 = 0;
  _判断X次后出手 = Random::Range(_1, _2);
  return true;
}

}  // namespace piying
