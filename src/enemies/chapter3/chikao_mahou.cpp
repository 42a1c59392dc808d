// 赤尻马猴: his opening, his two looks, and his chains of moves. Each chain is chosen and run by
// one routine; each blow of it is a routine of its own on his parts, so that a stagger stops the
// choosing and lets the blow already begun play out.
#include "enemies/chapter3/chikao_mahou.h"

#include "enemy/attack_state.h"
#include "enemy/boss_states.h"
#include "engine/animation/played.h"
#include "engine/animation/tween.h"
#include "engine/scene/operations.h"
#include "engine/scene/registry.h"
#include "game/audio_manager.h"
#include "level/effects.h"
#include "level/projectiles.h"

namespace piying {
namespace {

constexpr float kChaseSpeed = 15;
// The grab comes only this often, and only at a hero within reach of it.
constexpr float kGrabChance = 0.6f, kGrabReach = 15;
constexpr LayerMask kWalls = MaskOf(kWallLayer);

class EnemyState_赤尻马猴_攻击 final : public StateOf<EnemyAI_赤尻马猴, AttackState>,
                                       ChainWords<EnemyState_赤尻马猴_攻击> {
 public:
  EnemyState_Base& Init(Enemy_StateData_Base& data) override {
    AttackState::Init(data);
    _EnterDrag = _Rb2D().drag;
    return *this;
  }

  void OnEnter() override {
    _成功激发所有剑气 = false;
    _前掏命中敌人 = false;
    _Mono组件()._C_攻击判断->_伤害 = 5;
    AttackState::OnEnter();
  }

  // The chain stops; a blow already begun runs on to its end.
  void OnExit() override {
    StopMove();
    _Cor_攻击 = {};
    EnemyAI_赤尻马猴& boss = _Mono_赤尻马猴();
    boss._无敌 = false;
    // A transformation cut short takes its aura away again.
    if (std::exchange(_转阶段_2_Exit_需要判断, false) && !boss._可以转阶段_2 && !boss._是生翼状态) {
      const Ref<Sprite> aura = boss._SR_黑影特效;
      KillTweens(aura);
      FadeTo(aura, 0, 0.5f).Then({aura, [aura] { aura->object().SetActive(false); }});
    }
    // A wave that has hit and gone, or gone with its map, is skipped.
    if (!_成功激发所有剑气) {
      for (const auto& wave : _List_All_延时剑气) {
        if (wave) wave->F_销毁();
      }
    }
    _List_All_延时剑气.clear();
    _Mono组件()._C_攻击判断->_攻击命中回调.Remove(
        this, &EnemyState_赤尻马猴_攻击::F_攻击_前掏_攻击命中回调);
    SetDrag(_EnterDrag);
    EndPassThrough();
  }

  void F_攻击() override { Perform(Cor_攻击(), 站立); }

  int _攻击序号 = 0;

 private:
  EnemyAI_赤尻马猴& _Mono_赤尻马猴() const { return Self(); }

  Routine Cor_攻击() {
    EnemyAI_赤尻马猴& boss = _Mono_赤尻马猴();
    if (boss._可以转阶段_2 && _Data->_Curr生命 < _Data->_MaxHP * _血量百分比_2) {
      _攻击序号 = 5;
    } else {
      const std::vector<int>& chains = boss._是生翼状态 ? _出招序号表2 : _出招序号表;
      _攻击序号 = chains[Random::Range(0, static_cast<int>(chains.size()))];
    }
    // He comes out of nothing straight into his wings, whatever was drawn.
    if (boss._生成时候蓄力攻击) {
      boss._生成时候蓄力攻击 = false;
      FadeTo(_Mono组件()._SR_Model, 1, 2);
      FadeTo(_Mono组件()._SR_影子, 1, 2);
      _攻击序号 = 5;
    }
    co_await PlayChain(Moves(_攻击序号), Runs::Apart);
  }

  // The chains by their number. Each segment is started on his parts and waited for, so that a
  // stagger stops only what would follow it; the chain plays the wind-up of the whirl, the
  // transformation, the glide and the aerial triple itself. A number without a chain sends him
  // straight back to standing.
  Chain<EnemyState_赤尻马猴_攻击> Moves(int chain) {
    using S = EnemyState_赤尻马猴_攻击;
    const Chain<S> chop = {&S::Cor_攻击_下劈_函数分段_1, &S::Cor_攻击_下劈_函数分段_2};
    const Chain<S> proChop = {&S::Cor_攻击_下劈_Pro_函数分段_1, &S::Cor_攻击_下劈_Pro_函数分段_2};
    // The grab, and what follows it: a kick off the hero it caught, or a slide past him.
    const Chain<S> grab = {&S::Cor_攻击_前掏, When(&S::_前掏命中敌人, {&S::Cor_攻击_前掏_后跳蹬},
                                                   {&S::Cor_攻击_前掏_未命中})};
    // The grab that ends several chains, when the hero is near enough and the draw allows.
    const Step grabOption = When(&S::F_判断能否接_前掏, grab);
    switch (chain) {
      case 1:
      case 11:
        return chop;
      case 2:
        return TripleCut(false);
      case 3:
        return {When(&S::F_判断能否接_前掏, grab, TripleCut(false))};
      case 4:
        return {Here(&S::WindUpWhirl), With(&S::Cor_攻击_大风车_函数分段_1, false),
                With(&S::Cor_攻击_大风车_函数分段_2, false), chop};
      case 5:
        return {Here(&S::Cor_转阶段)};
      case 6:
        return {Here(&S::Cor_飞天一击), proChop, grabOption};
      case 7:
        return {Here(&S::Cor_空中三连), grabOption};
      case 8:
        return {proChop, grabOption};
      case 9:
        return {TripleCut(true), grabOption};
      case 10:
        return {Here(&S::WindUpWhirl), With(&S::Cor_攻击_大风车_函数分段_1, true),
                With(&S::Cor_攻击_大风车_函数分段_2, true), proChop, grabOption};
      default:
        return {};
    }
  }

  // The triple cut's six segments. In the winged one each second segment leaves a wave hanging,
  // and the last lets them all go.
  static Chain<EnemyState_赤尻马猴_攻击> TripleCut(bool winged) {
    using S = EnemyState_赤尻马猴_攻击;
    return {
        With(&S::Cor_攻击_三连_1_函数分段_1, false), With(&S::Cor_攻击_三连_1_函数分段_2, winged),
        With(&S::Cor_攻击_三连_2_函数分段_1, false), With(&S::Cor_攻击_三连_2_函数分段_2, winged),
        With(&S::Cor_攻击_三连_3_函数分段_1, false), With(&S::Cor_攻击_三连_3_函数分段_2, winged)};
  }

  // The whirl winds up in the chain itself before its segments.
  Routine WindUpWhirl() {
    F_更新攻击方向();
    Replay("攻击_大风车");
    co_await Wait(1.1f);
  }

  // Chain 5: once a fight, even if it is cut short.
  Routine Cor_转阶段() {
    EnemyAI_赤尻马猴& boss = _Mono_赤尻马猴();
    F_更新攻击方向();
    _转阶段_2_Exit_需要判断 = true;
    boss._可以转阶段_2 = false;

    Replay("攻击_发生翼");
    const Ref<Sprite> aura = boss._SR_黑影特效;
    aura->color.a = 0;
    aura->object().SetActive(true);
    FadeTo(aura, boss._生翼_透明度, 1);
    co_await Wait(1.4f);

    boss._是生翼状态 = true;
    boss.F_刀光变色();
    F_更新攻击方向();
    co_await Wait(0.1f);
    co_await Cor_三冲();
    Halt();
    co_await Wait(0.25f);
  }

  // Three pushes of a fading rush.
  Routine Cor_三冲() {
    Dash(35);
    co_await Wait(0.1f);
    Dash(31);
    co_await Wait(0.1f);
    Dash(27);
    co_await Wait(0.1f);
    co_await Wait(0.15f);
  }

  // Through the hero, low over the floor, untouchable.
  Routine Cor_飞天一击() {
    EnemyAI_赤尻马猴& boss = _Mono_赤尻马猴();
    F_更新攻击方向();
    Replay("攻击_飞天一击");
    co_await Wait(1.65f);

    Arm(飞天一击);
    BeginPassThrough();
    boss._无敌 = true;
    SetDrag(2);
    co_await Wait(0.65f);

    F_更新攻击方向();
    for (int i = 0; i < 5; ++i) {
      Dash(45 - 0.8f * static_cast<float>(i));
      co_await Wait(0.1f);
    }

    EndPassThrough();
    boss._无敌 = false;
    SetDrag(_EnterDrag);
    co_await Wait(0.2f);
  }

  // Three phantom arrows from the air, then down with a wave.
  Routine Cor_空中三连() {
    EnemyAI_赤尻马猴& boss = _Mono_赤尻马猴();
    F_更新攻击方向();
    Replay("攻击_空中三连");
    co_await Wait(0.4f);

    Arm(空中三连);
    BeginPassThrough();
    boss._无敌 = true;
    co_await Wait(0.65f);

    F_更新攻击方向();
    F_生成_幻影攻击();
    co_await Wait(0.8f);
    F_更新攻击方向();
    F_生成_幻影攻击();
    co_await Wait(0.6f);
    F_更新攻击方向();
    F_生成_幻影攻击();
    Replay("攻击_空中三连_下劈");
    co_await Wait(0.3f);

    F_生成_剑气攻击_即时激发(_攻击方向);
    EndPassThrough();
    boss._无敌 = false;
    co_await Wait(0.4f);
  }

  Routine Cor_攻击_下劈_函数分段_1() {
    Replay("攻击_下劈");
    Arm(下劈);
    co_await Wait(0.2f);
    AimAndDash(18);
    co_await Wait(0.2f);
    F_更新攻击方向();
    co_await Wait(0.1f);
  }

  Routine Cor_攻击_下劈_函数分段_2() {
    co_await Cor_三冲();
    Halt();
    co_await Wait(0.15f);
  }

  Routine Cor_攻击_三连_1_函数分段_1(bool) {
    Replay("攻击_三连");
    Arm(三连);
    co_await Wait(0.1f);
    F_更新攻击方向();
    co_await Wait(0.2f);
    Dash(28);
    co_await Wait(0.1f);
  }

  Routine Cor_攻击_三连_1_函数分段_2(bool isPro) { return CutThrough(isPro, 26, 24); }

  Routine Cor_攻击_三连_2_函数分段_1(bool) {
    F_更新攻击方向();
    co_await Wait(0.2f);
    Dash(32);
    co_await Wait(0.1f);
  }

  Routine Cor_攻击_三连_2_函数分段_2(bool isPro) { return CutThrough(isPro, 30, 28); }

  // The end of each of the first two cuts: in the winged cut a wave left hanging, then two pushes.
  Routine CutThrough(bool isPro, float first, float second) {
    if (isPro) F_生成_剑气攻击_延时激发();
    Dash(first);
    co_await Wait(0.1f);
    Dash(second);
    co_await Wait(0.3f);
  }

  Routine Cor_攻击_三连_3_函数分段_1(bool) {
    F_更新攻击方向();
    co_await Wait(0.2f);
    Dash(36);
    co_await Wait(0.1f);
    Dash(32);
    co_await Wait(0.1f);
  }

  Routine Cor_攻击_三连_3_函数分段_2(bool isPro) {
    Dash(28);
    if (isPro) {
      F_生成_剑气攻击_延时激发();
      F_激发所有剑气();
    }
    co_await Wait(0.5f);
  }

  Routine Cor_攻击_前掏() {
    Replay("攻击_前掏");
    Arm(前掏);
    _前掏命中敌人 = false;
    _Mono组件()._C_攻击判断->_攻击命中回调.Add(this,
                                               &EnemyState_赤尻马猴_攻击::F_攻击_前掏_攻击命中回调);
    F_更新攻击方向();
    co_await Wait(0.1f);
    Dash(38);
    co_await Wait(0.35f);
    Halt();
    co_await Wait(0.15f);
  }

  Routine Cor_攻击_前掏_未命中() {
    Dash(28);
    co_await Wait(0.4f);
  }

  Routine Cor_攻击_前掏_后跳蹬() {
    Replay("攻击_后跳蹬");
    Arm(后跳蹬);
    F_更新攻击方向();
    co_await Wait(0.1f);
    co_await Cor_转向连推(6, 24, 1.8f, 0.12f, 0.12f, false);
    co_await Wait(0.35f);
  }

  Routine Cor_攻击_大风车_函数分段_1(bool isPro) {
    Arm(大风车);
    co_await Cor_转向连推(5, 26, 1.8f, 0.12f, 0.08f, isPro);
  }

  Routine Cor_攻击_大风车_函数分段_2(bool isPro) {
    co_await Cor_转向连推(5, 26, 1.8f, 0.12f, 0.08f, isPro);
    co_await Wait(0.1f);
  }

  // Pushes that bend a little towards the hero each time, slowing as they go. In the winged
  // whirl the second and fourth throw a wave any way at all.
  Routine Cor_转向连推(int pushes, float speed, float step, float blend, float every, bool waves) {
    Vec2 direction = _攻击方向;
    for (int i = 0; i < pushes; ++i) {
      if (waves && (i == 1 || i == 3)) F_生成_剑气攻击_即时激发(Random::InsideUnitDisc());
      F_更新攻击方向();
      SetVelocity((direction + (_攻击方向 - direction) * blend) *
                  (speed - static_cast<float>(i) * step));
      direction = _攻击方向;
      co_await Wait(every);
    }
  }

  Routine Cor_攻击_下劈_Pro_函数分段_1() {
    Replay("攻击_下劈_Pro");
    Arm(下劈);
    co_await Wait(0.35f);
    F_更新攻击方向();
    co_await Wait(0.3f);
    const Ref<Sprite> model = _Mono组件()._SR_Model;
    model->color.a = 0;
    FadeTo(model, 1, 0.4f);
    F_瞬移到目标背后();
    F_更新攻击方向();
    co_await Wait(0.25f);
  }

  Routine Cor_攻击_下劈_Pro_函数分段_2() {
    Dash(18);
    co_await Wait(0.25f);
    F_生成_剑气攻击_即时激发(_攻击方向);
    Dash(35);
    co_await Wait(0.1f);
    Dash(31);
    co_await Wait(0.1f);
    Dash(27);
    co_await Wait(0.1f);
    co_await Wait(0.1f);
    Halt();
    co_await Wait(0.1f);
  }

  // A few steps past the hero, on the far side from where he was, short of any wall.
  void F_瞬移到目标背后() {
    const Vec2 target = Target();
    const Vec2 way{Position().x > target.x ? -1.f : 1.f, 0};
    const float distance = Random::Range(3.f, 6.f);
    const auto wall = Physics::CastRay(target, way, distance, kWalls);
    object().SetPosition(wall ? wall->point : target + way * distance);
  }

  bool F_判断能否接_前掏() {
    F_更新攻击方向();
    return Chance(kGrabChance) && Distance(Position(), _目标位置) < kGrabReach;
  }

  Vec2 WaveSpot() const { return _Mono_赤尻马猴()._Tsf_地上剑气->Position(); }

  void F_生成_剑气攻击_延时激发() {
    const auto wave = _Mono_赤尻马猴()._C_弹道_赤尻马猴_黑边血色剑气.InstantiateAt(WaveSpot());
    wave->object().SetLocalScale(object().LocalScale());
    wave->F_原地保留(_攻击方向, _Mono组件()._C_攻击判断->_伤害);
    _List_All_延时剑气.push_back(wave);
  }

  // A wave that has hit and gone, or gone with its map, is skipped.
  void F_激发所有剑气() {
    _成功激发所有剑气 = true;
    if (!_List_All_延时剑气.empty()) Sound()->F_Play_SFX_发射();
    for (const auto& wave : _List_All_延时剑气) {
      if (wave) wave->F_激发();
    }
  }

  void F_生成_剑气攻击_即时激发(Vec2 dir) {
    const auto wave = _Mono_赤尻马猴()._C_弹道_赤尻马猴_黑边血色剑气.InstantiateAt(WaveSpot());
    wave->object().SetLocalScale({Side(dir.x > 0), 1});
    wave->F_Init(dir, Damage(剑气));
    Sound()->F_Play_SFX_发射();
  }

  void F_生成_幻影攻击() {
    const EnemyAI_赤尻马猴& boss = _Mono_赤尻马猴();
    const Vec2 from = boss._Tsf_幻影攻击->Position();
    const auto arrow = boss._弹道_弓箭_幻影攻击.InstantiateAt(from);
    arrow->_Tsf_Model->SetLocalScale({1, object().LocalScale().x});
    arrow->F_Init((_目标位置 - from).Normalized(), Damage(空中三连));
    Sound()->F_Play_SFX_弓狼射箭();
  }

  void F_攻击_前掏_攻击命中回调() { _前掏命中敌人 = true; }

  const MoveRow 下劈 = LoadMove(10001);
  const MoveRow 三连 = LoadMove(10002);
  const MoveRow 前掏 = LoadMove(10003);
  const MoveRow 后跳蹬 = LoadMove(10004);
  const MoveRow 大风车 = LoadMove(10005);
  const MoveRow 飞天一击 = LoadMove(10006);
  const MoveRow 剑气 = LoadMove(10007);
  const MoveRow 空中三连 = LoadMove(10008);

  float _EnterDrag = 0;
  bool _转阶段_2_Exit_需要判断 = false;
  const float _血量百分比_2 = 0.55f;
  const std::vector<int> _出招序号表{1, 2, 3, 4};
  const std::vector<int> _出招序号表2{6, 7, 8, 9, 10, 11};
  std::vector<Ref<C_弹道_赤尻马猴_黑边血色剑气>> _List_All_延时剑气;
  bool _成功激发所有剑气 = false;
  bool _前掏命中敌人 = false;
};

}  // namespace

void EnemyAI_赤尻马猴::Describe(Fields& f) {
  f("_This_对话类型_见面", _This_对话类型_见面);
  f("_This_对话类型_死亡", _This_对话类型_死亡);
  f("_生成时候蓄力攻击", _生成时候蓄力攻击);
  f("_Tsf_幻影攻击", _Tsf_幻影攻击, kRequired);
  f("_Tsf_地上剑气", _Tsf_地上剑气, kRequired);
  f("_C_弹道_赤尻马猴_黑边血色剑气", _C_弹道_赤尻马猴_黑边血色剑气, kRequired);
  f("_弹道_弓箭_幻影攻击", _弹道_弓箭_幻影攻击, kRequired);
  f("_SR_刀光", _SR_刀光, kRequired);
  f("_二阶段刀光颜色", _二阶段刀光颜色);
  f("_SR_黑影特效", _SR_黑影特效, kRequired);
  f("_生翼_透明度", _生翼_透明度);
  f("_是生翼状态", _是生翼状态);
  f("_C_特效_残影残留", _C_特效_残影残留, kRequired);
}

void EnemyAI_赤尻马猴::Expose(Operations& operations) {
  operations("F_Ani_Play_赤尻马猴啼叫", PlaysSound(this, "赤尻马猴啼叫"));
  operations("F_Ani_Play_赤尻马猴生翼", PlaysSound(this, "赤尻马猴生翼"));
}

// One fight may begin with him invisible and in the middle of an attack.
void EnemyAI_赤尻马猴::EnterOpeningState() {
  if (_生成时候蓄力攻击) {
    Parts()._SR_Model->color.a = 0;
    Parts()._SR_影子->color.a = 0;
    ChangeState(攻击);
  } else {
    ChangeState(站立);
  }
}

void EnemyAI_赤尻马猴::F_添加状态() {
  AddSharedStates();
  AddState<EnemyState_Boss_追击>(追击, kChaseSpeed);
  AddState<EnemyState_赤尻马猴_攻击>(攻击);

  if (_是生翼状态) {
    _可以转阶段_2 = false;
    F_刀光变色();
    _SR_黑影特效->object().SetActive(true);
    _SR_黑影特效->color.a = _生翼_透明度;
  } else {
    _SR_黑影特效->object().SetActive(false);
  }
  _Boss死亡.Add({this, [this] {
                   if (_C_特效_残影残留) _C_特效_残影残留->F_停止生成();
                 }});
}

void EnemyAI_赤尻马猴::BeAttack(AttackInfo& attackInfo) {
  if (_无敌) return;
  EnemyAI_Boss::BeAttack(attackInfo);
}

void EnemyAI_赤尻马猴::F_刀光变色() {
  _SR_刀光->color = {_二阶段刀光颜色.r, _二阶段刀光颜色.g, _二阶段刀光颜色.b, _SR_刀光->color.a};
}

void RegisterChikaoMahou() {
  Registry::Add<EnemyAI_赤尻马猴>();
  Registry::AddClips<EnemyAI_赤尻马猴>(
      PartsAnimator, {"站立", "移动", "受击", "倒地", "攻击_大风车", "攻击_发生翼", "攻击_飞天一击",
                      "攻击_空中三连", "攻击_空中三连_下劈", "攻击_下劈", "攻击_三连", "攻击_前掏",
                      "攻击_后跳蹬", "攻击_下劈_Pro"});
}

}  // namespace piying
