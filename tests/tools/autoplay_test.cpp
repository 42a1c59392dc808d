// The autoplayer's spells and levelling, worked through its gamepad alone among real enemies.
#include "dev/autoplay/fighter.h"
#include "dev/autoplay/trainer.h"
#include "enemies/chapter3/huangmei.h"
#include "enemy/enemy_ai.h"
#include "enemy/enemy_parts.h"
#include "engine/animation/animator.h"
#include "game/data_manager.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "support/arena_fixture.h"
#include "ui/levelling_screen.h"

namespace piying {
namespace {

class AutoplayKit : public ArenaTest {
 protected:
  using enum Player_StateName_Type;

  void Begin(int level) {
    PlayerItemDataInfo save;
    save._Player等级 = level;
    save._解锁_定身术 = save._解锁_聚形散气 = true;
    EnterArena(save);
    RunFor(1.1f);  // no spell is ready in the first second after arriving
  }
  // One frame of the autoplayer's hands.
  template <class Decide>
  void Frame(Decide decide) {
    decide();
    hands.Commit(*engine);
    Step();
  }

  dev::Hands hands;
};

TEST_F(AutoplayKit, TheFighterImmobilisesACrowdAndHidesWhenHurt) {
  Begin(30);
  dev::Fighter fighter(hands);
  const auto near = SpawnEnemy("chapter1/wolf_swordsman", {3, 0});
  SpawnEnemy("chapter1/wolf_swordsman", {4.5f, 0});
  std::vector<Player_StateName_Type> states;
  for (int frame = 0; frame < 30; ++frame) {
    Frame([&] { fighter.Cast(*hero(), dev::Fighter::Foes(hero()->object().Position())); });
    if (states.empty() || states.back() != hero()->_FSM.currStateName)
      states.push_back(hero()->_FSM.currStateName);
  }
  EXPECT_EQ(states.at(1), 定身术);
  EXPECT_TRUE(near->_Is被定);

  // Hurt, with the immobilise spent: stealth.
  RunFor(1);
  hero()->_Data()->_Curr生命(hero()->_Data()->_Max生命() * 0.3f);
  hero()->_Data()->_Curr法力(1e6f);
  bool hid = false;
  for (int frame = 0; frame < 30 && !hid; ++frame) {
    Frame([&] { fighter.Cast(*hero(), dev::Fighter::Foes(hero()->object().Position())); });
    hid = hero()->_FSM.currStateName == 聚形散气;
  }
  EXPECT_TRUE(hid);
}

TEST_F(AutoplayKit, TheFighterKeepsItsSpellsForWhatDeservesThem) {
  Begin(30);
  dev::Fighter fighter(hands);
  SpawnEnemy("chapter1/wolf_swordsman", {3, 0});  // one healthy fight, no boss
  for (int frame = 0; frame < 30; ++frame) {
    Frame([&] { fighter.Cast(*hero(), dev::Fighter::Foes(hero()->object().Position())); });
    EXPECT_EQ(hero()->_FSM.currStateName, 正常移动);
  }
}

// It rolls away from 广智's quick sweeps and chops as a player would: never before the move has
// been on screen for a fifth of a second, even where the blow lands sooner.
TEST_F(AutoplayKit, TheFighterAnswersAMoveOnlyAfterSeeingItAWhile) {
  Begin(30);
  dev::Fighter fighter(hands);
  const auto boss = SpawnEnemy("chapter1/guangzhi", {3, 0});
  const Animator& animator = *boss->Parts()._Ani;
  int rolls = 0;
  for (int frame = 0; frame < 60 * 20 && !hero()->F_玩家已经死亡(); ++frame) {
    const Player_StateName_Type before = hero()->_FSM.currStateName;
    Frame([&] { fighter.Defend(*hero(), dev::Fighter::Foes(hero()->object().Position())); });
    if (hero()->_FSM.currStateName == 翻滚 && before != 翻滚) {
      ++rolls;
      EXPECT_GE(animator.Time(), 0.2f)
          << "rolled " << animator.Time() << " s into " << animator.State();
    }
  }
  EXPECT_GT(rolls, 0);
}

// Light blows only clang on gold: it charges a full heavy blow out of his way and breaks it.
TEST_F(AutoplayKit, TheFighterBreaks黄眉sGoldWithAFullCharge) {
  Begin(50);
  dev::Fighter fighter(hands);
  GameManager::_免疫伤害 = true;  // what it does against gold is the point, not surviving him
  const auto boss = SpawnEnemy<EnemyAI_黄眉>("chapter3/huangmei_3", {6, 0});
  RunFor(3);  // he fades in
  boss->_金身(true);
  for (int frame = 0; frame < 60 * 30 && boss->_金身() && !hero()->F_玩家已经死亡(); ++frame) {
    Frame([&] {
      const auto foes = dev::Fighter::Foes(hero()->object().Position());
      if (!fighter.Defend(*hero(), foes)) fighter.Attack(*hero(), boss->object());
    });
  }
  EXPECT_FALSE(boss->_金身());
}

TEST_F(AutoplayKit, TheTrainerSpendsEveryPointItCanAndClosesTheScreen) {
  Begin(12);
  dev::Trainer trainer(hands);
  const int points = data()->_修行点();
  ASSERT_GT(points, 0);
  const auto& screen = *FindInWorld<UI_InGame_Main_修行>();
  bool opened = false;
  for (int frame = 0; frame < 2400 && !(opened && !screen.IsOpen()); ++frame) {
    Frame([&] { trainer.Train(true); });
    opened |= screen.IsOpen();
  }
  EXPECT_TRUE(opened);
  EXPECT_FALSE(screen.IsOpen());
  EXPECT_EQ(data()->_修行点(), 0);
  EXPECT_EQ(trainer.PointsSpent(), points);
  EXPECT_TRUE(*GameManager::_CanPlay);

  // With nothing to spend it leaves the screen shut.
  for (int frame = 0; frame < 300; ++frame) Frame([&] { trainer.Train(true); });
  EXPECT_FALSE(screen.IsOpen());
}

}  // namespace
}  // namespace piying
