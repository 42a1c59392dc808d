// 沙二郎, the hammer fighter, who brings 沙国王 to the fight with him. Each hears of the other's
// end: the king's death makes him quicker, and his own takes the king away.
#include "enemies/chapter2/sand_king.h"
#include "enemies/chapter2/shots.h"
#include "enemy/attack_state.h"
#include "enemy/boss_states.h"
#include "engine/animation/played.h"
#include "engine/scene/registry.h"
#include "framework/events.h"
#include "game/audio_manager.h"

namespace piying {
namespace {

// Where the king starts, beside him.
constexpr Vec2 kKingOffset{4, 0.5f};
// His pace once the king is dead.
constexpr float kQuickStandFrom = 0.3f, kQuickStandTo = 0.5f;
constexpr float kQuickChaseFrom = 0.4f, kQuickChaseTo = 0.8f;

// F_攻击 fixes the target, draws one of five moves and hands its routine to Perform, with 站立 to
// follow. Each routine opens with Begin and then runs as a fixed script of waits and dashes beside
// its clip.
class EnemyState_沙二郎_攻击 final : public UnitSizeAttack {
  void F_攻击() override {
    _目标位置 = Target();
    // The upper end is left out: the draw is 0 to 4, and `default` takes the 4.
    switch (Random::Range(0, 5)) {
      case 0:
        return Perform(Cor_二连锤(), 站立);
      case 1:
        return Perform(Cor_冲撞(), 站立);
      case 2:
        return Perform(Cor_原地连砸(), 站立);
      case 3:
        return Perform(Cor_横锤剑气(), 站立);
      default:
        return Perform(Cor_直升机(), 站立);
    }
  }

  void Begin(const MoveRow& row) {
    Arm(row);
    Halt();
  }

  Routine Cor_二连锤() {
    Begin(二连锤);
    Replay("二连锤");
    co_await Wait(0.45f);
    AimAndDash(40);
    co_await Wait(1.5f);
    AimAndDash(20);
    co_await Wait(0.55f);
  }

  Routine Cor_冲撞() {
    Begin(冲撞);
    Replay("冲撞_0");
    co_await Wait(0.6f);
    // For the 0.4 s of the charge he passes through and has no drag, so the single Dash is not
    // slowed. Both settings outlast the Dash, so both are put back below.
    BeginPassThrough();
    SetDrag(0);
    F_更新攻击方向();
    Play("冲撞_1");
    Dash(45);
    co_await Wait(0.4f);
    EndPassThrough();
    RestoreDrag();
  }

  Routine Cor_原地连砸() {
    Begin(原地连砸);
    // The variant picks the clip and the length: 0 makes three dashes in 0.33 + 0.83 + 1 + 0.8 =
    // 2.96 s, while 1 adds a fourth and lasts 0.33 + 0.83 + 1 + 1.5 + 0.55 = 4.21 s.
    const int variant = Random::Range(0, 2);
    Replay("原地连砸_" + std::to_string(variant));
    co_await Wait(0.33f);
    AimAndDash(15);
    co_await Wait(0.83f);
    AimAndDash(15);
    co_await Wait(1);
    AimAndDash(25);
    co_await Wait(variant == 0 ? 0.8f : 1.5f);
    if (variant == 1) {
      AimAndDash(40);
      co_await Wait(0.55f);
    }
  }

  Routine Cor_横锤剑气() {
    Begin(剑气);
    Replay("横锤剑气");
    co_await Wait(0.45f);
    AimAndDash(10);
    F_发射剑气();
    co_await Wait(0.5f);
  }

  // He spins on the spot three or four times, each from the start of its clip, and then lets go.
  Routine Cor_直升机() {
    Begin(直升机);
    const int turns = Random::Range(3, 5);
    for (int turn = 0; turn < turns; ++turn) {
      Replay("直升机_0");
      // Clears what is left of the previous turn's dash, so that each spin winds up standing.
      Halt();
      co_await Wait(0.2f);
      AimAndDash(10);
      co_await Wait(0.35f);
    }
    Play("直升机_1");
    AimAndDash(10);
    co_await Wait(0.45f);
    AimAndDash(40);
    co_await Wait(0.45f);
  }

  // Needs a fresh _攻击方向 and an armed hitbox, whose damage the shot takes over. An aim of (0.6,
  // 0.8) is too steep: its y is cut to 0.33 * 0.6 = 0.198, and normalized it leaves at about
  // (0.95, 0.31).
  void F_发射剑气() {
    Sound()->F_Play_SFX_弓狼射箭();
    _Mono组件()
        ._C_弹道_剑气Prefab.InstantiateAt(Position())
        ->F_Init(FlattenShot(_攻击方向), _Mono组件()._C_攻击判断->_伤害);
  }

  const MoveRow 直升机 = LoadMove(3001);
  const MoveRow 冲撞 = LoadMove(3002);
  const MoveRow 二连锤 = LoadMove(3003);
  const MoveRow 剑气 = LoadMove(3004);
  const MoveRow 原地连砸 = LoadMove(3005);
};

class EnemyAI_沙二郎 final : public EnemyAI_Boss {
 public:
  void Describe(Fields& f) override {
    f("_EnemyAI_沙国王Prefab", _EnemyAI_沙国王Prefab, kRequired);
  }

  Enum_对话 _对话类型_见面() const override { return Enum_对话::沙国王前置对话; }

  // The king comes with him, and hears of his death before the arena does.
  void SetUp() override {
    EnemyAI_Boss::SetUp();
    const Ref<EnemyAI_沙国王> king =
        _EnemyAI_沙国王Prefab.InstantiateAt(object().Position() + kKingOffset);
    king->object().SetLocalScale({-1, 1});
    king->_Boss死亡.Add({this, &EnemyAI_沙二郎::F_沙国王死亡});
    bossGO = &king->object();
    _Boss死亡.Add({this, [] { EventArgs_沙二郎死亡::Trigger(); }});
    // Once he is dead the king's end must no longer quicken him. Remove needs the same object and
    // method pair that Add was given above, and the king may be gone by then, hence the test.
    _Boss死亡.Add({this, [this, king] {
                     if (king) king->_Boss死亡.Remove({this, &EnemyAI_沙二郎::F_沙国王死亡});
                   }});
  }

  void F_沙国王死亡() {
    Enemy_StateData_Base& data = _Data();
    data._站立时间_x = kQuickStandFrom;
    data._站立时间_y = kQuickStandTo;
    data._追击时间_x = kQuickChaseFrom;
    data._追击时间_y = kQuickChaseTo;
    // The new times are written first, because these two states work out their figures again from
    // here.
    if (const auto standing = State<EnemyState_Boss_站立>(站立)) standing->F_计算攻击欲望();
    if (const auto chase = State<EnemyState_Boss_追击>(追击)) chase->F_计算攻击欲望();
  }

  Template<EnemyAI_沙国王> _EnemyAI_沙国王Prefab;
  Ref<Object> bossGO;

 private:
  void F_添加状态() override {
    AddSharedStates();
    AddState<EnemyState_Boss_追击>(追击);
    AddState<EnemyState_沙二郎_攻击>(攻击);
  }

  void OnDestroy() override {
    EnemyAI_Boss::OnDestroy();
    // The king is an object of his own and would stay behind in the scene; he may also have gone
    // first.
    if (bossGO) bossGO->Destroy();
  }
};

}  // namespace

void RegisterShaErlang() {
  Registry::Add<EnemyAI_沙二郎>();
  Registry::AddClips<EnemyAI_沙二郎>(
      PartsAnimator, {"站立", "移动", "受击", "倒地", "二连锤", "冲撞_0", "冲撞_1", "原地连砸_0",
                      "原地连砸_1", "横锤剑气", "直升机_0", "直升机_1"});
}

}  // namespace piying
