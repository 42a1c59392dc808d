// The four great frogs. All brawl as the first does; the others add lightning, ice or poison.
#include "enemy/attack_state.h"
#include "enemy/boss.h"
#include "enemy/boss_states.h"
#include "engine/animation/played.h"
#include "engine/scene/registry.h"
#include "game/audio_manager.h"
#include "level/hazards.h"
#include "level/projectiles.h"

namespace piying {
namespace {

constexpr float kCloseRange = 10;
constexpr float kTongueRange = 15;
// The tongue flies straight, so the hero must be in line.
constexpr float kInLine = 1.2f;

// A frog never walks up to the hero: it watches him, and now and then hops anywhere at all.
class EnemyState_大呱呱_追击 final : public EnemyState_Boss_追击 {
  void OnEnter() override {
    ++_累计追击判定次数;
    _前X次有跳跃 < 0 && Chance(0.4f) ? Hop() : Watch();
  }

  void OnUpdate() override {
    if (CountDown() > 0) return;
    const bool attack = Random::Range(_1, _2) < _累计追击判定次数;
    if (attack) _累计追击判定次数 = 0;
    ChangeState(attack ? 攻击 : 追击);
  }

  void OnExit() override { Play("站立"); }

  void Hop() {
    _前X次有跳跃 = 8;
    Play("跳跃");
    const Vec2 way = Random::InsideUnitDisc();
    Face(way.x > 0);
    SetVelocity(way * 40);
    _Timer = 0.33f;
  }

  void Watch() {
    Play("站立");
    Halt();
    --_前X次有跳跃;
    _Timer = _间隔;
    Face(TargetIsRight());
  }

  // Counts the steps since a hop down; the next may come once it is below 0.
  int _前X次有跳跃 = 0;
};

template <class Attack>
class GreatFrog : public EnemyAI_Boss {
 protected:
  void F_添加状态() override {
    AddSharedStates();
    // Qualified, because g++ 12 crashes on a `using enum` name in a template.
    AddState<EnemyState_大呱呱_追击>(EnemyStateName_Type::追击);
    AddState<Attack>(EnemyStateName_Type::攻击);
  }
};

// ---- The brawler ----

class EnemyState_大呱呱1_攻击 : public KeepsEnterDrag<> {
 protected:
  void F_攻击() override { F_大大呱呱1出招逻辑(); }

  void F_大大呱呱1出招逻辑() {
    const float distance = DistanceToTarget();
    if (distance < kTongueRange && DepthToTarget() < kInLine && Chance(0.8f)) {
      Perform(Cor_舌头突击(), 站立);
    } else if (distance < kCloseRange) {
      const float draw = Random::Value();
      Perform(draw < 0.35f ? Cor_三连() : draw < 0.7f ? Cor_后蹬腿() : Cor_咆哮(), 站立);
    } else {
      Perform(Chance(0.6f) ? Cor_肉蛋葱鸡() : Cor_跳砸(), 站立);
    }
  }

  // How most moves begin.
  void Open(const MoveRow& row, std::string_view clip) {
    Arm(row);
    Play(clip);
    F_更新攻击方向();
  }

 private:
  Routine Cor_舌头突击() {
    Open(舌头突击, "舌头突击");
    co_await Wait(1.1f);
  }

  Routine Cor_三连() {
    Open(巴掌二连, "三连");
    co_await Wait(0.254f);
    F_更新攻击方向();
    co_await Wait(0.2f);
    Dash(35);
    co_await Wait(0.65f);
    AimAndDash(35);
    co_await Wait(0.55f);

    Arm(跳砸);
    AimAndDash(45);
    co_await Wait(1.25f);
  }

  Routine Cor_后蹬腿() {
    Arm(后蹬腿);
    for (int kicks = Random::Range(1, 4); kicks > 0; --kicks)
      co_await Strike("后蹬腿_0", 0.33f, 55, 0.6f);
  }

  Routine Cor_咆哮() {
    Sound()->F_Play_SFX_波浪咆哮();
    co_await Seconds(0.1f);
    Open(咆哮, "咆哮");
    co_await Wait(1.1f);
  }

  Routine Cor_肉蛋葱鸡() {
    Open(肉蛋葱鸡, "肉蛋葱鸡_0");
    co_await Wait(Random::Range(0.6f, 1.f));

    SetDrag(2);
    Play("肉蛋葱鸡_1");
    AimAndDash(55);
    co_await Wait(0.32f);
    RestoreDrag();
  }

  Routine Cor_跳砸() {
    Arm(跳砸);
    Play("跳跃");
    for (int bounds = Random::Range(3, 6); bounds > 0; --bounds) {
      AimAndDash(25);
      co_await Wait(0.1f);
    }
    Play("砸地");
    co_await Wait(0.8f);
  }

  const MoveRow 舌头突击 = LoadMove(5001);
  const MoveRow 咆哮 = LoadMove(5002);
  const MoveRow 跳砸 = LoadMove(5003);
  const MoveRow 巴掌二连 = LoadMove(5004);
  const MoveRow 后蹬腿 = LoadMove(5005);
  const MoveRow 肉蛋葱鸡 = LoadMove(5006);
};

class EnemyAI_大呱呱1 final : public GreatFrog<EnemyState_大呱呱1_攻击> {};

// ---- What the three sorcerers share ----

using Shot = Template<C_弹道_弓箭>;

// The knock-back of a volley's row is also the number of its shots.
int ShotsOf(const MoveRow& row) { return static_cast<int>(row._击退力度); }

class SorcererAttack : public EnemyState_大呱呱1_攻击 {
 protected:
  explicit SorcererAttack(float spellChance) : spellChance_(spellChance) {}

  // `draw` is in [0, 1].
  virtual Routine Spell(float draw) = 0;

  float ArmedDamage() const { return _Mono组件()._C_攻击判断->_伤害; }

  void SpitAtTarget(const Shot& shot, const Object& mouth) {
    _目标位置 = Target();
    _攻击方向 = (_目标位置 - mouth.Position()).Normalized();
    Sound()->F_Play_SFX_呱呱释放电球();
    shot.InstantiateAt(mouth.Position())->F_Init(_攻击方向, ArmedDamage());
  }

 private:
  void F_攻击() final {
    Chance(spellChance_) ? Perform(Spell(Random::Value()), 站立) : F_大大呱呱1出招逻辑();
  }

  float spellChance_;
};

// Lightning and ice come in the same two ways.
class StormAttack : public SorcererAttack {
 protected:
  StormAttack() : SorcererAttack(0.4f) {}

  Routine Volley(Shot shot, Ref<Object> mouth) {
    Open(追踪闪电, "引导_类型_2");
    co_await Wait(0.35f);
    for (int i = 0; i < ShotsOf(追踪闪电); ++i) {
      F_更新攻击方向();
      SpitAtTarget(shot, *mouth);
      co_await Wait(0.1f);
    }
    co_await Wait(0.25f);
  }

  Routine Rain(Template<C_攻击判断> strike) {
    Open(落雷, "引导_类型_1");
    for (int i = 0; i < ShotsOf(落雷); ++i) {
      if (i % 2 == 1) Sound()->F_Play_SFX_呱呱电流();
      const Vec2 offset{static_cast<float>(Random::Range(-18, 18)),
                        static_cast<float>(Random::Range(-9, 9))};
      strike.InstantiateAt(Position() + offset)->_伤害 = ArmedDamage();
      co_await Wait(0.06f);
    }
    co_await Wait(0.35f);
  }

 private:
  const MoveRow 追踪闪电 = LoadMove(5102);
  const MoveRow 落雷 = LoadMove(5103);
};

// ---- Lightning ----

class EnemyState_大呱呱2_攻击;

class EnemyAI_大呱呱2 final : public GreatFrog<EnemyState_大呱呱2_攻击> {
 public:
  void Describe(Fields& f) override {
    f("_Tsf_嘴巴", _Tsf_嘴巴, kRequired);
    f("_落雷Prefab", _落雷Prefab, kRequired);
    f("_小闪电Prefab", _小闪电Prefab, kRequired);
  }

  Ref<Object> _Tsf_嘴巴;
  Template<C_攻击判断> _落雷Prefab;
  Shot _小闪电Prefab;
};

class EnemyState_大呱呱2_攻击 final : public StateOf<EnemyAI_大呱呱2, StormAttack> {
  EnemyAI_大呱呱2& _Mono_大呱呱2() const { return Self(); }

  Routine Spell(float draw) override {
    return draw < 0.4f ? Cor_追踪闪电() : draw < 0.8f ? Cor_口吐闪电() : Cor_落雷();
  }

  Routine Cor_追踪闪电() {
    return Volley(_Mono_大呱呱2()._小闪电Prefab, _Mono_大呱呱2()._Tsf_嘴巴);
  }
  Routine Cor_落雷() { return Rain(_Mono_大呱呱2()._落雷Prefab); }

  // Clockwise from straight up, which leaves a gap on the upper left.
  Routine Cor_口吐闪电() {
    Open(口吐闪电, "引导_类型_1");
    Sound()->F_Play_SFX_呱呱释放电球();
    Sound()->F_Play_SFX_呱呱释放电球();
    for (int bolt = 0; bolt < 15; ++bolt) {
      const Vec2 way = Vec2::FromAngle(90 - 22 * static_cast<float>(bolt));
      _Mono_大呱呱2()._小闪电Prefab.InstantiateAt(Position())->F_Init(way, ArmedDamage());
    }
    co_await Wait(0.75f);
  }

  const MoveRow 口吐闪电 = LoadMove(5101);
};

// ---- Ice ----

class EnemyState_大呱呱3_攻击;

class EnemyAI_大呱呱3 final : public GreatFrog<EnemyState_大呱呱3_攻击> {
 public:
  void Describe(Fields& f) override {
    f("_Tsf_嘴巴", _Tsf_嘴巴, kRequired);
    f("_落冰Prefab", _落冰Prefab, kRequired);
    f("_小冰锥Prefab", _小冰锥Prefab, kRequired);
  }

  Ref<Object> _Tsf_嘴巴;
  Template<C_攻击判断> _落冰Prefab;
  Shot _小冰锥Prefab;
};

class EnemyState_大呱呱3_攻击 final : public StateOf<EnemyAI_大呱呱3, StormAttack> {
  EnemyAI_大呱呱3& _Mono_大呱呱3() const { return Self(); }

  Routine Spell(float draw) override { return draw < 0.4f ? Cor_追踪冰锥() : Cor_落冰(); }

  Routine Cor_追踪冰锥() {
    return Volley(_Mono_大呱呱3()._小冰锥Prefab, _Mono_大呱呱3()._Tsf_嘴巴);
  }
  Routine Cor_落冰() { return Rain(_Mono_大呱呱3()._落冰Prefab); }
};

// ---- Poison ----

class EnemyState_大呱呱4_攻击;

class EnemyAI_大呱呱4 final : public GreatFrog<EnemyState_大呱呱4_攻击> {
 public:
  void Describe(Fields& f) override {
    f("_Tsf_嘴巴", _Tsf_嘴巴, kRequired);
    f("_Tsf_毒液随机生成范围", _Tsf_毒液随机生成范围, kRequired);
    f("_蛇司药毒瓶", _蛇司药毒瓶, kRequired);
    f("_激光_Prefab", _激光_Prefab, kRequired);
  }

  Vec2 F_获取随机生成毒液位置() const {
    const Vec2 half = _毒液生成位置大小;
    return _毒液生成位置中心 + Vec2{Random::Range(-half.x, half.x), Random::Range(-half.y, half.y)};
  }

  Ref<Object> _Tsf_嘴巴;
  // Its position and scale span a rectangle, which stays where the fight began.
  Ref<Object> _Tsf_毒液随机生成范围;
  Template<C_蛇司药毒瓶> _蛇司药毒瓶;
  Shot _激光_Prefab;

 private:
  void F_添加状态() override {
    GreatFrog::F_添加状态();
    _Tsf_毒液随机生成范围->SetParent(nullptr);
    _毒液生成位置中心 = _Tsf_毒液随机生成范围->Position();
    _毒液生成位置大小 = _Tsf_毒液随机生成范围->LocalScale() * 0.5f;
  }

  void OnDestroy() override {
    GreatFrog::OnDestroy();
    if (_Tsf_毒液随机生成范围) _Tsf_毒液随机生成范围->Destroy();
  }

  Vec2 _毒液生成位置中心, _毒液生成位置大小;
};

class EnemyState_大呱呱4_攻击 final : public StateOf<EnemyAI_大呱呱4, SorcererAttack> {
 public:
  EnemyState_大呱呱4_攻击() : StateOf(0.5f) {}

 private:
  // For a row whose two numbers are the ends of a range.
  static float DrawFrom(const MoveRow& row) { return Random::Range(row._伤害系数, row._击退力度); }

  EnemyAI_大呱呱4& _Mono_大呱呱4() const { return Self(); }

  Routine Spell(float draw) override { return draw < 0.4f ? Cor_毒液() : Cor_激光(); }

  // All round the spot where the hero stood as it began.
  Routine Cor_毒液() {
    Play("引导_类型_1");
    F_更新攻击方向();
    co_await Wait(0.35f);
    const int bottles = static_cast<int>(std::ceil(DrawFrom(毒液其他参数2))) + 1;
    for (int i = 0; i < bottles; ++i) {
      F_生成一个毒液();
      co_await Wait(0.1f);
    }
    co_await Wait(0.25f);
  }

  void F_生成一个毒液() {
    const Vec2 landing = _目标位置 + Random::InsideUnitDisc() * Vec2{6, 3};
    const auto bottle = _Mono_大呱呱4()._蛇司药毒瓶.InstantiateAt(landing + Vec2{0, 10});
    bottle->F_Init(landing, Damage(毒液), 毒液._击退力度, DrawFrom(毒液其他参数), kEnemyFaction);
  }

  Routine Cor_激光() {
    Open(激光, "引导_类型_2");
    for (int i = 0; i < ShotsOf(激光); ++i) {
      SpitAtTarget(_Mono_大呱呱4()._激光_Prefab, *_Mono_大呱呱4()._Tsf_嘴巴);
      co_await Wait(0.35f);
    }
    co_await Wait(0.35f);
  }

  const MoveRow 毒液 = LoadMove(5301);  // a pool's damage a second, and the seconds between ticks
  const MoveRow 毒液其他参数 = LoadMove(5302);  // how long a pool lasts
  const MoveRow 激光 = LoadMove(5303);
  const MoveRow 毒液其他参数2 = LoadMove(5304);  // how many bottles, less one
};

}  // namespace

void RegisterGreatFrogs() {
  Registry::Add<EnemyAI_大呱呱1>();
  Registry::Add<EnemyAI_大呱呱2>();
  Registry::Add<EnemyAI_大呱呱3>();
  Registry::Add<EnemyAI_大呱呱4>();
  // Every frog brawls as the first does; the others add their spells.
  const std::vector<std::string> brawler = {"站立",       "受击",       "倒地",     "跳跃",
                                            "舌头突击",   "三连",       "后蹬腿_0", "咆哮",
                                            "肉蛋葱鸡_0", "肉蛋葱鸡_1", "砸地"};
  Registry::AddClips<EnemyAI_大呱呱1>(PartsAnimator, brawler);
  Registry::AddClips<EnemyAI_大呱呱2>(PartsAnimator, brawler);
  Registry::AddClips<EnemyAI_大呱呱2>(PartsAnimator, {"引导_类型_1", "引导_类型_2"});
  Registry::AddClips<EnemyAI_大呱呱3>(PartsAnimator, brawler);
  Registry::AddClips<EnemyAI_大呱呱3>(PartsAnimator, {"引导_类型_1", "引导_类型_2"});
  Registry::AddClips<EnemyAI_大呱呱4>(PartsAnimator, brawler);
  Registry::AddClips<EnemyAI_大呱呱4>(PartsAnimator, {"引导_类型_1", "引导_类型_2"});
}

}  // namespace piying
