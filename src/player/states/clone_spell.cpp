// The clone spell: after a cast a fan of monkeys stands around him on the side he faces, and
// fights beside him until their time runs out. A cast cut short calls nobody.
#include "framework/events.h"
#include "game/audio_manager.h"
#include "game/data_manager.h"
#include "game/layers.h"
#include "level/clones.h"
#include "player/state_base.h"

namespace piying {
namespace {

// Skill-tree bonuses.
constexpr int kLongerBonus = 1501, kMoreBonus = 1502, kLevelBonus = 1503;
constexpr float kCastSeconds = 0.65f;
// How far from him the clones stand, unless a wall is nearer.
constexpr float kReach = 3;

// The price is paid on entry and the clones are called on exit. _成功释放 tells the two ways out
// apart: only a cast that ran its full time sets it.
class PlayerState_身外身法 final : public Player_StateBase {
 public:
  PlayerState_身外身法() { _Data_Player_技能 = MyDataManager::F_Get_Player_技能(104); }

 private:
  void OnEnter() override {
    Halt();
    _Ani->Play("定身术", 0);
    // Cooldown and mana go at once, so a cast cut short costs as much as a finished one.
    _Data->F_设置技能CD(Player_StateData::_身外身法TimerID, _Data_Player_技能._冷却时间);
    _Data->_Curr法力(_Data->_Curr法力() - _Data_Player_技能._法力消耗);
    _Timer = kCastSeconds;
    _成功释放 = false;
  }

  void OnUpdate() override {
    if (!CountDown()) return;
    // Set before the change of state, since OnExit reads it to choose between summoning and the
    // sound of failure.
    _成功释放 = true;
    ChangeState(正常移动);
  }

  void OnExit() override {
    if (!_成功释放) return AudioManager::Instance()->F_Play_SFX_玩家_力竭();
    AudioManager::Instance()->F_Play_SFX_分身();
    Summon();
  }

  void Summon() {
    const auto clones = std::make_shared<std::vector<Ref<EnemyAI_猴子猴孙>>>();
    const int count = HeroTable().身外身法数量 + RoundToInt(Bonus(kMoreBonus));
    if (count >= 1) {
      // Whole degrees. Two clones stand 90 apart: facing right, first is 0 - 90 + 45 = -45, so
      // they stand at -45 and 45; facing left it is 135, and they stand at 135 and 225.
      const int apart = 180 / count;
      const int first =
          (_Data->_朝向右边 ? 0 : 180) - count * apart / 2 + (count % 2 ? 0 : apart / 2);
      const auto& levels = MyDataManager::Instance()->_SOData_PlayerOther->_List_猴子猴孙等级;
      // A bonus past the end of the table takes its last row: with three rows, 5 becomes 2.
      const int level =
          std::clamp(RoundToInt(Bonus(kLevelBonus)), 0, std::max(int(levels.size()) - 1, 0));
      const float lifetime = _Data_Player_技能._持续时间 + Bonus(kLongerBonus);
      const Vec2 at = Position();
      for (int i = 0; i < count; ++i) {
        const Vec2 direction = Vec2{kReach, 0}.Rotated(float(first + i * apart));
        const auto wall = Physics::CastRay(at, direction, kReach, MaskOf(kWallLayer));
        // A wall within reach puts the clone at the point where the ray met it instead of beyond
        // it.
        const Vec2 spot = wall ? wall->point : at + direction;
        _Mono组件->_GO_烟雾特效Prefab.InstantiateAt(spot + Vec2{0, 1.15f});
        const Ref<EnemyAI_猴子猴孙> clone = _Mono组件->_PlayerAI_猴子猴孙.InstantiateAt(spot);
        clones->push_back(clone);
        if (!_Data->_朝向右边) {
          // The hero's own x scale may be negative, so its size is taken first and then mirrored.
          // The facing flag is set along with the scale to keep the picture and the clone's data
          // in agreement.
          const float s = std::abs(_Mono->object().LocalScale().x);
          clone->object().SetLocalScale({-s, s});
          clone->Data()._朝向右边 = false;
        }
        clone->F_绑定玩家(_Mono, lifetime, levels.at(level));
      }
    }
    // Sent even when the list is empty, so listeners must cope with no clones.
    EventArgs_玩家释放身外身法::Trigger(clones);
  }

  bool _成功释放 = false;
};

}  // namespace

template <>
std::unique_ptr<Player_StateBase> MakeState<Player_StateName_Type::猴子猴孙>() {
  return std::make_unique<PlayerState_身外身法>();
}

}  // namespace piying
