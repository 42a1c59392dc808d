// The gates of play, the hero, the autosave, and what the world can do for the hero.
#pragma once

#include <optional>

#include "framework/singleton.h"
#include "game/ids.h"

namespace piying {

class NPCAI_猪八戒;
class PlayerController;

class GameManager final : public Vix_MonoSingleton<GameManager> {
 public:
  // Seconds of play from any save to the next autosave.
  static constexpr float kAutosavePeriod = 5;

  // The hero may act only while the first is set and the second is not. The screens drive them.
  static inline Global<bool> _CanPlay{false};
  static inline Global<bool> _暂停游戏{true};
  static inline Global<bool> _Can上香{true};
  static inline Global<bool> _开启时间积累{false};
  // The test panel's cheats.
  static inline Global<bool> _10倍攻击, _10倍移速, _3豆状态, _免疫伤害;

  // The hero, who is created when there is none.
  Ref<PlayerController> _PC();
  void _PC(const Ref<PlayerController>& hero) { _mPC = hero; }
  // Empty until something has asked for him.
  Ref<PlayerController> ExistingHero() const { return _mPC; }
  Ref<PlayerController> F_显示玩家() { return _PC(); }
  Ref<Object> F_EnemyGetPlayerPos();

  void F_获得经验(float val);
  // A prayer makes a shrine the place to wake at, and wakes the hero there at once.
  void F_上香();
  void F_上香(int mapID, bool 需要提示);
  void F_重生();
  void F_敲钟(int 铜钟ID);
  void F_开箱(int 物品ID);
  // The first sitting at each point is worth a level.
  void F_打坐(int 打坐点ID, Vec2 pos);
  void F_喝假酒();
  void F_对话结束回调(int 对话类型ID, int 对话回调事件ID);

  // None of these saves.
  void F_解锁_定身术();
  void F_解锁_聚形散气();
  void F_解锁_化形_广智();
  void F_解锁_身外身法();
  void F_解锁_精魄_幽魂() { F_解锁_精魄技能(kGhostSpirit); }
  void F_解锁_精魄技能(int 技能ID);
  void F_解锁_出租云();
  void F_解锁_AK();
  // Without a position, whichever ally the save has and the world lacks comes to the hero's side.
  void F_解锁_猪八戒(std::optional<Vec2> pos = {});
  void F_解锁_四姐(std::optional<Vec2> pos = {});
  // Brings the allies in line with the save: those it has appear by the hero, the others go.
  void F_开始游戏Args();

  float _SaveTimeTimer = 10;
  Ref<NPCAI_猪八戒> _m_NPCAI_猪八戒, _m_NPCAI_四姐;

 private:
  void OnStart() override;
  void OnFrame() override;
  void Unlock(Enum_对话回调事件 reward);
  // A brief cooldown, whose sweep draws the eye to a skill just gained.
  void Announce(int cooldownID);
  // One ally, by its flag in the save, its field here and its template.
  void KeepInStep(bool unlocked, Ref<NPCAI_猪八戒>& ally, const char* templateName);
  void UnlockAlly(bool& flag, Ref<NPCAI_猪八戒>& ally, const char* templateName,
                  const char* warning, std::optional<Vec2> pos);

  Ref<PlayerController> _mPC;
};

}  // namespace piying
