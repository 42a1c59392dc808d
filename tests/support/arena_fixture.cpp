/*
 * Sets up fights for the enemy tests and watches over them. EnterArena has to come first, since it
 * starts the game and places the hero from whom Hit takes its origin and around whom Provoke
 * repeats its attempts. Blows go straight to BeAttack, without any move of the hero, so damage and
 * stagger are exactly those asked for.
 */
#include "support/arena_fixture.h"

#include "player/player_controller.h"
#include "player/player_data.h"

namespace piying {

void ArenaTest::EnterArena(PlayerItemDataInfo save) {
  // Appends to whatever the save already lists, before the save is handed over to the stage.
  for (const Enum_对话 dialogue : MembersOf<Enum_对话>())
    save._List_对话类型_ID_已完成.push_back(static_cast<int>(dialogue));
  StartOnEmptyStage(std::move(save));
  // Those dialogues win the allies over; a fight here is the hero's alone.
  record()._解锁_猪八戒 = record()._解锁_四姐 = false;
  game()->F_开始游戏Args();
  Step();
  PlaceHero({0, 0});
}

Ref<EnemyAI_Base> ArenaTest::SpawnTarget(Vec2 position) {
  const auto wolf = SpawnEnemy("chapter1/wolf_swordsman", position);
  // Enough health that ordinary blows do not fell it.
  wolf->_Data()._Curr生命 = wolf->_Data()._MaxHP = 1e6f;
  wolf->F_定身(100);
  return wolf;
}

void ArenaTest::Hit(IBeAttack& target, float damage, float stagger) {
  AttackInfo blow(damage);
  blow.atk_Pos = hero()->object().Position();
  blow.atk_僵直 = stagger;
  // Derived from the amount, so a plain Hit with the default of 0 causes no stagger.
  blow.atk_有僵直 = stagger > 0;
  blow.atk_击退力度 = 10;
  target.BeAttack(blow);
}

void ArenaTest::Provoke(EnemyAI_Base& enemy, const std::string& clip) {
  // Long enough for a move that draws breath before it plays anything.
  constexpr float kOpening = 0.15f;
  const Vec2 position = enemy.object().Position(), heroPosition = hero()->object().Position();
  // The enemy chooses its own move, so it is made to choose again, up to 200 times. Each attempt
  // stops its routines and puts both fighters back, because a wrong move may have shifted them. On
  // success it returns at once, with the clip just begun.
  for (int attempt = 0; attempt < 200; ++attempt) {
    enemy.Parts().StopAllRoutines();
    enemy.ChangeState(站立);
    Step(2);  // for its sensors to find the hero
    enemy.object().SetPosition(position);
    PlaceHero(heroPosition);
    enemy.ChangeState(攻击);
    if (RunUntil([&] { return enemy.Parts()._Ani->State() == clip; }, kOpening)) return;
  }
  throw std::runtime_error(Format("{} never opens with {}", enemy.object().name, clip));
}

void ArenaTest::RunUntilPlaying(EnemyAI_Base& enemy, const std::string& clip) {
  WaitUntil("the clip " + clip, [&] { return enemy.Parts()._Ani->State() == clip; });
}

void ArenaTest::ExpectNothingLeftBehind(EnemyAI_Base& enemy) {
  EXPECT_FALSE(enemy.Parts()._C_攻击判断->object().Active());
  EXPECT_EQ(enemy.Parts()._Rb2D->drag, enemy._Data()._StartDrag);
  EXPECT_TRUE(Physics::LayersCollide(kEnemyLayer, kHeroLayer));
  EXPECT_TRUE(Physics::LayersCollide(kEnemyLayer, kHittableLayer));
}

float ArenaTest::HeroHealth() { return hero()->_Data()->_Curr生命(); }

std::string ArenaTest::Music() const {
  // Searches from the end, so the first streamed sound found is the latest; with none, the path is
  // empty.
  const auto last = std::find_if(host.sounds.rbegin(), host.sounds.rend(),
                                 [](const SoundCommand& c) { return c.streamed; });
  return last == host.sounds.rend() ? "" : last->sound->path;
}

}  // namespace piying
