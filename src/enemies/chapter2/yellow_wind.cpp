// 黄风大圣, the last of the sand country. Three phases: blows with a lunge and a line of spikes;
// from 70 % a charging 蝜蝂 as well; from 40 % tornadoes. Each time he crosses a threshold he fades
// out, stalks the hero leaving footprints, and comes out of the sand with a strike. A 蝜蝂 beaten
// beforehand spares the hero the second stalk.
#include <functional>

#include "enemies/chapter2/shots.h"
#include "enemies/chapter2/yellow_wind_tornado.h"
#include "enemy/attack_state.h"
#include "enemy/boss.h"
#include "enemy/boss_states.h"
#include "engine/animation/played.h"
#include "engine/animation/tween.h"
#include "engine/scene/operations.h"
#include "engine/scene/registry.h"
#include "framework/timers.h"
#include "game/audio_manager.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "level/hazards.h"
#include "level/projectiles.h"

namespace piying {
namespace {

constexpr float kSecondPhase = 0.7f, kThirdPhase = 0.4f;
constexpr float kFadeSeconds = 0.88f;
// He stalks at least this long before he may strike, however close the hero is.
constexpr float kStalkBeforeStrike = 3;
// The strike comes once the hero is within the square root of this.
constexpr float kStrikeReachSquared = 8;
constexpr float kStalkStep = 0.3f;
constexpr float kBeetleCooldown = 10, kTornadoCooldown = 20;
constexpr int kTornadoes = 3;

class EnemyAI_黄风带圣 final : public EnemyAI_Boss {
 public:
  void Describe(Fields& f) override {
    f("_地刺生成器", _地刺生成器, kRequired);
    f("_C_黄风带圣_召唤蝜蝂", _C_黄风带圣_召唤蝜蝂, kRequired);
    f("_EnemyAI_黄风带圣_龙卷风", _EnemyAI_黄风带圣_龙卷风, kRequired);
    f("_GO_脚印Prefab", _GO_脚印Prefab, kRequired);
  }

  void Expose(Operations& operations) override {
    operations("F_Ani_Play_黄风呼啸", this, &EnemyAI_黄风带圣::F_Ani_Play_黄风呼啸);
  }

  Enum_对话 _对话类型_见面() const override { return Enum_对话::黄风大圣前置对话; }
  Enum_对话 _对话类型_死亡() const override { return Enum_对话::战胜黄风大圣; }

  // Out of reach of the spell while he stalks.
  void F_定身(float 时间) override {
    if (!_转阶段) EnemyAI_Boss::F_定身(时间);
  }

  // His own: no bonus on a frozen boss, every blow wears his poise, and the blow that crosses a
  // threshold neither staggers nor pushes him.
  void BeAttack(AttackInfo& attackInfo) override {
    if (OutOfPlay() || _转阶段) return;
    RestoreDrag();
    NoteBlow(attackInfo);
    if (LoseHealth(attackInfo.atk_生命)) return Die();
    const float health = _Data()._Curr生命;
    if (!_二阶段已触发 && health < _二阶段_生命) {
      _二阶段已触发 = true;
      return ChangeState(飞升);
    }
    if (!_三阶段已触发 && health < _三阶段_生命) {
      _三阶段已触发 = true;
      if (!_蝜蝂已死) ChangeState(飞升);
      return;
    }
    if (LosePoise(attackInfo.atk_僵直)) return ChangeState(受击);
    YieldToBlow();
  }

  Template<C_地刺生成器> _地刺生成器;
  Template<C_黄风带圣_召唤蝜蝂> _C_黄风带圣_召唤蝜蝂;
  Template<EnemyAI_黄风带圣_龙卷风> _EnemyAI_黄风带圣_龙卷风;
  Template<> _GO_脚印Prefab;
  bool _二阶段已触发 = false, _三阶段已触发 = false;
  float _二阶段_生命 = 0, _三阶段_生命 = 0;
  bool _蝜蝂已死 = false;
  bool _转阶段 = false;

 private:
  void F_添加状态() override;
  void F_Ani_Play_黄风呼啸() { Sound()->F_Play_SFX_黄风呼啸(); }
};

// He sinks into the sand and follows the hero unseen, leaving his footprints, then rises behind
// a strike; or, if the hero keeps away, walks out of the sand and chases as before.
class EnemyState_黄风带圣_转阶段 final : public StateOf<EnemyAI_黄风带圣, EnemyState_Boss> {
  void OnEnter() override {
    Play("移动");
    Self()._转阶段 = true;
    FadeModel(0, kFadeSeconds);
    _已经触发攻击 = false;
    _Cor.Stop();
    _Cor = _Mono组件().Start(Cor_跟踪());
    _Timer = kStalkBeforeStrike;
  }

  void OnUpdate() override {
    if (_已经触发攻击) return;
    Steer(_MoveDirSpeed);
    if (_Timer > 0) {
      CountDown();
      return;
    }
    const Vec2 hero = Game()->F_EnemyGetPlayerPos()->Position();
    if ((hero - Position()).LengthSquared() < kStrikeReachSquared) {
      _已经触发攻击 = true;
      _Cor.Stop();
      _Cor = _Mono组件().Start(Cor_大圣扎猴());
    }
  }

  void OnExit() override {
    _Cor.Stop();
    _Cor = {};
    Self()._转阶段 = false;
  }

  Routine Cor_跟踪() {
    const int steps = static_cast<int>(static_cast<float>(Random::Range(8, 12)) / kStalkStep) + 1;
    for (int step = 0; step < steps; ++step) {
      F_更新攻击方向();
      F_生成脚印();
      _MoveDirSpeed = _攻击方向 * _MoveSpeed;
      co_await Seconds(kStalkStep);
    }
    FadeModel(1, kFadeSeconds);
    ChangeState(追击);
  }

  Routine Cor_大圣扎猴() {
    Replay("大圣扎猴");
    FadeModel(1, 0.33f);
    Arm(大圣扎猴);
    F_更新攻击方向();
    co_await Wait(0.15f);
    SetVelocity(_攻击方向 * 35);
    co_await Wait(0.5f);
    ChangeState(站立);
  }

  void F_更新攻击方向() {
    _目标位置 = Game()->F_EnemyGetPlayerPos()->Position();
    _攻击方向 = (_目标位置 - Position()).Normalized();
    FaceAtUnitSize(_攻击方向.x > 0);
  }

  // Left and right feet by turns, pointing the way he goes.
  void F_生成脚印() {
    const auto print = Self()._GO_脚印Prefab.InstantiateAt(Position());
    print->SetLocalScale({Facing(object()), _脚印Count % 2 == 1 ? 1.f : -1.f});
    ++_脚印Count;
  }

  void FadeModel(float alpha, float seconds) const {
    FadeTo(_Mono组件()._SR_Model, alpha, seconds);
    FadeTo(_Mono组件()._SR_影子, alpha, seconds);
  }

  void Arm(const MoveRow& row) const {
    _Mono组件()._C_攻击判断->_伤害 = row._伤害系数 * _Data->_Atk;
    _Mono组件()._C_攻击判断->_击退力度 = row._击退力度;
  }

  const MoveRow 大圣扎猴 = LoadMove(6012);
  Vec2 _目标位置, _攻击方向;
  RoutineHandle _Cor;
  Vec2 _MoveDirSpeed;
  float _MoveSpeed = 8;
  bool _已经触发攻击 = false;
  // Never reset, so that the feet go on alternating through the second stalk.
  int _脚印Count = 0;
};

// Chains of one to three blows, drawn by phase. A blow already begun plays out even if he is
// staggered or dies down into the sand meanwhile: only the choosing stops.
class EnemyState_黄风带圣_攻击 final : public StateOf<EnemyAI_黄风带圣, UnitSizeAttack> {
  void F_攻击() override {
    _Mono组件()._C_攻击判断->_伤害 = 5;
    Perform(Cor_攻击(), 站立);
  }

  // The roll: each phase's first attack is its new move; else a draw among the phase's rolls.
  int DrawRoll() {
    EnemyAI_黄风带圣& boss = Self();
    if (boss._三阶段已触发) {
      if (!std::exchange(_已经首次召唤龙卷风, true)) return 16;
      return Random::Range(1, 17);
    }
    if (boss._二阶段已触发) {
      if (!std::exchange(_已经首次召唤蝜蝂, true)) return 7;
      return Random::Range(1, 15);
    }
    return Random::Range(1, 7);
  }

  // The chains by their roll. A summon chosen while it cools down gives way to a backhand and a
  // slam; chosen when ready, it starts its cooldown at once.
  Chain<EnemyState_黄风带圣_攻击> Moves(int roll) {
    using S = EnemyState_黄风带圣_攻击;
    switch (roll) {
      case 1:
        return {&S::Cor_前踏};
      case 2:
        return {&S::Cor_横扫二连, &S::Cor_转身剑气};
      case 3:
        return {&S::Cor_转身扫击_1, &S::Cor_头槌};
      case 4:
        return {&S::Cor_转身扫击_1, &S::Cor_横扫二连};
      case 5:
        return {&S::Cor_转身扫击_1, &S::Cor_横扫二连, &S::Cor_转身扫击_1};
      case 6:
        return {&S::Cor_转身扫击_1, &S::Cor_横扫二连, &S::Cor_前踏};
      case 7:
        if (!_Can召唤蝜蝂) return {&S::Cor_回首掏_1, &S::Cor_下砸_2};
        _Can召唤蝜蝂 = false;
        Cooldown(_召唤蝜蝂CD, &S::F_召唤蝜蝂CD);
        return {&S::Cor_召唤蝜蝂};
      case 8:
        return {&S::Cor_双持三连};
      case 9:
        return {&S::Cor_下砸_1};
      case 10:
        return {&S::Cor_回首掏_1};
      case 11:
        return {&S::Cor_转身扫击_1, &S::Cor_横扫二连, &S::Cor_回首掏_1};
      case 12:
        return {&S::Cor_转身扫击_1, &S::Cor_横扫二连, &S::Cor_下砸_2};
      case 13:
        return {&S::Cor_转身扫击_1, &S::Cor_下砸_2, &S::Cor_前踏};
      case 14:
        return {&S::Cor_转身扫击_2, &S::Cor_回首掏_2};
      case 15:
        return {&S::Cor_回首掏_1, &S::Cor_下砸_2};
      default:  // 16
        if (!_Can召唤龙卷风) return {&S::Cor_回首掏_1, &S::Cor_下砸_2};
        _Can召唤龙卷风 = false;
        Cooldown(_召唤龙卷风CD, &S::F_召唤龙卷风CD);
        return {&S::Cor_召唤龙卷风};
    }
  }

  // Each blow is a routine of its own on his parts, so that stopping the chain leaves it be.
  Routine Cor_攻击() {
    Halt();
    co_await PlayChain(Moves(DrawRoll()), Runs::Apart);
    co_await NextFrame();
  }

  // The cooldown runs whatever he does meanwhile.
  void Cooldown(float seconds, void (EnemyState_黄风带圣_攻击::*ready)()) {
    Timers()->AddTimer(&object(), seconds, [this, ready] { (this->*ready)(); });
  }

  void F_召唤蝜蝂CD() { _Can召唤蝜蝂 = true; }
  void F_召唤龙卷风CD() { _Can召唤龙卷风 = true; }

  void Begin(std::string_view clip, const MoveRow& row) {
    Replay(clip);
    Arm(row);
    F_更新攻击方向();
  }

  Routine Cor_转身扫击_1() {
    Begin("转身扫击_1", 转身扫击_1);
    co_await Wait(0.4f);
    AimAndDash(35);
    co_await Wait(0.65f);
  }

  Routine Cor_转身扫击_2() {
    Begin("转身扫击_2", 转身扫击_2);
    co_await Wait(0.3f);
    AimAndDash(35);
    co_await Wait(0.37f);
  }

  Routine Cor_下砸_1() {
    Begin("下砸_1", 下砸_1);
    co_await Wait(0.24f);
    AimAndDash(10);
    co_await Wait(0.5f);
    AimAndDash(35);
    co_await Wait(0.2f);
    F_生成地刺();
    co_await Wait(0.36f);
  }

  Routine Cor_下砸_2() {
    Begin("下砸_2", 下砸_2);
    Dash(10);
    co_await Wait(0.3f);
    AimAndDash(35);
    co_await Wait(0.2f);
    F_生成地刺();
    co_await Wait(0.38f);
  }

  Routine Cor_回首掏_1() {
    Begin("回首掏_1", 回首掏_1);
    co_await Wait(0.5f);
    AimAndDash(35);
    co_await Wait(0.2f);
    F_生成地刺();
    co_await Wait(0.35f);
  }

  Routine Cor_回首掏_2() {
    Begin("回首掏_2", 回首掏_2);
    co_await Wait(0.15f);
    AimAndDash(35);
    co_await Wait(0.2f);
    F_生成地刺();
    co_await Wait(0.36f);
  }

  Routine Cor_前踏() {
    Begin("前踏", 前踏);
    co_await Wait(0.5f);
    AimAndDash(35);
    co_await Wait(0.2f);
    F_生成地刺();
    co_await Wait(0.43f);
  }

  Routine Cor_双持三连() {
    Begin("双持三连", 双持三连);
    co_await Wait(0.3f);
    AimAndDash(35);
    co_await Wait(0.5f);
    AimAndDash(35);
    co_await Wait(1);
    AimAndDash(35);
    co_await Wait(0.75f);
  }

  Routine Cor_头槌() {
    Begin("头槌", 头槌);
    co_await Wait(0.33f);
    AimAndDash(35);
    co_await Wait(0.63f);
  }

  Routine Cor_横扫二连() {
    Begin("横扫二连", 横扫二连);
    co_await Wait(0.15f);
    AimAndDash(35);
    co_await Wait(0.55f);
    AimAndDash(35);
    co_await Wait(0.47f);
  }

  // The wave flies and the recoil throws him back the other way.
  Routine Cor_转身剑气() {
    Begin("转身剑气", 转身剑气);
    co_await Wait(0.45f);
    F_更新攻击方向();
    F_发射弓箭(_Mono组件()._C_弹道_剑气Prefab);
    Dash(-75);
    co_await Wait(0.6f);
  }

  Routine Cor_召唤蝜蝂() {
    Begin("召唤蝜蝂", 召唤蝜蝂);
    co_await Wait(0.15f);
    Boss()._C_黄风带圣_召唤蝜蝂.InstantiateAt(_目标位置)->F_Init(_攻击方向, HitboxDamage(),
                                                                 kEnemyFaction);
    co_await Wait(1.45f);
  }

  Routine Cor_召唤龙卷风() {
    Begin("召唤蝜蝂", 龙卷风);
    co_await Wait(0.35f);
    for (int i = 0; i < kTornadoes; ++i) {
      Boss()._EnemyAI_黄风带圣_龙卷风.InstantiateAt(Position())->F_Init(HitboxDamage());
      co_await Wait(0.25f);
    }
    co_await Wait(1.45f);
  }

  // Four spikes, 2 to 5 along the aim.
  void F_生成地刺() {
    Boss()._地刺生成器.InstantiateAt(Position())->F_Init(0, _攻击方向, 3, Damage(地刺));
  }

  void F_发射弓箭(const Template<C_弹道_剑气>& shot) {
    Sound()->F_Play_SFX_弓狼射箭();
    shot.InstantiateAt(Position())->F_Init(FlattenShot(_攻击方向), HitboxDamage());
  }

  float HitboxDamage() const { return _Mono组件()._C_攻击判断->_伤害; }
  EnemyAI_黄风带圣& Boss() const { return Self(); }

  const MoveRow 转身扫击_1 = LoadMove(6001);
  const MoveRow 转身扫击_2 = LoadMove(6002);
  const MoveRow 下砸_1 = LoadMove(6003);
  const MoveRow 下砸_2 = LoadMove(6004);
  const MoveRow 回首掏_1 = LoadMove(6005);
  const MoveRow 回首掏_2 = LoadMove(6006);
  const MoveRow 前踏 = LoadMove(6007);
  const MoveRow 召唤蝜蝂 = LoadMove(6008);
  const MoveRow 双持三连 = LoadMove(6009);
  const MoveRow 转身剑气 = LoadMove(6010);
  const MoveRow 头槌 = LoadMove(6011);
  const MoveRow 地刺 = LoadMove(6013);
  const MoveRow 龙卷风 = LoadMove(6014);
  const MoveRow 横扫二连 = LoadMove(6015);

  // The state lives as long as he does, so cooldowns and first times span the fight.
  float _召唤蝜蝂CD = kBeetleCooldown, _召唤龙卷风CD = kTornadoCooldown;
  bool _Can召唤蝜蝂 = true, _Can召唤龙卷风 = true;
  bool _已经首次召唤蝜蝂 = false, _已经首次召唤龙卷风 = false;
};

void EnemyAI_黄风带圣::F_添加状态() {
  AddSharedStates();
  AddState<EnemyState_Boss_追击>(追击);
  AddState<EnemyState_黄风带圣_攻击>(攻击);
  AddState<EnemyState_黄风带圣_转阶段>(飞升);
  Enemy_StateData_Boss& data = _Data();
  _蝜蝂已死 = Save()->F_判断Boss是否已经击败(static_cast<int>(Enum_Enemy::蝜蝂));
  _二阶段_生命 = data._MaxHP * kSecondPhase;
  _三阶段_生命 = data._MaxHP * kThirdPhase;
}

}  // namespace

void RegisterYellowWind() {
  Registry::Add<EnemyAI_黄风带圣>();
  Registry::AddClips<EnemyAI_黄风带圣>(
      PartsAnimator,
      {"站立", "移动", "受击", "倒地", "大圣扎猴", "转身扫击_1", "转身扫击_2", "下砸_1", "下砸_2",
       "回首掏_1", "回首掏_2", "前踏", "双持三连", "头槌", "横扫二连", "转身剑气", "召唤蝜蝂"});
}

}  // namespace piying
