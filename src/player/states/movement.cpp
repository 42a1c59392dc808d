// Normal movement: the state that every other returns to, and from which every move begins.
#include <algorithm>

#include "engine/drawing/sprite.h"
#include "game/audio_manager.h"
#include "game/game_manager.h"
#include "game/layers.h"
#include "player/state_base.h"

namespace piying {
namespace {

// Entering puts the animator, body and collider back to a known baseline, and each frame then
// walks him. Button handlers switch to other states; those for skills first test whether the skill
// is ready, and otherwise log a warning and stay. The immobilise handler also leaves its targets
// in _Data, where the spell's state finds them.
constexpr Vec2 kImmobiliseReach{30, 12};

class PlayerState_正常移动 final : public Player_StateBase {
  // Undoes whatever a move, a transformation or a mini-game may have left behind.
  void OnEnter() override {
    _Mono->_m开启反弹弹道 = false;
    _Ani->SetFloat("AK", 0);
    _Ani->speed = 1;
    _Rb2D->drag = kHeroDrag;
    _Rb2D->gravityScale = 0;
    _Mono组件->_SR_影子->color.a = 1;

    // Rebuilt from the defaults kept in _Mono组件, so a state that reshapes the collider can leave
    // without restoring it.
    Collider& body = *_Mono组件->_Co_自身碰撞器;
    body.SetEnabled(true);
    body.shape = Shape::Capsule;
    body.offset = _Mono组件->_碰撞器_默认偏移;
    body.size = _Mono组件->_碰撞器_默认大小;
  }

  void OnUpdate() override { Walk(GameManager::_10倍移速 ? 40 : 10); }

  void F_轻攻击Down() override {
    // A reference, so wrapping round also changes the stored combo step. The third light blow
    // names 轻棍4 as its successor, which here becomes 轻棍1 again.
    Player_StateName_Type& next = _Data->_State_攻击连段_判定;
    if (next == 轻棍4) next = 轻棍1;
    ChangeToState(next);
  }

  void F_重攻击Down() override {
    // The first two light blows raise this flag and the third lowers it, so after a full combo a
    // heavy press charges instead.
    if (_Data->_Curr豆子() > 0 && _Data->_重攻击衔接切手技) return SpendBeanOn(破棍式);
    ChangeState(蓄力);
  }

  void F_棍花Down() override { ChangeState(棍花); }
  void F_跳跃Down() override { ChangeState(跳跃); }
  void F_翻滚() override { ChangeState(翻滚); }
  void F_拿起爆竹() override { ChangeToState(爆竹); }

  void F_喝酒() override {
    if (_Data->_Curr酒() > 0) ChangeState(喝酒);
  }

  void F_定身术() override {
    if (!_Data->_IsOk_定身术()) return Log::Warning("定身术在冷却 或 未解锁");
    const auto found = Physics::OverlapBox(Position(), kImmobiliseReach, MaskOf(kEnemyLayer));
    // This return also guards the search for the nearest below, which needs at least one element.
    if (found.empty()) return Log::Warning("范围内无目标");

    const auto note = [](const Object& holder, const Ref<I定身术>& target) {
      Log::Info("F_定身术>>{0}>>|>{1}<|", holder.name, target ? TypeName(typeid(*target)) : "");
    };
    // The single-target form of the spell leaves this list filled, so it is emptied before each
    // new pick.
    _Data->_List_定身目标.clear();
    for (const Ref<Collider>& collider : found) {
      if (const auto target = collider->object().Get<I定身术>()) {
        _Data->_List_定身目标.push_back(target);
        note(collider->object(), target);
      }
    }
    const Object& nearest = std::ranges::min(found, {}, [&](const Ref<Collider>& collider) {
                              return Distance(collider->object().Position(), Position());
                            })->object();
    // If this comes out empty the spell is still cast, and passes over the missing target.
    _Data->_定身目标 = nearest.GetInParents<I定身术>();
    note(nearest, _Data->_定身目标);
    ChangeState(定身术);
  }

  void F_隐身() override {
    Log::Info("尝试释放>>>>>隐身");
    if (!_Data->_IsOk_聚形散气()) return Log::Warning("聚形散气 在冷却 或 未解锁");
    ChangeState(聚形散气);
  }

  void F_猴子猴孙() override {
    Log::Info("尝试释放>>>>>猴子猴孙");
    if (!_Data->_IsOk_身外身法()) return Log::Warning("身外身法 在冷却 或 未解锁");
    ChangeState(猴子猴孙);
  }

  void F_化形() override {
    if (!_Data->_IsOk_化形()) return Log::Warning("化形 在冷却 或 未解锁");
    ChangeState(广智救我);
  }

  // Changes state at once, whereas during a light blow the same button waits for the blow to end.
  void F_精魄() override {
    if (!_Data->_IsOk_精魄()) return Log::Warning("精魄 在冷却 或 未解锁");
    ChangeState(精魄);
    AudioManager::Instance()->F_Play_SFX_玩家_精魄();
  }

  void F_出租云() override {
    Log::Info("尝试释放>>>>>出租云");
    if (!_Data->_IsOk_出租云()) return Log::Warning("出租云 在冷却 或 未解锁");
    ChangeToState(出租云);
  }

  void F_装备AK() override {
    Log::Info("尝试释放>>>>>出租云");
    if (!_Data->_IsOk_AK()) return Log::Warning("AK 在冷却 或 未解锁");
    ChangeToState(AK);
  }
};

}  // namespace

template <>
std::unique_ptr<Player_StateBase> MakeState<Player_StateName_Type::正常移动>() {
  return std::make_unique<PlayerState_正常移动>();
}

}  // namespace piying
