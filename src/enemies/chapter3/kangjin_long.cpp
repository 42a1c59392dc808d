// 亢金龙, the thunder dragon: a claw dash, a claw lunge, a tail swipe, a breath that sets off waves
// of lightning, and 龙车, a charge across the whole arena that it also takes to close in on a hero
// who is far away or behind a wall.
#include "enemies/chapter3/kangjin_long.h"

#include <array>

#include "enemy/boss_states.h"
#include "enemy/sensors.h"
#include "engine/animation/played.h"
#include "engine/animation/tween.h"
#include "engine/scene/mentions.h"
#include "engine/scene/operations.h"
#include "engine/scene/registry.h"
#include "game/audio_manager.h"
#include "game/data_manager.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

// Farther than this, it charges rather than roll a move.
constexpr float kFarAway = 20;
// A blow pushes it back by this share of its knock-back.
constexpr float kGivenGround = 0.6f;
constexpr float kChaseSpeed = 18;
constexpr float kChargeSpeed = 35;
// Where the charge begins, beyond the hero; and where it comes out again, beside him.
constexpr float kChargeStartNearest = 30, kChargeStartFarthest = 50;
constexpr float kReappearNearest = 4, kReappearFarthest = 8;
constexpr float kSecondsFade = 0.75f;
// The odds that the extra lightning is the three waves rather than the circle and four corners.
constexpr float kWavesChance = 0.1f;
// Its meeting dialogue comes as it first gives chase, not from the boss layer.
constexpr Enum_对话 kMeeting = Enum_对话::亢金龙前置对话;

Vec2 PositionOf(const Ref<Object>& point) { return point->Position(); }

// Walks up at its own pace, and asks the hero to hear it out the first time.
class EnemyState亢金龙_追击 final : public EnemyState_Boss_追击 {
 public:
  EnemyState_Base& Init(Enemy_StateData_Base& data) override {
    EnemyState_Boss_追击::Init(data);
    _MoveSpeed = kChaseSpeed;
    return *this;
  }

  void OnEnter() override {
    EnemyState_Boss_追击::OnEnter();
    if (!Save()->F_判断对话(static_cast<int>(kMeeting))) {
      Ui()->F_触发对话(kMeeting);
    }
  }
};

// One move each time; a blow never interrupts it.
class EnemyState_亢金龙_攻击 final : public StateOf<EnemyAI_亢金龙, UnitSizeAttack> {
  void OnEnter() override {
    Halt();
    _EnterDrag = _Rb2D().drag;
    F_攻击();
    _Rb2D().type = BodyType::Dynamic;
  }

  // Whatever the move was doing when it stopped, the dragon is whole and solid again.
  void OnExit() override {
    _Mono组件().StopAllRoutines();
    _Rb2D().type = BodyType::Dynamic;
    _Mono组件()._Co2D_自身碰撞器->SetEnabled(true);
    SetDrag(_EnterDrag);
    // A fade of the charge would otherwise go on and leave it invisible.
    KillTweens(_Mono组件()._SR_Model);
    _Mono组件()._SR_Model->color.a = 1;
    _Mono组件()._攻击范围->object().SetActive(true);
    EndPassThrough();
  }

  void F_攻击() override { Perform(Cor_攻击(), 站立); }

  Routine Cor_攻击() { co_await _Mono组件().Start(PickMove()); }

  Routine PickMove() {
    const Vec2 hero = Target();
    const float distance = Distance(Position(), hero);
    if (distance > kFarAway) return Cor_攻击_龙车();
    const Vec2 way = (hero - Position()).Normalized();
    if (Physics::CastRay(Position(), way, distance, MaskOf(kWallLayer))) return Cor_攻击_龙车();
    switch (Random::Range(1, 6)) {
      case 1:
        return Cor_攻击_二连();
      case 2:
        return Cor_攻击_龙爪();
      case 3:
        return Cor_攻击_龙尾();
      case 4:
        return Cor_攻击_龙息();
      default:
        return Cor_攻击_龙车();
    }
  }

  void Begin(std::string_view clip, const MoveRow& row) {
    F_更新攻击方向();
    Replay(clip);
    Arm(row);
    Halt();
  }

  Routine Cor_攻击_二连() {
    Begin("攻击_二连", 二连爪);
    co_await Wait(0.7f);
    Dash(40);
    co_await Wait(0.2f);
    if (Unlocked()) F_生成大落雷(BeforeClaws());
    co_await Wait(0.25f);
    Dash(40);
    co_await Wait(0.2f);
    const Vec2 second = BeforeClaws();
    F_生成大落雷(second);
    co_await Wait(0.2f);
    if (Unlocked()) F_生成电圈(second);
    co_await Wait(0.4f);
  }

  Routine Cor_攻击_龙爪() { return Swipe("攻击_龙爪", &龙爪, 0.9f, 40, true); }
  Routine Cor_攻击_龙尾() { return Swipe("攻击_龙尾", &龙尾, 0.8f, 30, false); }

  // One lunge, and the extra lightning as it lands; before the unlock, the claws call a single
  // strike down before them and the tail nothing.
  Routine Swipe(std::string clip, const MoveRow* row, float windUp, float speed, bool claws) {
    Begin(clip, *row);
    co_await Wait(windUp);
    Dash(speed);
    co_await Wait(0.1f);
    if (Unlocked()) {
      F_生成特效攻击();
    } else if (claws) {
      F_生成大落雷(BeforeClaws());
    }
    co_await Wait(0.95f);
  }

  Routine Cor_攻击_龙息() {
    Begin("攻击_龙息", 龙息);
    co_await Wait(1.5f);
    Dash(40);
    co_await Wait(0.1f);
    _Mono组件().Start(Unlocked() ? Cor_三连大落雷() : Cor_三连大落雷_old());
    co_await Wait(0.2f);
    Dash(40);
    co_await Wait(0.8f);
  }

  // It fades into sparks, comes in from far beyond the hero on the side away from the middle,
  // shoots through the arena trailing rings, and comes out again beside him on that same side.
  Routine Cor_攻击_龙车() {
    Arm(龙车);
    F_更新攻击方向();
    Halt();
    Replay("身法_电花变小消失");
    co_await Wait(1.05f);

    _Mono组件()._Co2D_自身碰撞器->SetEnabled(false);
    _Rb2D().type = BodyType::Kinematic;
    const Vec2 side{Target().x < 0 ? -1.f : 1.f, 0};
    object().SetPosition(Target() +
                         side * Random::Range(kChargeStartNearest, kChargeStartFarthest));
    F_更新攻击方向();
    SetVelocity({_攻击方向.x > 0 ? kChargeSpeed : -kChargeSpeed, 0});
    Replay("攻击_龙车");
    Ref<Sprite> model = _Mono组件()._SR_Model;
    model->color.a = 0;
    FadeTo(model, 1, kSecondsFade);

    const bool unlocked = Unlocked();
    const int circles = unlocked ? 10 : 3;
    const float every = unlocked ? 0.21f : 0.66f;
    for (int circle = 0; circle < circles; ++circle) {
      F_生成电圈(PositionOf(Dragon()._Tsf_攻击位置_方));
      co_await Wait(every);
    }
    FadeTo(model, 0, kSecondsFade);
    co_await Wait(0.5f);
    _Mono组件()._攻击范围->object().SetActive(false);
    co_await Wait(0.3f);

    KillTweens(model);
    model->color.a = 1;
    Replay("身法_小到大出现");
    Halt();
    // Along the side it charged from, so that a wall stops it where it would have come out.
    const Vec2 hero = Target();
    const float reach = Random::Range(kReappearNearest, kReappearFarthest);
    const auto wall = Physics::CastRay(hero, side, reach, MaskOf(kWallLayer));
    object().SetPosition(wall ? wall->point : hero + side * reach);
    _Rb2D().type = BodyType::Dynamic;
    co_await Wait(0.8f);
  }

  Routine Cor_三连大落雷() {
    EnemyAI_亢金龙& dragon = Dragon();
    const std::array waves{&dragon._Tsf_三连1_大落雷, &dragon._Tsf_三连2_大落雷,
                           &dragon._Tsf_三连3_大落雷};
    for (const auto* wave : waves) {
      for (const Ref<Object>& point : *wave) F_生成大落雷(PositionOf(point));
      co_await Wait(0.4f);
    }
  }

  Routine Cor_三连大落雷_old() {
    for (size_t i = 0; i < 3; ++i) {
      F_生成大落雷(PositionOf(Dragon()._Tsf_三连大落雷.at(i)));
      co_await Wait(0.4f);
    }
  }

  Routine Cor_生成电圈和四角落雷() {
    co_await NextFrame();
    F_生成电圈(PositionOf(Dragon()._Tsf_攻击位置_方));
    co_await Wait(0.3f);
    std::vector<Vec2> corners;
    for (const Ref<Object>& point : Dragon()._Tsf_四角) corners.push_back(PositionOf(point));
    for (const Vec2 corner : corners) F_生成大落雷(corner);
    co_await Wait(0.2f);
    for (const Vec2 corner : corners) F_生成电圈(corner);
  }

  void F_生成大落雷(Vec2 pos) {
    const auto strike = Dragon()._C_大落雷_Prefab.InstantiateAt(pos);
    Arm(*strike, 大落雷);
    Sound()->F_Play_SFX_大落雷();
  }

  void F_生成电圈(Vec2 pos) {
    const auto circle = Dragon()._C_电圈_Prefab.InstantiateAt(pos);
    Arm(*circle, 电圈);
    circle->_是地面伤害 = true;
  }

  void F_生成特效攻击() {
    _Mono组件().Start(Chance(kWavesChance) ? Cor_三连大落雷() : Cor_生成电圈和四角落雷());
  }

  bool Unlocked() const { return Dragon()._解锁特效攻击; }
  Vec2 BeforeClaws() const { return PositionOf(Dragon()._Tsf_三连大落雷.at(0)); }
  EnemyAI_亢金龙& Dragon() const { return Self(); }

  // The thunder block that it shares with 亢金星君; it uses only some of it.
  const MoveRow 电疗针 = LoadMove(7001);
  const MoveRow 小落雷 = LoadMove(7002);
  const MoveRow 雷球 = LoadMove(7003);
  const MoveRow 电场 = LoadMove(7004);
  const MoveRow 大落雷 = LoadMove(7005);
  const MoveRow 三连1 = LoadMove(7006);
  const MoveRow 三连2 = LoadMove(7007);
  const MoveRow 三连3 = LoadMove(7008);
  const MoveRow X = LoadMove(7009);
  const MoveRow 自爆 = LoadMove(7010);
  const MoveRow 电圈 = LoadMove(7011);
  const MoveRow 龙车 = LoadMove(7101);
  const MoveRow 二连爪 = LoadMove(7102);
  const MoveRow 龙爪 = LoadMove(7103);
  const MoveRow 龙尾 = LoadMove(7104);
  const MoveRow 龙息 = LoadMove(7105);
  float _EnterDrag = 0;
};

}  // namespace

void EnemyAI_亢金龙::Describe(Fields& f) {
  f("_Tsf_三连大落雷", _Tsf_三连大落雷, kRequired);
  f("_Tsf_三连1_大落雷", _Tsf_三连1_大落雷, kRequired);
  f("_Tsf_三连2_大落雷", _Tsf_三连2_大落雷, kRequired);
  f("_Tsf_三连3_大落雷", _Tsf_三连3_大落雷, kRequired);
  f("_Tsf_四角", _Tsf_四角, kRequired);
  f("_Tsf_龙息_雷球", _Tsf_龙息_雷球, kRequired);
  f("_Tsf_攻击位置_方", _Tsf_攻击位置_方, kRequired);
  f("_C_弹道_雷球_Prefab", _C_弹道_雷球_Prefab, kRequired);
  f("_C_大落雷_Prefab", _C_大落雷_Prefab, kRequired);
  f("_C_电圈_Prefab", _C_电圈_Prefab, kRequired);
}

void EnemyAI_亢金龙::Expose(Operations& operations) {
  operations("F_Ani_Play_SFX_敲地", this, &EnemyAI_亢金龙::F_Ani_Play_SFX_敲地);
  operations("F_Ani_生成雷球", this, &EnemyAI_亢金龙::F_Ani_生成雷球);
  operations("F_Ani_Play_龙爪", this, &EnemyAI_亢金龙::F_Ani_Play_龙爪);
  operations("F_Ani_Play_龙尾", this, &EnemyAI_亢金龙::F_Ani_Play_龙尾);
  operations("F_Ani_Play_龙吟", this, &EnemyAI_亢金龙::F_Ani_Play_龙吟);
  operations("F_Ani_Play_龙车", this, &EnemyAI_亢金龙::F_Ani_Play_龙车);
}

void EnemyAI_亢金龙::F_添加状态() {
  AddSharedStates();
  AddState<EnemyState亢金龙_追击>(追击);
  AddState<EnemyState_亢金龙_攻击>(攻击);
  _解锁特效攻击 = false;
  雷球 = LoadMove(7003);
}

void EnemyAI_亢金龙::BeAttack(AttackInfo& attackInfo) {
  if (OutOfPlay()) return;
  RestoreDrag();
  NoteBlow(attackInfo, Log::Level::Warning);
  const bool dead = LoseHealth(attackInfo.atk_生命);
  Enemy_StateData_Boss& data = _Data();
  if (!_解锁特效攻击 && data._Curr生命 <= data._MaxHP * kUnlockShare) _解锁特效攻击 = true;
  if (dead) return Die();
  YieldToBlow(kGivenGround);
}

void EnemyAI_亢金龙::F_Ani_Play_SFX_敲地() { Sound()->F_Play_SFX_敲地(); }

void EnemyAI_亢金龙::F_Ani_生成雷球() {
  if (!_解锁特效攻击) return;
  const Vec2 mouth = _Tsf_龙息_雷球->Position(), aim = _Tsf_攻击位置_方->Position();
  const auto ball = _C_弹道_雷球_Prefab.InstantiateAt(mouth);
  ball->_伤害 = 雷球._伤害系数 * _Data()._Atk;
  ball->F_Init_按距离销毁((aim - mouth).Normalized(), 2 * Distance(mouth, aim));
  Sound()->F_Play_SFX_小电流();
}

void EnemyAI_亢金龙::F_Ani_Play_龙爪() { Sound()->F_Play_SFX("亢金龙_龙爪"); }
void EnemyAI_亢金龙::F_Ani_Play_龙尾() { Sound()->F_Play_SFX("亢金龙_龙尾"); }
void EnemyAI_亢金龙::F_Ani_Play_龙吟() { Sound()->F_Play_SFX("亢金龙_龙吟"); }
void EnemyAI_亢金龙::F_Ani_Play_龙车() { Sound()->F_Play_SFX("亢金龙_龙车"); }

void RegisterKangjinLong() {
  Registry::Add<EnemyAI_亢金龙>();
  Registry::AddMentions<EnemyAI_亢金龙>(kMeeting);
  Registry::AddClips<EnemyAI_亢金龙>(
      PartsAnimator, {"站立", "移动", "受击", "倒地", "攻击_二连", "攻击_龙爪", "攻击_龙尾",
                      "攻击_龙息", "身法_电花变小消失", "攻击_龙车", "身法_小到大出现"});
}

}  // namespace piying
