#include "enemies/chapter3/huangmei.h"

#include "enemy/attack_state.h"
#include "enemy/boss_states.h"
#include "engine/animation/played.h"
#include "engine/drawing/particles.h"
#include "engine/scene/delay.h"
#include "engine/scene/operations.h"
#include "engine/scene/registry.h"
#include "game/audio_manager.h"
#include "game/camera_controller.h"
#include "game/sprite_properties.h"
#include "level/clones.h"
#include "level/turning_orb.h"

namespace piying {
namespace {

constexpr Color kGolden = {1, 0.95f, 0.4f, 1};
constexpr float kGoldenOutline = 0.12f;
constexpr float kGoldenFadeSeconds = 0.5f;
// How fast the outline grows and goes, in world units a second; a change shorter than the
// shortest fade is made at once.
constexpr float kOutlineGrowth = 0.1f, kOutlineShrink = 0.3f, kShortestFade = 0.1f;
constexpr float kCounterDelay = 0.075f;
// In the second fight the spell holds him only this long before he gilds himself.
constexpr float kSecondPhaseFreeze = 0.2f;
constexpr float kInitialFadeIn = 1;
constexpr float kGoldenChance = 0.2f;
// The half ring falls this far ahead of him.
constexpr float kHalfRingAhead = 2.5f;
constexpr int kGoldenMove = 10, kTurnClonesMove = 11;
constexpr const char* kGildSound = "黄眉金身";

bool AnyStillThere(const EventArgs_玩家释放身外身法::Clones& clones) {
  return clones && std::ranges::any_of(*clones, [](const auto& clone) { return bool(clone); });
}

// Swings, a thrust, smashes, a stamp, a sweep that calls lightning down on the hero, and a burst
// of his own body; thunder answers each of them. Only the choosing stops when he leaves the state:
// a move already begun plays out to its end, hazards and all.
class EnemyState_黄眉_攻击 final : public StateOf<EnemyAI_黄眉, UnitSizeAttack>,
                                   ChainWords<EnemyState_黄眉_攻击> {
 public:
  EnemyState_Base& Init(Enemy_StateData_Base& data) override {
    AttackState::Init(data);
    return *this;
  }

  void OnEnter() override {
    _Mono组件()._Co2D_自身碰撞器->SetEnabled(true);
    _EnterDrag = _Rb2D().drag;
    AttackState::OnEnter();
  }

  void OnExit() override {
    AttackState::OnExit();
    _Mono组件()._Co2D_自身碰撞器->SetEnabled(true);
    const Ref<Sprite> model = _Mono组件()._SR_Model;
    KillTweens(model);
    model->color.a = 1;
    // That may have stopped the gold coming or going halfway.
    Boss().F_金身颜色到位();
    SetDrag(_EnterDrag);
  }

  void F_攻击() override { Perform(Cor_攻击(), 站立); }

 private:
  int Pick() {
    EnemyAI_黄眉& boss = Boss();
    const std::vector<int>& pool = boss._是二阶段 ? _出招序号表_2 : _出招序号表;
    int pick = pool[Random::Range(0, static_cast<int>(pool.size()))];
    if (boss._开启固定出招) pick = boss._固定出招序号;
    if (boss._是二阶段) {
      if (boss._Is被定) pick = kGoldenMove;
      if (!boss._金身() && Chance(kGoldenChance)) pick = kGoldenMove;
    }
    if (boss._下次策反猴群 && AnyStillThere(boss._List_猴子猴孙)) pick = kTurnClonesMove;
    return pick;
  }

  // The moves by their number, each part in turn. Each part is a routine of its own on his parts,
  // so that stopping the choice leaves it be; the golden body and the turning of the clones are
  // played by the choice itself. A number without a move sends him straight back to standing.
  Chain<EnemyState_黄眉_攻击> Moves(int move) {
    using S = EnemyState_黄眉_攻击;
    switch (move) {
      case 1:
        return {&S::Cor_攻击_横扫_1_1, &S::Cor_攻击_横扫_1_2};
      case 2:
        return {&S::Cor_攻击_横扫_2_1, &S::Cor_攻击_横扫_2_2};
      case 3:
        return {&S::Cor_攻击_横扫_12_1, &S::Cor_攻击_横扫_12_2, &S::Cor_攻击_横扫_12_3};
      case 4:
        return {&S::Cor_攻击_戳锤_1, &S::Cor_攻击_戳锤_2};
      case 5:
        return {&S::Cor_攻击_下砸_雷暴2_1, &S::Cor_攻击_下砸_雷暴2_2};
      case 51:
        return {&S::Cor_攻击_下砸_地裂_1, &S::Cor_攻击_下砸_地裂_2};
      case 6:
        return {&S::Cor_攻击_插地_1, &S::Cor_攻击_插地_2};
      case 7:
        return {&S::Cor_攻击_跺脚_1, &S::Cor_攻击_跺脚_2};
      case 8:
        return {&S::Cor_攻击_挥锤_1, &S::Cor_攻击_挥锤_2};
      case 9:
        return {&S::Cor_攻击_自爆};
      case kGoldenMove:
        return {Here(&S::Cor_金身)};
      case kTurnClonesMove:
        return {Here(&S::Cor_策反)};
      default:
        return {};
    }
  }

  Routine Cor_攻击() {
    _攻击序号 = Pick();
    co_await PlayChain(Moves(_攻击序号), Runs::Apart);
  }

  Routine Cor_金身() {
    co_await Wait(0.05f);
    Boss()._金身(true);
    Sound()->F_Play_SFX(kGildSound);
    Replay("攻击_挥锤_2");
    co_await Wait(0.95f);
  }

  Routine Cor_策反() {
    EnemyAI_黄眉& boss = Boss();
    Replay("攻击_挥锤_2");
    co_await Wait(0.3f);
    const Vec2 from = boss._Tsf_自爆Tsf_策反特效生成位置->Position();
    if (const auto clones = boss._List_猴子猴孙) {
      for (const auto& clone : *clones) {
        if (clone) boss._C_策反Test_Prefab.InstantiateAt(from)->F_绑定猴子猴孙(clone);
      }
    }
    boss._List_猴子猴孙 = nullptr;
    boss._下次策反猴群 = false;
    co_await Wait(0.65f);
  }

  // Plays the clip from its start and arms his own hitbox for it.
  void Begin(std::string_view clip, const MoveRow& row) {
    Replay(clip);
    Arm(row);
  }

  // Along the aim, but steeper across the floor than along it.
  void Lunge(float along, float across) const {
    SetVelocity({_攻击方向.x * along, _攻击方向.y * across});
  }

  bool SecondPhase() const { return Boss()._是二阶段; }

  // The common blow of his mace: wound up, he turns to the hero and lunges a tenth of a second
  // later. Without a follow-through the lunge runs on into the next part.
  Routine Swing(std::string clip, const MoveRow* row, float windUp, Vec2 lunge,
                float followThrough) {
    Begin(clip, *row);
    co_await Wait(windUp);
    F_更新攻击方向();
    co_await Wait(0.1f);
    Lunge(lunge.x, lunge.y);
    if (followThrough > 0) co_await Wait(followThrough);
  }

  Routine Cor_攻击_横扫_1_1() { return Swing("攻击_横扫_1", &横扫1, 0.35f, {40, 24}, 0.16f); }

  Routine Cor_攻击_横扫_1_2() {
    if (SecondPhase()) F_生成右半边电圈(Position());
    co_await Wait(0.56f);
  }

  Routine Cor_攻击_横扫_2_1() { return Swing("攻击_横扫_2", &横扫2, 0.45f, {38, 24}, 0.16f); }

  Routine Cor_攻击_横扫_2_2() {
    if (SecondPhase()) F_生成右半边电圈(Position());
    co_await Wait(0.69f);
  }

  Routine Cor_攻击_横扫_12_1() { return Swing("攻击_横扫_12", &横扫1, 0.35f, {40, 24}, 0); }

  Routine Cor_攻击_横扫_12_2() {
    co_await Wait(0.16f);
    if (SecondPhase()) F_生成右半边电圈(Position());
    co_await Wait(0.64f);
    F_更新攻击方向();
    co_await Wait(0.15f);
    F_更新攻击方向();
    Arm(横扫2);
  }

  Routine Cor_攻击_横扫_12_3() {
    co_await Wait(0.15f);
    Lunge(38, 24);
    co_await Wait(0.16f);
    if (SecondPhase()) F_生成右半边电圈(Position());
    co_await Wait(0.69f);
  }

  Routine Cor_攻击_戳锤_1() { return Swing("攻击_戳锤", &戳锤, 0.4f, {40, 24}, 0.3f); }

  Routine Cor_攻击_戳锤_2() {
    _Mono组件().Start(Cor_小落雷_戳锤(SecondPhase() ? 3 : 2));
    co_await Wait(0.4f);
  }

  Routine Cor_攻击_下砸_雷暴2_1() { return Swing("攻击_下砸", &下砸, 0.3f, {40, 24}, 0.35f); }

  // A storm where the template marks it, and in the second fight a ring there a moment later.
  Routine Storm(void (EnemyState_黄眉_攻击::*spawn)(Vec2), Ref<Object> at, float ringAfter,
                float rest) {
    const Vec2 p = at->Position();
    (this->*spawn)(p);
    if (SecondPhase()) {
      co_await Wait(ringAfter);
      F_生成电圈(p);
    }
    co_await Wait(rest);
  }

  Routine Cor_攻击_下砸_雷暴2_2() {
    return Storm(&EnemyState_黄眉_攻击::F_生成雷暴2, Boss()._Tsf_下砸_雷暴2, 0.1f, 0.85f);
  }

  Routine Cor_攻击_下砸_地裂_1() { return Cor_攻击_下砸_雷暴2_1(); }

  Routine Cor_攻击_下砸_地裂_2() {
    F_生成地裂(*Boss()._Tsf_下砸_地裂);
    co_await Wait(0.85f);
  }

  Routine Cor_攻击_插地_1() {
    Begin("攻击_插地", 插地);
    co_await Wait(0.2f);
    F_更新攻击方向();
    co_await Wait(0.3f);
  }

  Routine Cor_攻击_插地_2() {
    const Vec2 p = Boss()._Tsf_插地_雷暴3->Position();
    F_生成雷暴3(p);
    for (int ring = 0; ring < 3; ++ring) {
      F_生成电圈(p);
      co_await Wait(0.38f);
    }
    co_await Wait(0.65f);
  }

  Routine Cor_攻击_跺脚_1() { return Swing("攻击_跺脚", &跺脚, 0.1f, {30, 30}, 0.26f); }

  Routine Cor_攻击_跺脚_2() {
    return Storm(&EnemyState_黄眉_攻击::F_生成雷暴1, Boss()._Tsf_跺脚_雷暴1, 0.2f, 0.7f);
  }

  // The mace swept at the sky: lightning falls where the hero stood, and again where he went.
  Routine Cor_攻击_挥锤_1() {
    Begin("攻击_挥锤", 挥锤);
    co_await Wait(0.25f);
    F_更新攻击方向();
    F_生成大落雷(_目标位置, true);
    co_await Wait(0.2f);
    F_更新攻击方向();
    co_await Wait(0.2f);
    F_更新攻击方向();
    co_await Wait(0.3f);
  }

  Routine Cor_攻击_挥锤_2() {
    F_更新攻击方向();
    const Vec2 q = _目标位置;
    F_生成大落雷(q, true);
    co_await Wait(0.1f);
    if (SecondPhase()) F_生成电圈(q);
    co_await Wait(0.1f);
    F_更新攻击方向();
    co_await Wait(0.2f);
    co_await Wait(0.5f);
  }

  Routine Cor_攻击_自爆() {
    Begin("攻击_自爆", 自爆);
    F_更新攻击方向();
    const Vec2 p = Boss()._Tsf_自爆->Position();
    F_生成自爆(p);
    co_await Wait(0.18f);
    const int rings = SecondPhase() ? 3 : 1;
    for (int ring = 0; ring < rings; ++ring) {
      F_生成电圈(p);
      co_await Wait(0.38f);
    }
    co_await Wait(0.95f);
  }

  // Lightning at the points of the thrust, one after another, ending in a ring at the third.
  Routine Cor_小落雷_戳锤(int count) {
    const std::vector<Ref<Object>> points = Boss()._Tsf_小落雷_戳锤;
    for (int i = 0; i < count && i < static_cast<int>(points.size()); ++i) {
      const Vec2 p = points[i]->Position();
      F_生成大落雷(p, true);
      if (i == 2) {
        co_await Wait(0.05f);
        F_生成电圈(p);
      } else {
        co_await Wait(0.33f);
      }
    }
  }

  Ref<C_攻击判断> Make(const Template<C_攻击判断>& hazard, Vec2 pos, const MoveRow& row) const {
    const Ref<C_攻击判断> made = hazard.InstantiateAt(pos);
    made->_伤害 = Damage(row);
    made->_击退力度 = row._击退力度;
    made->_是地面伤害 = false;
    return made;
  }

 public:
  void F_生成小落雷(Vec2 pos) { Make(Boss()._C_小落雷_Prefab, pos, 小落雷); }

  void F_生成大落雷(Vec2 pos, bool _带音效) {
    Make(Boss()._C_大落雷_Prefab, pos, 大落雷);
    if (_带音效) Sound()->F_Play_SFX_大落雷();
  }

  void F_生成电圈(Vec2 pos) { Make(Boss()._C_电圈_Prefab, pos, 电圈); }

  void F_生成右半边电圈(Vec2 pos) {
    const float side = Side(_攻击方向.x > 0);
    const auto ring = Make(Boss()._C_右半边电圈_Prefab, pos + Vec2{kHalfRingAhead * side, 0}, 电圈);
    ring->object().SetLocalScale({side, 1});
  }

  void F_生成地裂(const Object& tsf) {
    Make(Boss()._C_地裂_Prefab, tsf.Position(), 特效_地裂)
        ->object()
        .SetLocalScale(tsf.WorldScale());
  }

  void F_生成自爆(Vec2 pos) { Make(Boss()._C_自爆_Prefab, pos, 特效_自爆); }
  void F_生成雷暴1(Vec2 pos) { Make(Boss()._C_雷暴1_Prefab, pos, 特效_雷暴1); }
  void F_生成雷暴2(Vec2 pos) { Make(Boss()._C_雷暴2_Prefab, pos, 特效_雷暴2); }
  void F_生成雷暴3(Vec2 pos) { Make(Boss()._C_雷暴3_Prefab, pos, 特效_雷暴3); }

  int _攻击序号 = 1;

 private:
  EnemyAI_黄眉& Boss() const { return Self(); }

  const MoveRow 小落雷 = LoadMove(7002);
  const MoveRow 大落雷 = LoadMove(7005);
  const MoveRow 电圈 = LoadMove(7011);
  const MoveRow 横扫1 = LoadMove(11001);
  const MoveRow 横扫2 = LoadMove(11002);
  const MoveRow 戳锤 = LoadMove(11003);
  const MoveRow 下砸 = LoadMove(11004);
  const MoveRow 插地 = LoadMove(11005);
  const MoveRow 跺脚 = LoadMove(11006);
  const MoveRow 挥锤 = LoadMove(11007);
  const MoveRow 自爆 = LoadMove(11008);
  const MoveRow 特效_地裂 = LoadMove(11009);
  const MoveRow 特效_自爆 = LoadMove(11010);
  const MoveRow 特效_雷暴1 = LoadMove(11011);
  const MoveRow 特效_雷暴2 = LoadMove(11012);
  const MoveRow 特效_雷暴3 = LoadMove(11013);

  float _EnterDrag = 0;
  const std::vector<int> _出招序号表 = {1, 2, 3, 4, 5, 51, 7, 8, 9};
  const std::vector<int> _出招序号表_2 = {1, 2, 3, 4, 5, 51, 6, 7, 8, 9};
};

// A death that is only a change of shape: he stands, dissolves in gold dust, and the arena
// brings on the next of him where he stood.
class EnemyState_黄眉_死亡 final : public StateOf<EnemyAI_黄眉, EnemyState_Boss_死亡> {
 public:
  void OnEnter() override {
    EnemyAI_黄眉& boss = Self();
    _Data->_Is死亡 = true;
    boss._金身(false);
    if (boss._Is被定) boss.F_定身结束();
    if (!boss._死亡转阶段) return EnemyState_Boss_死亡::OnEnter();
    boss.F_Action_Boss死亡();
    _Mono().Start(Cor_黄眉1_死亡());
  }

 private:
  Routine Cor_黄眉1_死亡() {
    EnemyAI_黄眉& boss = Self();
    _Mono组件()._Co2D_自身碰撞器->SetEnabled(false);
    boss.F_删除血条();
    Play("转阶段1");
    Halt();
    FadeTo(_Mono组件()._SR_影子, 0, 2);
    FaceAtUnitSize(BlowCameFromRight());
    co_await Seconds(0.4f);

    if (boss._PS_消散粒子) boss._PS_消散粒子->Play();
    // Gone into the dust by the time the next of him comes.
    FadeTo(_Mono组件()._SR_Model, 0, 1);
    co_await Seconds(1);

    boss.F_Action_Boss死亡_消失后();
    co_await Seconds(2.5f);
    object().Destroy();
  }
};

}  // namespace

void EnemyAI_黄眉::Describe(Fields& f) {
  f("_开启固定出招", _开启固定出招);
  f("_固定出招序号", _固定出招序号);
  f("_This_对话类型_见面", _This_对话类型_见面);
  f("_This_对话类型_死亡", _This_对话类型_死亡);
  f("_死亡转阶段", _死亡转阶段);
  f("_PS_消散粒子", _PS_消散粒子, kRequired);
  f("_C_策反Test_Prefab", _C_策反Test_Prefab, kRequired);
  f("_初始影身", _初始影身);
  f("_GO_金身反击", _GO_金身反击, kRequired);
  f("_C_地裂_Prefab", _C_地裂_Prefab, kRequired);
  f("_C_自爆_Prefab", _C_自爆_Prefab, kRequired);
  f("_C_雷暴1_Prefab", _C_雷暴1_Prefab, kRequired);
  f("_C_雷暴2_Prefab", _C_雷暴2_Prefab, kRequired);
  f("_C_雷暴3_Prefab", _C_雷暴3_Prefab, kRequired);
  f("_C_小落雷_Prefab", _C_小落雷_Prefab, kRequired);
  f("_C_大落雷_Prefab", _C_大落雷_Prefab, kRequired);
  f("_C_电圈_Prefab", _C_电圈_Prefab, kRequired);
  f("_C_右半边电圈_Prefab", _C_右半边电圈_Prefab, kRequired);
  f("_Tsf_小落雷_戳锤", _Tsf_小落雷_戳锤);
  f("_Tsf_跺脚_雷暴1", _Tsf_跺脚_雷暴1, kRequired);
  f("_Tsf_下砸_地裂", _Tsf_下砸_地裂, kRequired);
  f("_Tsf_下砸_雷暴2", _Tsf_下砸_雷暴2, kRequired);
  f("_Tsf_插地_雷暴3", _Tsf_插地_雷暴3, kRequired);
  f("_Tsf_自爆", _Tsf_自爆, kRequired);
  f("_Tsf_自爆Tsf_策反特效生成位置", _Tsf_自爆Tsf_策反特效生成位置, kRequired);
  f("_是二阶段", _是二阶段);
}

void EnemyAI_黄眉::Expose(Operations& operations) {
  operations("F_金身反击", this, &EnemyAI_黄眉::F_金身反击);
}

void EnemyAI_黄眉::F_添加状态() {
  AddState<EnemyState_Boss_站立>(站立);
  AddState<EnemyState_Boss_受击>(受击);
  AddState<EnemyState_黄眉_死亡>(死亡);
  AddState<EnemyState_Boss_追击>(追击, 8.f);
  AddState<EnemyState_黄眉_攻击>(攻击);

  if (_初始影身) {
    for (const Ref<Sprite>& sprite : {Parts()._SR_Model, Parts()._SR_影子}) {
      sprite->color.a = 0;
      FadeTo(sprite, 1, kInitialFadeIn);
    }
  }
  SetOutline(0);
  if (_是二阶段) {
    EventArgs_玩家释放身外身法::Subscribe(this, &EnemyAI_黄眉::F_EventArgs_玩家释放身外身法);
  }
}

void EnemyAI_黄眉::SetOutline(float width) {
  _Outlines_Size = width;
  (*Parts()._SR_Model).*MyID::_Shader_Outlines_Size = width;
}

void EnemyAI_黄眉::_金身(bool value) {
  _m金身 = value;
  // A fade still running from the last change would otherwise carry on over this one.
  colourTween_.Kill();
  outlineTween_.Kill();
  const Ref<Sprite> model = Parts()._SR_Model;
  colourTween_ = TintTo(model, value ? kGolden : kWhite, kGoldenFadeSeconds);
  const float goal = value ? kGoldenOutline : 0;
  const float seconds = std::abs(goal - _Outlines_Size) / (value ? kOutlineGrowth : kOutlineShrink);
  if (seconds < kShortestFade) return SetOutline(goal);
  outlineTween_ =
      TweenValue(this, _Outlines_Size, goal, seconds, [this](float width) { SetOutline(width); });
}

void EnemyAI_黄眉::F_金身颜色到位() {
  colourTween_.Kill();
  colourTween_ = TintTo(Parts()._SR_Model, _m金身 ? kGolden : kWhite, kGoldenFadeSeconds);
}

void EnemyAI_黄眉::BeAttack(AttackInfo& attackInfo) {
  if (!_金身()) return EnemyAI_Boss::BeAttack(attackInfo);
  if (OutOfPlay()) return;
  Log::Error("{0}>>金身 被攻击,atk_强破坏力>>{1},", object().name, attackInfo.atk_强破坏力);
  if (attackInfo.atk_强破坏力) {
    attackInfo.atk_僵直 = 9999;
    _金身(false);
    return EnemyAI_Boss::BeAttack(attackInfo);
  }
  Sound()->F_Play_SFX_打铁_1();
  Camera()->F_屏幕震动(0.25f, 0.15f, 12);
  Delay::Call(kCounterDelay, {this, &EnemyAI_黄眉::F_金身反击});
}

void EnemyAI_黄眉::F_金身反击() { _GO_金身反击->SetActive(true); }

void EnemyAI_黄眉::F_定身(float 时间) {
  if (_金身()) return;
  const EnemyStateName_Type state = _FSM.currStateName;
  if (!_是二阶段 || state == 受击 || state == 倒地 || state == 死亡) {
    return EnemyAI_Boss::F_定身(时间);
  }
  EnemyAI_Boss::F_定身(kSecondPhaseFreeze);
  ChangeState(攻击);
}

void EnemyAI_黄眉::F_EventArgs_玩家释放身外身法(const EventArgs_玩家释放身外身法& e) {
  if (_Is被定 || !e._List_猴子猴孙 || e._List_猴子猴孙->empty()) return;
  _List_猴子猴孙 = e._List_猴子猴孙;
  _下次策反猴群 = true;
}

void RegisterHuangmei() {
  Registry::Add<EnemyAI_黄眉>();
  Registry::AddClips<EnemyAI_黄眉>(
      PartsAnimator, {"站立", "移动", "受击", "倒地", "转阶段1", "攻击_挥锤_2", "攻击_横扫_1",
                      "攻击_横扫_2", "攻击_横扫_12", "攻击_戳锤", "攻击_下砸", "攻击_插地",
                      "攻击_跺脚", "攻击_挥锤", "攻击_自爆"});
}

}  // namespace piying
