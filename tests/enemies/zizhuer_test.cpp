// 紫蛛儿's entrance, staged by her own spawner, and her eyes, which blind a hero who looks into
// them and undo whatever of his comes into them.
#include "enemies/chapter4/zizhuer.h"

#include "enemy/boss_events.h"
#include "engine/scene/registry.h"
#include "framework/events.h"
#include "level/arena.h"
#include "level/effects.h"
#include "level/level_fixture.h"
#include "level/teleport_zone.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "support/arena_fixture.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

// Stands in for the boss, so that the staging is seen on its own.
struct StandInBoss final : Component, IBoss {};

class ZizhuerStage : public LevelTest {
 protected:
  ZizhuerStage() { Registry::Add<StandInBoss>(); }

  static std::string Arena() {
    return R"(
      {"name": "传送点", "children": [{"extends": "templates/level/exit", "position": [-60, -4]}]},
      {"name": "上香点", "children": [
        {"extends": "templates/enemies/chapter4/zizhuer_stage", "position": [6, -4],
         "Enemy_紫蛛儿_生成器": {"_Boss生成器": "Arena/Spawner"}},
        {"name": "Arena", "extends": "templates/level/arena", "children": [
          {"name": "Chest", "C_宝箱": {"_BossName": "紫蛛儿", "_宝箱ID": 7}},
          {"name": "Spawner", "C_Boss生成器": {"_BossName": "紫蛛儿", "_BossPrefab": {"StandInBoss": {}}}}]}]})";
  }
  void Show(bool heard) {
    auto& seen = record()._List_对话类型_ID_已完成;
    std::erase(seen, 4007);
    if (heard) seen.push_back(4007);
    ShowMap(Arena());
    Step(2);
  }

  static Ref<Enemy_紫蛛儿_生成器> stage() { return FindInWorld<Enemy_紫蛛儿_生成器>(); }
  static bool LadyShown() { return stage()->_人形->Active(); }
  static std::string LadyClip() { return stage()->_Ani_人形->State(); }
  static size_t Bosses() { return CountOf<StandInBoss>(); }
  static size_t Smoke() { return CountOf<C_特效>(); }
  // Into the trigger, on the way to her.
  void WalkIn() { StandAt({-4, -4}); }
};

TEST_F(ZizhuerStage, FirstVisitSheComesDownSpeaksCastsAndTurnsIntoTheBoss) {
  Show(false);
  EXPECT_FALSE(LadyShown());
  EXPECT_EQ(Bosses(), 0u);

  WalkIn();
  EXPECT_TRUE(LadyShown());
  EXPECT_EQ(LadyClip(), "从天而降");
  RunFor(0.8f);
  EXPECT_FALSE(On(Enum_UIState::对话界面));
  EXPECT_EQ(HearOut(), 4007);
  EXPECT_EQ(LadyClip(), "施法");
  EXPECT_EQ(Bosses(), 0u);

  RunFor(0.75f);
  EXPECT_FALSE(LadyShown());
  EXPECT_EQ(Bosses(), 1u);
  EXPECT_GE(Smoke(), 1u);
  EXPECT_FALSE(ExitOpen());

  // Coming through again starts nothing more.
  StandAt({-12, -4});
  WalkIn();
  RunFor(2);
  EXPECT_EQ(Bosses(), 1u);
  EXPECT_FALSE(LadyShown());
}

TEST_F(ZizhuerStage, OnceTheMeetingIsHeardTheBossIsThereAtOnce) {
  Show(true);
  EXPECT_EQ(Bosses(), 1u);
  EXPECT_FALSE(LadyShown());
  WalkIn();
  RunFor(2);
  EXPECT_FALSE(LadyShown());
  EXPECT_FALSE(On(Enum_UIState::对话界面));
  EXPECT_EQ(Bosses(), 1u);
}

// A freshly loaded map with her beaten: nothing is staged when the hero walks in.
TEST_F(ZizhuerStage, BeatenSheNeverComesDownAgain) {
  data()->F_击败Boss(static_cast<int>(Enum_Enemy::紫蛛儿));
  Show(false);
  EXPECT_TRUE(ExitOpen());
  WalkIn();
  RunFor(2.5f);
  EXPECT_FALSE(LadyShown());
  EXPECT_FALSE(On(Enum_UIState::对话界面));
  EXPECT_EQ(Bosses(), 0u);
  EXPECT_TRUE(ExitOpen());
}

// Whatever of the entrance is still to come ends with the map, in the drop and in the cast alike.
TEST_F(ZizhuerStage, LeavingInMidEntranceBringsNoBossIntoTheNextMap) {
  for (const bool afterTheDialogue : {false, true}) {
    SCOPED_TRACE(afterTheDialogue);
    Show(false);
    WalkIn();
    if (afterTheDialogue) {
      RunFor(0.9f);
      HearOut();
    } else {
      RunFor(0.3f);
    }
    ShowMap(
        R"({"name": "传送点", "children": [{"extends": "templates/level/exit", "position": [-60, -4]}]})");
    RunFor(2.5f);
    EXPECT_FALSE(On(Enum_UIState::对话界面));
    EXPECT_EQ(Bosses(), 0u);
    EXPECT_TRUE(ExitOpen());
  }
}

// The eyes alone, opened and closed as her clips would.
class ZizhuerEyes : public LevelTest {
 protected:
  ZizhuerEyes() {
    ShowMap("");
    StandAt({0, -4});
    eyes = Spawn<EnemyAI_紫蛛儿_眼睛>("templates/enemies/chapter4/zizhuer_eyes", {3, 0.4f});
    Step(2);
  }
  void Face(bool right) {
    Walk(right ? kRight : kLeft, 0.05f);
    PlaceHero({0, -4});
    Step(2);
  }
  static bool Stunned() { return hero()->_Data()->_本次硬直是虚弱动作; }

  Ref<EnemyAI_紫蛛儿_眼睛> eyes;
};

TEST_F(ZizhuerEyes, BlindOnceAnOpeningAndOnlyAHeroWhoLooks) {
  Face(false);
  eyes->F_启动();
  RunFor(0.5f);
  ASSERT_TRUE(eyes->_玩家进入范围);
  EXPECT_FALSE(eyes->_本次已经闪瞎玩家);
  EXPECT_FALSE(Stunned());

  Face(true);
  EXPECT_TRUE(eyes->_本次已经闪瞎玩家);
  EXPECT_TRUE(Stunned());
  EXPECT_EQ(hero()->_FSM.currStateName, Player_StateName_Type::受击);

  // Not again until they open afresh.
  hero()->_Data()->_本次硬直是虚弱动作 = false;
  RunFor(0.5f);
  EXPECT_FALSE(Stunned());
}

// Whichever side of him they are on, only a hero turned towards them is blinded.
TEST_F(ZizhuerEyes, TheyBlindTheHeroWhoFacesThem) {
  struct Case {
    float side;
    bool facingRight, blinded;
  };
  for (const Case c : {Case{0.5f, true, true}, Case{0.5f, false, false}, Case{-0.5f, false, true},
                       Case{-0.5f, true, false}}) {
    SCOPED_TRACE(testing::Message() << c.side << " " << c.facingRight);
    Face(c.facingRight);
    eyes->F_同步位置({hero()->object().Position().x + c.side, 0.4f});
    eyes->F_启动();
    Step(3);
    EXPECT_EQ(eyes->_本次已经闪瞎玩家, c.blinded);
    eyes->F_强制关闭();
    RunFor(5.5f);
    // Forced shut, they wait for him to come into them again.
    PlaceHero({0, -12});
    Step(2);
  }
}

// Shut eyes blind nobody, whichever way he turns; forced shut, they forget him, and opened again
// they blind him only once he has come into their reach anew.
TEST_F(ZizhuerEyes, ForcedShutTheyForgetTheHeroUntilHeComesIntoThemAgain) {
  Face(false);
  eyes->F_启动();
  Step(3);
  eyes->F_关闭();
  Face(true);
  Step(3);
  EXPECT_FALSE(eyes->_本次已经闪瞎玩家) << "shut eyes blind nobody";

  eyes->F_强制关闭();
  Step(3);
  EXPECT_FALSE(eyes->_玩家进入范围);
  eyes->F_启动();
  RunFor(0.5f);
  EXPECT_FALSE(eyes->_本次已经闪瞎玩家) << "he stood still in their gaze";

  PlaceHero({0, -12});
  Step(2);
  PlaceHero({0, -4});
  Step(2);
  EXPECT_TRUE(eyes->_本次已经闪瞎玩家);
}

TEST_F(ZizhuerEyes, WhatTheHeroSendsIntoThemOpenIsUndone) {
  const auto clone = PlaceTarget({2, -4});
  Step(3);
  EXPECT_TRUE(clone->blows.empty());
  eyes->F_启动();
  Step(3);
  ASSERT_EQ(clone->blows.size(), 1u);
  EXPECT_EQ(clone->blows[0].atk_生命, 999999);
  EXPECT_FALSE(clone->blows[0].atk_可以被闪避);
  EXPECT_EQ(clone->blows[0].atk_受击时长, 5);
}

// Her eyes, her blinding move and the scene her fight makes, on the shipped template.
class Zizhuer : public ArenaTest {
 protected:
  Zizhuer() {
    EnterArena(Sturdy());
    EventArgs_特殊场景::Subscribe(game(), [this](const EventArgs_特殊场景& args) {
      if (args._特殊场景 == EventArgs_特殊场景::Type_EventArgs_特殊场景::紫蛛儿)
        scenes.push_back(args._是进入);
    });
    boss = SpawnBoss<EnemyAI_紫蛛儿>("chapter4/zizhuer", {4, 0});
    boss->_Data()._击杀经验值 = 1;
    eyes = FindInWorld<EnemyAI_紫蛛儿_眼睛>();
  }

  std::string Clip() const { return boss->Parts()._Ani->State(); }
  bool EyesOpen() const { return eyes->Open(); }
  // Into her attack state with that entry, as the developer's switch would have it.
  void Attack(int entry) {
    boss->_开启固定出招 = entry != 0;
    boss->_固定出招序号 = entry;
    boss->ChangeState(攻击);
    Step();
  }
  static bool Stunned() { return hero()->_Data()->_本次硬直是虚弱动作; }

  Ref<EnemyAI_紫蛛儿> boss;
  Ref<EnemyAI_紫蛛儿_眼睛> eyes;
  std::vector<bool> scenes;
};

TEST_F(Zizhuer, HerClipsOpenHerEyesOnHerBrowAndABlowShutsThem) {
  ASSERT_TRUE(eyes);
  EXPECT_FALSE(eyes->object().Parent());
  Attack(105);
  EXPECT_EQ(Clip(), "攻击_致盲");
  RunFor(0.3f);
  EXPECT_FALSE(EyesOpen());
  RunFor(0.4f);
  EXPECT_TRUE(EyesOpen());
  EXPECT_NEAR(Distance(eyes->object().Position(), boss->_Tsf_眼睛->Position()), 0, 0.01f);
  // She faces the hero, who faces her.
  EXPECT_TRUE(Stunned());

  Stagger(*boss);
  Step(2);
  EXPECT_EQ(Clip(), "受击");
  EXPECT_FALSE(EyesOpen());
  EXPECT_FALSE(eyes->_玩家进入范围);
}

TEST_F(Zizhuer, TheBlindingMoveComesOnceWhenHerHealthFallsLow) {
  boss->_Data()._Curr生命 = boss->_Data()._MaxHP * 0.25f;
  Attack(0);
  EXPECT_EQ(Clip(), "攻击_致盲");
  for (int i = 0; i < 20; ++i) {
    Attack(0);
    EXPECT_NE(Clip(), "攻击_致盲");
  }
}

// The switch wins over the blinding move, and still uses it up; its default plays chain 10.
TEST_F(Zizhuer, AFixedEntryWinsAndOnePlaysTheTripleStrike) {
  boss->_Data()._Curr生命 = boss->_Data()._MaxHP * 0.25f;
  Attack(1);
  EXPECT_EQ(Clip(), "攻击_三连击");
  Attack(0);
  EXPECT_NE(Clip(), "攻击_致盲");
}

TEST_F(Zizhuer, HerFightIsASceneAndHerFallBringsTheVictoryDialogue) {
  EXPECT_EQ(scenes, std::vector<bool>{true});
  Kill(*boss);
  WaitUntil("her fall", [&] { return scenes.size() == 2; });
  EXPECT_FALSE(scenes[1]);
  RunFor(0.6f);
  EXPECT_NE(UIManager::Instance()->_FSM.currStateName, Enum_UIState::对话界面);
  RunFor(0.2f);
  EXPECT_EQ(UIManager::Instance()->_FSM.currStateName, Enum_UIState::对话界面);
  EXPECT_EQ(UIManager::Instance()->_Data()->_下一个对话ID, 4008);

  const auto theEyes = eyes;
  boss->object().Destroy();
  Step();
  EXPECT_FALSE(theEyes);
}

}  // namespace
}  // namespace piying
