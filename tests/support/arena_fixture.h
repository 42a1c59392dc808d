// The fixture for fights: the hero on a bare floor, with every dialogue already seen.
#pragma once

#include "enemy/boss.h"
#include "support/game_fixture.h"

namespace piying {

class ArenaTest : public GameTest {
 protected:
  using enum EnemyStateName_Type;

  // The hero stands at (0, 0). `save` gets all dialogues marked as seen.
  void EnterArena(PlayerItemDataInfo save = {});
  // A save whose hero has `health` more health for good, to outlast the blows of a long fight.
  static PlayerItemDataInfo Sturdy(float health = 10000) {
    PlayerItemDataInfo save;
    save._Player_BuffInfo_永久._生命值 = health;
    return save;
  }

  // By its path under templates/enemies/; shown as its map would show it.
  template <class T = EnemyAI_Base>
  Ref<T> SpawnEnemy(const std::string& name, Vec2 position) {
    const Ref<T> enemy = Spawn<T>("templates/enemies/" + name, position);
    Ref<IEnemy>(enemy)->F_显示();
    return enemy;
  }
  // A boss, shown as its map shows it, whose fall raises no victory banner.
  template <class T = EnemyAI_Boss>
  Ref<T> SpawnBoss(const std::string& name, Vec2 position) {
    const Ref<T> boss = SpawnEnemy<T>(name, position);
    boss->_开启Boss死亡UI = false;
    return boss;
  }

  // A swordsman who takes every blow and stays where he is.
  Ref<EnemyAI_Base> SpawnTarget(Vec2 position);

  // A blow from where the hero stands.
  static void Hit(IBeAttack& target, float damage, float stagger = 0);
  static void Stagger(EnemyAI_Base& enemy) { Hit(enemy, 0, enemy._Data()._Max僵直数值); }
  static void Kill(EnemyAI_Base& enemy) { Hit(enemy, enemy._Data()._Curr生命); }

  // Has the enemy attack from where it stands, again and again, until it picks the move that opens
  // with this clip. Throws if it never does.
  void Provoke(EnemyAI_Base& enemy, const std::string& clip);
  void RunUntilPlaying(EnemyAI_Base& enemy, const std::string& clip);
  // No open hitbox, no changed drag, no layers switched apart.
  static void ExpectNothingLeftBehind(EnemyAI_Base& enemy);

  static float HeroHealth();
  // The clip an enemy plays now, and the state it is in.
  static std::string Clip(EnemyAI_Base& enemy) { return std::string(enemy.Parts()._Ani->State()); }
  static EnemyStateName_Type State(EnemyAI_Base& enemy) { return enemy._FSM.currStateName; }
  // The path of the piece of music started last.
  std::string Music() const;
};

}  // namespace piying
