// A spirit lends the hero one move of a beaten enemy. He takes less damage during it, never
// flinches, and hears no input until it is over.
#include <cmath>

#include "enemy/enemy_parts.h"
#include "engine/core/random.h"
#include "game/audio_manager.h"
#include "game/data_manager.h"
#include "level/hazards.h"
#include "level/projectiles.h"
#include "player/state_base.h"

namespace piying {
namespace {

// By their skill rows.
enum Spirit { 幽魂 = 1005, 小呱呱, 鼠弩手, 沙二郎, 巡山鬼, 不能, 二姐 };

constexpr Vec2 kChest{0, 1.15f};
constexpr float kImmovableMass = 999;
// 二姐's bottles fall this far ahead, within an ellipse.
constexpr float kThrow = 12.5f;
constexpr Vec2 kScatter{5, 2.5f};

// For the rows whose two numbers are the ends of a range.
float RandomWithin(const DataInfo_Enemy招式数值& row) {
  return Random::Range(row._伤害系数, row._击退力度);
}

class PlayerState_精魄 final : public Player_StateBase {
  // Every spirit is armed here, once: its damage does not follow later level-ups.
  Player_StateBase& Init(Player_StateData& data) override {
    Player_StateBase::Init(data);
    PlayerMono组件& parts = *_Mono组件;
    Arm(parts._Mono组件_幽魂->_C_攻击判断, 幽魂)->_是强破坏力 = true;
    Arm(parts._C_攻击判断_小呱呱爆炸Prefab, 小呱呱);
    Arm(parts._C_弹道_弓箭_精魄鼠弩手Prefab, 鼠弩手);
    Arm(parts._Mono组件_沙二郎->_C_攻击判断, 沙二郎)->_是强破坏力 = true;
    Arm(parts._Mono组件_巡山鬼->_C_攻击判断, 巡山鬼);
    _不能基础伤害 = Arm(parts._Mono组件_不能->_C_攻击判断, 不能)->_伤害;
    Arm(parts._Mono组件_二姐->_C_攻击判断, 二姐);

    const SOData_Enemy& enemies = *MyDataManager::Instance()->_SOData_Enemy;
    _不能招式_攻击架势 = enemies.F_招式数值(9011)._伤害系数;
    _不能招式_普通拳 = enemies.F_招式数值(9001)._伤害系数;
    _不能招式_跳砸 = enemies.F_招式数值(9010)._伤害系数;
    _不能招式_掌波 = enemies.F_招式数值(9004)._伤害系数;
    毒液其他参数 = enemies.F_招式数值(13008);
    毒液其他参数2 = enemies.F_招式数值(13009);

    _Tsf_精魄_二姐_手 = parts._Mono组件_二姐->object().Find("Tsf_手");
    if (!_Tsf_精魄_二姐_手) {
      Log::Error("_Tsf_精魄_二姐_手 is missing");
      ReportFault("二姐's spirit has no child \"Tsf_手\"");
    }
    return *this;
  }

  // A spirit's row holds its damage factor as mana, and its stagger as duration.
  template <class Weapon>
  const Weapon& Arm(const Weapon& weapon, Spirit spirit) const {
    const DataInfo_Player技能 row = MyDataManager::F_Get_Player_技能(spirit);
    weapon->_阵营 = _Mono->_阵营();
    weapon->_伤害 = row._法力消耗 * _Data->_攻击力();
    weapon->_僵直伤害 = row._持续时间;
    return weapon;
  }

  void OnEnter() override {
    const int spirit = MyDataManager::Instance()->_Data_SL()._当前使用精魄;
    _Data_Player_技能 = MyDataManager::F_Get_Player_技能(spirit);
    _Data->F_设置技能CD(Player_StateData::_精魄TimerID, _Data_Player_技能._冷却时间);
    _Data->_释放蓄力状态 = true;
    _Cor_精魄.Stop();
    _Cor_精魄 = _Mono->Start(Cast(spirit));
  }

  void OnUpdate() override {}

  void OnExit() override {
    _Cor_精魄.Stop();
    _Data->_释放蓄力状态 = false;
    const PlayerMono组件& parts = *_Mono组件;
    parts._SR_Model->color.a = 1;
    for (const auto& model : {parts._Mono组件_幽魂, parts._Mono组件_巡山鬼, parts._Mono组件_沙二郎,
                              parts._Mono组件_不能, parts._Mono组件_二姐}) {
      model->object().SetActive(false);
    }
    PassThroughEnemies(false);
    RestoreBody();
  }

  Routine Cast(int spirit) {
    co_await MoveOf(spirit);
    co_await NextFrame();
    ChangeState(正常移动);
  }

  Routine MoveOf(int spirit) {
    switch (spirit) {
      case 小呱呱:
        return Cor_小呱呱_自爆();
      case 鼠弩手:
        return Cor_鼠弩手();
      case 沙二郎:
        return Cor_沙二郎();
      case 巡山鬼:
        return Cor_巡山鬼();
      case 不能:
        return Cor_不能();
      case 二姐:
        return Cor_二姐_吐毒();
      default:
        return Cor_幽魂_磕头();
    }
  }

  Routine Cor_幽魂_磕头() {
    _Rb2D->mass = kImmovableMass;
    Become(*_Mono组件->_Mono组件_幽魂).Play("磕头", 0);
    co_await Seconds(1.15f);
    Smoke();
  }

  Routine Cor_小呱呱_自爆() {
    _Ani->Play("精魄_小呱呱", 0);
    co_await Seconds(0.33f);
    for (int push = 0; push < 3; ++push) {
      Push(25);
      co_await Seconds(0.06f);
    }
    co_await Seconds(0.18f);
    _Mono组件->_C_攻击判断_小呱呱爆炸Prefab.InstantiateAt(Position() + kChest);
  }

  Routine Cor_鼠弩手() {
    _Ani->Play("精魄_鼠弩手", 0);
    Smoke();
    co_await Seconds(0.75f);
    for (int arrow = 0; arrow < 6; ++arrow) {
      F_发射弓箭();
      co_await Seconds(0.1f);
    }
    Smoke();
  }

  Routine Cor_沙二郎() {
    _Rb2D->drag = 1.8f;
    _Rb2D->mass = kImmovableMass;
    Animator& model = Become(*_Mono组件->_Mono组件_沙二郎);
    model.Play("冲撞_0", 0);
    co_await Seconds(0.6f);

    model.Play("冲撞_1", 0);
    _Rb2D->velocity = _Data->Heading() * 42;
    co_await Seconds(0.15f);
    _Rb2D->velocity = _Data->Heading() * 38;
    co_await Seconds(0.4f);

    RestoreBody();
    Smoke();
  }

  Routine Cor_巡山鬼() {
    Become(*_Mono组件->_Mono组件_巡山鬼).Play("攻击_3", 0);
    co_await Seconds(1.42f);
    Smoke();
  }

  // He takes the place of the light combo's next blow, and the combo goes on after him.
  Routine Cor_不能() {
    _Rb2D->mass = kImmovableMass;
    EnemyMono组件& boxer = *_Mono组件->_Mono组件_不能;
    Become(boxer);
    const auto strike = [&](const char* clip, float factor) {
      boxer._C_攻击判断->_伤害 = _不能基础伤害 * factor;
      boxer._Ani->Play(clip, 0);
    };

    const Player_StateName_Type next = _Data->_State_攻击连段_判定;
    if (next == 轻棍2) {
      strike("攻击_三连拳_2", _不能招式_普通拳);
      co_await LungeWithinCombo(25, next);
    } else if (next == 轻棍3) {
      strike("攻击_跳砸_Player", _不能招式_跳砸);
      co_await LungeWithinCombo(50, next);
    } else if (next == 轻棍4) {
      strike("攻击_三连拳_4", _不能招式_掌波);
      co_await Seconds(0.1f);
      Push(-18);
      co_await Seconds(0.8f);
    } else {
      strike("攻击架势", _不能招式_攻击架势);
      co_await Seconds(0.9f);
    }
    Smoke();
  }

  Routine LungeWithinCombo(float speed, Player_StateName_Type next) {
    co_await Seconds(0.2f);
    Push(speed);
    co_await Seconds(0.6f);
    ContinueComboWith(next, 0.5f);
  }

  Routine Cor_二姐_吐毒() {
    _Rb2D->mass = kImmovableMass;
    Become(*_Mono组件->_Mono组件_二姐).Play("攻击_吐毒", 0);
    co_await Seconds(0.62f);
    const int bottles = static_cast<int>(std::ceil(RandomWithin(毒液其他参数2))) + 2;
    for (int bottle = 0; bottle < bottles; ++bottle) {
      F_生成一个毒液();
      co_await Seconds(0.08f);
    }
    Smoke();
  }

  void F_发射弓箭() {
    AudioManager::Instance()->F_Play_SFX_弓狼射箭();
    const auto arrow = _Mono组件->_C_弹道_弓箭_精魄鼠弩手Prefab.InstantiateAt(Position());
    // Launched with a damage, so that it also points the way it flies.
    arrow->F_Init({_Data->Facing(), 0}, arrow->_伤害);
  }

  // The poison's numbers are kept on her hitbox, with its stagger as the time between two bites.
  void F_生成一个毒液() {
    const C_攻击判断& poison = *_Mono组件->_Mono组件_二姐->_C_攻击判断;
    const Vec2 target =
        Position() + Vec2{kThrow * _Data->Facing(), 0} + Random::InsideUnitDisc() * kScatter;
    _Mono组件->_精魄二姐_毒液_Prefab.InstantiateAt(_Tsf_精魄_二姐_手->Position())
        ->F_Init(target, poison._伤害, poison._僵直伤害, RandomWithin(毒液其他参数),
                 _Mono->_阵营());
  }

  // The model takes his place in a puff of smoke.
  Animator& Become(EnemyMono组件& model) {
    Smoke();
    _Mono组件->_SR_Model->color.a = 0;
    model.object().SetActive(true);
    return *model._Ani;
  }

  void Smoke() { _Mono组件->_GO_烟雾特效Prefab.InstantiateAt(Position() + kChest); }

  void RestoreBody() {
    _Rb2D->drag = kHeroDrag;
    _Rb2D->mass = kHeroMass;
  }

  float _不能基础伤害 = 0;
  Ref<Object> _Tsf_精魄_二姐_手;
  // How long a pool lasts, and how many bottles she throws beyond two.
  DataInfo_Enemy招式数值 毒液其他参数, 毒液其他参数2;
  float _不能招式_攻击架势 = 0, _不能招式_普通拳 = 0, _不能招式_跳砸 = 0, _不能招式_掌波 = 0;
  RoutineHandle _Cor_精魄;
};

}  // namespace

template <>
std::unique_ptr<Player_StateBase> MakeState<Player_StateName_Type::精魄>() {
  return std::make_unique<PlayerState_精魄>();
}

}  // namespace piying
