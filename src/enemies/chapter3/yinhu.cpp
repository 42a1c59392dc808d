// 寅虎's hit rules, his rock-stance hold and his attack state: seven chains of blows, a
// parry counter that grows with every blow he blocks, and a stealth chain that strikes from
// behind the hero.
#include "enemies/chapter3/yinhu.h"

#include "enemy/attack_state.h"
#include "enemy/boss_states.h"
#include "engine/animation/played.h"
#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/scene/delay.h"
#include "engine/scene/operations.h"
#include "engine/scene/registry.h"
#include "game/audio_manager.h"

namespace piying {
namespace {

// No blow leaves him below the floor, and at the last 100 he falls.
constexpr float kHealthFloor = 99, kDyingHealth = 100;
// The rock stance lets this share of a blow through.
constexpr float kRockShare = 0.3f;
constexpr float kStealthRearm = 35;  // seconds
constexpr float kFirstHold = 3.5f, kStanceHoldBonus = 0.66f;
// The rock stance's sheen comes and goes in about a sixth of a second.
constexpr float kSheenRate = 6;

class EnemyStat_寅虎_追击 final : public StateOf<EnemyAI_寅虎, EnemyState_Boss> {
 public:
  // He does not chase: he holds his ground, often in the rock stance, before each attack.
  void OnEnter() override {
    EnemyAI_寅虎& tiger = _Mono_寅虎();
    if (std::exchange(_是第一次, false)) {
      _Timer = kFirstHold;
      tiger._可以磐石 = true;
      return;
    }
    _Timer = Random::Range(_Data->_追击时间_x, _Data->_追击时间_y);
    if (Random::Value() < 0.5f) {
      tiger._可以磐石 = true;
      _Timer += kStanceHoldBonus;
    }
  }

  // The stance is left up on the way out: a blow on it enters the attack state for the counter.
  void OnUpdate() override {
    if (CountDown() >= 0) return;
    _Mono_寅虎()._可以磐石 = false;
    ChangeState(攻击);
  }

  bool _是第一次 = true;

 private:
  EnemyAI_寅虎& _Mono_寅虎() const { return Self(); }
};

class EnemyState_寅虎_攻击 final : public StateOf<EnemyAI_寅虎, UnitSizeAttack>,
                                   ChainWords<EnemyState_寅虎_攻击> {
 public:
  void OnEnter() override {
    Log::Info("寅虎攻击?>>");
    ++entry_;
    Halt();
    _EnterDrag = _Rb2D().drag;
    StopMove();
    _Mono组件()._C_攻击判断->_伤害 = 5;
    F_攻击();
  }

  void OnExit() override {
    ++entry_;
    StopMove();
    EnemyAI_寅虎& tiger = _Mono_寅虎();
    if (!tiger._触发磐石) tiger._可以磐石 = false;
    KillTweens(_Mono组件()._SR_影子);
    _Mono组件()._SR_影子->color.a = 1;
    SetDrag(_EnterDrag);
    F_取消不可被攻击();
    EndPassThrough();
  }

  void F_攻击() override { Perform(Cor_出招(), 站立); }

  int _攻击序号 = 0;
  const std::vector<int> _出招序号表 = {1, 2, 3, 4, 5, 6, 7};
  const std::vector<int> _出招序号表_无隐身 = {1, 2, 3, 4, 5, 6};
  int _磐石1 = 2, _磐石2 = 4, _磐石3 = 6;
  float _磐石_时间 = 0.65f;

 private:
  EnemyAI_寅虎& _Mono_寅虎() const { return Self(); }

  // A blow while he was frozen brings the stealth chain; a blow on the rock stance, the parry
  // counter; else a chain drawn from the pool.
  Routine Cor_出招() {
    EnemyAI_寅虎& tiger = _Mono_寅虎();
    if (std::exchange(tiger._非受击死亡状态_定身中被攻击, false)) {
      _攻击序号 = 7;
    } else if (tiger._触发磐石) {
      co_await Cor_磐石反击();
      co_return;
    } else {
      _攻击序号 = _出招序号表[Random::Range(0, static_cast<int>(_出招序号表.size()))];
    }
    co_await PlayChain(Moves(_攻击序号), Runs::Apart);
  }

  // The chains by their number. Each step is a routine of its own on his parts, which runs on if
  // the chain is cut short. A number without a chain sends him straight back to standing.
  Chain<EnemyState_寅虎_攻击> Moves(int chain) {
    using S = EnemyState_寅虎_攻击;
    const Step windUp = With(&S::Cor_攻击前摇, 0.2f);
    switch (chain) {
      case 1:
        return {&S::Cor_下劈, &S::Cor_横砍};
      case 2:
        return {&S::Cor_冲刺, With(&S::Cor_旋风劈_1, false), With(&S::Cor_旋风劈_2, false)};
      case 3:
        return {&S::Cor_咆哮, windUp, &S::Cor_跳劈};
      case 4:
        return {&S::Cor_逆回旋, &S::Cor_铁山靠};
      case 5:
        return {windUp, With(&S::Cor_旋风劈_1, true), With(&S::Cor_旋风劈_1, false),
                With(&S::Cor_旋风劈_2, false)};
      case 6:
        return {windUp, &S::Cor_袈裟斩_1, &S::Cor_袈裟斩_2};
      case 7:
        return {Here(&S::Cor_隐身连招)};
      default:
        return {};
    }
  }

  // Each blow he blocks in the window starts this over with a higher count; the count decides
  // how hard the answer is, and past the last he stops blocking and answers at once.
  Routine Cor_磐石反击() {
    EnemyAI_寅虎& tiger = _Mono_寅虎();
    const int parried = tiger._磐石能量;
    tiger._可以磐石 = true;
    tiger._触发磐石 = false;
    if (parried < _磐石3) {
      Replay("攻击_振刀");
      Halt();
      F_更新攻击方向();
      if (parried == 0 || parried == _磐石1 || parried == _磐石2)
        tiger._GO_磐石特效_Prefab.InstantiateUnder(object());
      ++tiger._磐石能量;
      co_await _Mono组件().Start(Wait(_磐石_时间));
    } else {
      tiger._GO_蓄力特效_Prefab.InstantiateUnder(object());
    }
    tiger._可以磐石 = false;
    tiger._磐石能量 = 0;
    co_await PlayChain(Answer(parried), Runs::Apart);
  }

  // The answer of the parry counter by the blows parried: one chop, or two or three red blades.
  Chain<EnemyState_寅虎_攻击> Answer(int parried) const {
    using S = EnemyState_寅虎_攻击;
    if (parried < _磐石1) return {&S::Cor_下劈};
    if (parried < _磐石2) return {RedBlade(0.2f), RedBlade(0.5f)};
    return {RedBlade(0.2f), RedBlade(0.2f), RedBlade(0.5f)};
  }

  // He fades into the leaves and strikes from behind the hero, passing through him meanwhile.
  // How it ends is drawn as it begins.
  Routine Cor_隐身连招() {
    _Mono_寅虎().F_触发隐身();
    const float r = Random::Value();
    co_await PlayChain(Stealth(r), Runs::Apart);
  }

  Chain<EnemyState_寅虎_攻击> Stealth(float r) const {
    using S = EnemyState_寅虎_攻击;
    const Step passThrough = Do(&S::BeginPassThrough), solid = Do(&S::EndPassThrough);
    const Step charge = Do(&S::Charge);
    // Out once more to whirl; or out to gather his strength, and three red blades.
    const Chain<S> whirl = {&S::Cor_影_转_转, solid};
    const Chain<S> gather = {&S::Cor_影_蓄力, solid,          Hold(0.35f),    charge,
                             Hold(0.35f),     charge,         Hold(0.35f),    charge,
                             Hold(0.25f),     RedBlade(0.3f), RedBlade(0.2f), RedBlade(0.5f)};
    return {
        Do(&S::Cor_叶影), passThrough, Hold(1.5f), &S::Cor_影_下劈_影,       passThrough, Hold(1),
        &S::Cor_影_转_影, passThrough, Hold(1.5f), r < 0.5f ? whirl : gather};
  }

  // A wait of the chain's, on his parts like its moves.
  static Step Hold(float seconds) { return With(&EnemyState_寅虎_攻击::Wait, seconds); }
  static Step RedBlade(float time) { return With(&EnemyState_寅虎_攻击::Cor_红刀_蓄力下劈, time); }
  // The glow of a gathering blow.
  void Charge() { _Mono_寅虎()._GO_蓄力特效_Prefab.InstantiateUnder(object()); }

  // Plays a move's clip from its start, and arms the blade with its row.
  void Begin(std::string_view clip, const MoveRow& row) {
    Replay(clip);
    Arm(row);
  }

  // Faces the target; true if it is at least that far.
  bool F_判断是否是远距离(float distance) {
    F_更新攻击方向();
    return Distance(Position(), _目标位置) >= distance;
  }

  // Pushes that bend a little further towards the target each time, and slow down.
  Routine Burst(int pushes, float speed, float slowing, float blend, float every) {
    Vec2 way = _攻击方向;
    for (int push = 0; push < pushes; ++push) {
      F_更新攻击方向();
      SetVelocity((way + (_攻击方向 - way) * blend) * (speed - static_cast<float>(push) * slowing));
      way = _攻击方向;
      co_await Wait(every);
    }
  }

  Routine Cor_下劈() {
    Begin("攻击_下劈", 下劈);
    Halt();
    F_更新攻击方向();
    co_await Wait(0.3f);
    F_更新攻击方向();
    co_await Wait(0.2f);
    AimAndDash(F_判断是否是远距离(13) ? 60 : 30);
    co_await Wait(0.5f);
  }

  Routine Cor_横砍() {
    Begin("攻击_横砍", 横砍);
    Halt();
    co_await Wait(0.15f);
    AimAndDash(F_判断是否是远距离(10) ? 55 : 30);
    co_await Wait(0.6f);
  }

  Routine Cor_冲刺() {
    Replay("冲刺");
    F_更新攻击方向();
    const float distance = DistanceToTarget();
    const int pushes = std::clamp(static_cast<int>(distance) / 2 + 1, 4, 12);
    const float speed = static_cast<float>(2 * pushes + 20);
    Log::Info("寅虎冲刺Count={0}>>距离={1}>>速度={2}", pushes, distance, speed);
    co_await Burst(pushes, speed, 2.85f, 0.11f, 0.045f);
  }

  Routine Cor_旋风劈_1(bool 需要速度归零) {
    Begin("攻击_旋风劈_1", 旋风劈);
    if (需要速度归零) Halt();
    F_更新攻击方向();
    co_await Wait(0.2f);
    F_更新攻击方向();
    co_await Wait(0.1f);
    AimAndDash(F_判断是否是远距离(10) ? 50 : 30);
    co_await Wait(0.5f);
  }

  Routine Cor_旋风劈_2(bool 需要速度归零) {
    Replay("攻击_旋风劈_2");
    if (需要速度归零) Halt();
    F_更新攻击方向();
    co_await Wait(0.25f);
    AimAndDash(F_判断是否是远距离(10) ? 50 : 30);
    co_await Wait(0.75f);
  }

  Routine Cor_咆哮() {
    Begin("咆哮", 咆哮);
    Halt();
    F_更新攻击方向();
    co_await Wait(0.35f);
  }

  Routine Cor_攻击前摇(float time) {
    Replay("攻击前摇");
    Halt();
    F_更新攻击方向();
    co_await Wait(time);
  }

  Routine Cor_跳劈() { return Pounce("攻击_跳劈", &跳劈, 6, 48, 30, 0.05f); }
  Routine Cor_逆回旋() { return Pounce("攻击_逆回旋", &逆回旋, 4, 38, 28, 0.06f); }

  // From a standstill, a burst of pushes at the hero, faster at a hero 13 or more away.
  Routine Pounce(std::string clip, const MoveRow* row, int pushes, float farSpeed, float nearSpeed,
                 float every) {
    Begin(clip, *row);
    Halt();
    F_更新攻击方向();
    co_await Wait(0.23f);
    co_await Burst(pushes, F_判断是否是远距离(13) ? farSpeed : nearSpeed, 2, 0.22f, every);
    co_await Wait(0.47f);
  }

  // He comes on with whatever speed the spin left him.
  Routine Cor_铁山靠() {
    Begin("攻击_铁山靠", 铁山靠);
    co_await Wait(0.2f);
    const float speed = F_判断是否是远距离(9) ? 40 : 30;
    co_await Wait(0.1f);
    co_await Burst(4, speed, 3, 0.22f, 0.06f);
    co_await Wait(0.25f);
  }

  Routine Cor_袈裟斩_1() {
    Begin("攻击_袈裟斩_1", 袈裟斩);
    Halt();
    co_await Wait(0.2f);
    AimAndDash(F_判断是否是远距离(10) ? 50 : 30);
    co_await Wait(0.3f);
  }

  Routine Cor_袈裟斩_2() {
    Replay("攻击_袈裟斩_2");
    Halt();
    co_await Wait(0.4f);
    co_await Burst(4, F_判断是否是远距离(9) ? 40 : 30, 3, 0.22f, 0.06f);
    co_await Wait(0.35f);
  }

  // The red blade comes down where he stands, and leaves its cut on the ground.
  Routine Cor_红刀_蓄力下劈(float time) {
    Begin("攻击_红刀_蓄力下劈", 蓄力下劈);
    Halt();
    F_更新攻击方向();
    co_await Wait(0.3f);
    const Ref<Object> cut =
        _Mono_寅虎()._GO_蓄力下劈特效_Prefab.Instantiate({.position = Position()});
    cut->SetLocalScale({object().LocalScale().x > 0 ? 1.f : -1.f, 1});
    co_await Wait(0.2f);
    co_await Wait(time);
  }

  // Out of the leaves behind the hero, a blow, and gone again; `lunge` is how long he shows himself
  // before the blow.
  Routine Emerge(std::string clip, const MoveRow* row, float lunge) {
    const int entry = entry_;
    Replay(clip);
    if (row) Arm(*row);
    Halt();
    F_出现在敌人身后();
    FadeShadow(1, 0.3f);
    co_await Wait(0.3f);
    F_取消不可被攻击();
    co_await Wait(lunge);
    AimAndDash(35);
    co_await Wait(0.65f);
    // Once a stagger or a counter has taken him out of this attack, he stays in sight and in reach.
    if (entry == entry_) {
      FadeShadow(0, 0.5f);
      F_不可被攻击();
    }
    co_await Wait(0.65f);
  }

  Routine Cor_影_下劈_影() { return Emerge("攻击_影_下劈_影", &下劈, 0.2f); }
  Routine Cor_影_转_影() { return Emerge("攻击_影_转_影", nullptr, 0.5f); }

  Routine Cor_影_转_转() {
    Begin("攻击_影_转_转", 旋风劈);
    Halt();
    F_出现在敌人身后();
    FadeShadow(1, 0.3f);
    co_await Wait(0.3f);
    F_取消不可被攻击();
    co_await Wait(0.7f);
    AimAndDash(35);
    co_await Wait(0.5f);
    AimAndDash(35);
    co_await Wait(0.75f);
  }

  Routine Cor_影_蓄力() {
    Replay("攻击_影_蓄力");
    Halt();
    F_出现在敌人身后();
    FadeShadow(1, 0.3f);
    F_取消不可被攻击();
    F_更新攻击方向();
    co_await Wait(0.5f);
  }

  // Gone into the leaves: no shadow, no body, and nothing that the hero can hit.
  void Cor_叶影() {
    Replay("攻击_叶影");
    Halt();
    FadeShadow(0, 0.5f);
    F_不可被攻击();
    F_更新攻击方向();
  }

  void FadeShadow(float alpha, float seconds) const {
    FadeTo(_Mono组件()._SR_影子, alpha, seconds);
  }

  void F_不可被攻击() {
    _Mono_寅虎()._阵营(kHeroFaction);
    object().layer = kHeroLayer;
  }

  void F_取消不可被攻击() {
    _Mono_寅虎()._阵营(kEnemyFaction);
    object().layer = kEnemyLayer;
  }

  // 3 to 6 behind the hero, as seen from where he stands, or at the wall that comes first.
  void F_出现在敌人身后() {
    const Vec2 target = Target();
    const Vec2 way{Position().x > target.x ? -1.f : 1.f, 0};
    const float distance = Random::Range(3.f, 6.f);
    const auto wall = Physics::CastRay(target, way, distance, MaskOf(kWallLayer));
    object().SetPosition(wall ? wall->point : target + way * distance);
  }

  float _EnterDrag = 0;
  // Counts entries and exits, so that a move knows whether it still belongs to this attack.
  int entry_ = 0;

  const MoveRow 下劈 = LoadMove(12001);
  const MoveRow 横砍 = LoadMove(12002);
  const MoveRow 旋风劈 = LoadMove(12003);
  const MoveRow 咆哮 = LoadMove(12004);
  const MoveRow 跳劈 = LoadMove(12005);
  const MoveRow 逆回旋 = LoadMove(12006);
  const MoveRow 铁山靠 = LoadMove(12007);
  const MoveRow 袈裟斩 = LoadMove(12008);
  const MoveRow 蓄力下劈 = LoadMove(12009);
};

}  // namespace

void EnemyAI_寅虎::Describe(Fields& f) {
  f("_GO_蓄力特效_Prefab", _GO_蓄力特效_Prefab, kRequired);
  f("_GO_磐石特效_Prefab", _GO_磐石特效_Prefab, kRequired);
  f("_GO_蓄力下劈特效_Prefab", _GO_蓄力下劈特效_Prefab, kRequired);
  f("_SR_磐石", rockSheen_, kRequired);
}

void EnemyAI_寅虎::Expose(Operations& operations) {
  operations("F_Ani_Play_寅虎挥刀", this, &EnemyAI_寅虎::F_Ani_Play_寅虎挥刀);
  operations("F_Ani_Play_寅虎红刀", this, &EnemyAI_寅虎::F_Ani_Play_寅虎红刀);
  operations("F_Ani_Play_寅虎咆哮", this, &EnemyAI_寅虎::F_Ani_Play_寅虎咆哮);
  operations("F_Ani_Play_寅虎隐身", this, &EnemyAI_寅虎::F_Ani_Play_寅虎隐身);
  operations("F_Ani_Play_弹反", this, &EnemyAI_寅虎::F_Ani_Play_弹反);
}

void EnemyAI_寅虎::F_Ani_Play_寅虎挥刀() { Sound()->F_Play_SFX("寅虎挥刀"); }
void EnemyAI_寅虎::F_Ani_Play_寅虎红刀() { Sound()->F_Play_SFX("寅虎红刀"); }
void EnemyAI_寅虎::F_Ani_Play_寅虎咆哮() { Sound()->F_Play_SFX("寅虎咆哮"); }
void EnemyAI_寅虎::F_Ani_Play_寅虎隐身() { Sound()->F_Play_SFX("寅虎隐身"); }
void EnemyAI_寅虎::F_Ani_Play_弹反() { Sound()->F_Play_SFX_弹反(); }

void EnemyAI_寅虎::F_添加状态() {
  AddSharedStates();
  AddState<EnemyStat_寅虎_追击>(追击);
  AddState<EnemyState_寅虎_攻击>(攻击);
}

void EnemyAI_寅虎::F_触发隐身() {
  _可以隐身 = false;
  Delay::Call(kStealthRearm, {this, &EnemyAI_寅虎::F_设置可以隐身});
}

bool EnemyAI_寅虎::TakeDamage(float damage) {
  Enemy_StateData_Base& data = _Data();
  data._Curr生命 -= damage;
  if (data._Curr生命 <= kHealthFloor) data._Curr生命 = kHealthFloor;
  data.F_设置UI血量(data._Curr生命, data._MaxHP, true);
  if (data._Curr生命 > kDyingHealth) return false;
  Die();
  return true;
}

// Frozen, a blow hurts him in full and sends him into the stealth chain; in the rock stance it is
// blocked and countered; otherwise every blow wears his poise, whatever it carries.
void EnemyAI_寅虎::BeAttack(AttackInfo& attackInfo) {
  // Dead is dead: a second blow in the killing step must not pay the experience again.
  if (_Data()._Is死亡) return;
  if (_Is被定 && _FSM.currStateName != 死亡) {
    AddFrozenBonus(attackInfo);
    if (TakeDamage(attackInfo.atk_生命) || !_可以隐身) return;
    _非受击死亡状态_定身中被攻击 = true;
    F_定身结束();
    return ChangeState(攻击);
  }
  if (_可以磐石) {
    _触发磐石 = true;
    if (TakeDamage(kRockShare * attackInfo.atk_生命)) return;
    _Data()._Curr僵直数值 = 0;
    return ChangeState(攻击);
  }
  if (OutOfPlay()) return;
  RestoreDrag();
  NoteBlow(attackInfo);
  if (TakeDamage(attackInfo.atk_生命)) return;
  if (LosePoise(attackInfo.atk_僵直)) return ChangeState(受击);
  YieldToBlow();
}

// The stance shows as a stony sheen about him, so that the hero can tell when to hold back. A
// blow that kills him on the stance leaves it up, but there is nothing left to hold back from.
void EnemyAI_寅虎::OnFrame() {
  EnemyAI_Boss::OnFrame();
  float& alpha = rockSheen_->color.a;
  const float step = Clock::Delta() * kSheenRate;
  const bool shown = _可以磐石 && !_Data()._Is死亡;
  alpha = shown ? std::min(1.f, alpha + step) : std::max(0.f, alpha - step);
}

void RegisterYinhu() {
  Registry::Add<EnemyAI_寅虎>();
  Registry::Add<Enemy_寅虎下劈特效>();
  // He holds his ground rather than walk.
  Registry::AddClips<EnemyAI_寅虎>(
      PartsAnimator,
      {"站立", "受击", "倒地", "攻击_振刀", "攻击_下劈", "攻击_横砍", "冲刺", "攻击_旋风劈_1",
       "攻击_旋风劈_2", "咆哮", "攻击前摇", "攻击_跳劈", "攻击_逆回旋", "攻击_铁山靠",
       "攻击_袈裟斩_1", "攻击_袈裟斩_2", "攻击_红刀_蓄力下劈"});
  // Out of hiding.
  Registry::AddClips<EnemyAI_寅虎>(PartsAnimator, {"攻击_影_下劈_影", "攻击_影_转_影",
                                                   "攻击_影_转_转", "攻击_影_蓄力", "攻击_叶影"});
}

}  // namespace piying
