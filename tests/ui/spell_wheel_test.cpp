// The touch layout's spell wheel, worked by a finger among real enemies.
#include "ui/spell_wheel.h"

#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "game/input_manager.h"
#include "level/clones.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "support/arena_fixture.h"
#include "ui/hud.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

class SpellWheel : public ArenaTest {
 protected:
  using enum PointerEvent::Phase;
  using enum Player_StateName_Type;

  // Every spell known, mana for all, and past the second after arriving in which none is ready.
  SpellWheel() {
    // The layout is chosen before the reboot, so that the wheel is there when the arena opens.
    options.options["layout"] = "touch";
    Reboot();
    PlayerItemDataInfo save;
    save._Player等级 = 30;
    save._解锁_定身术 = save._解锁_聚形散气 = save._解锁_身外身法 = save._解锁_化形_广智 = true;
    EnterArena(save);
    RunFor(1.1f);
  }

  static UI_InGame_Player_法术& wheel() { return *FindInWorld<UI_InGame_Player_法术>(); }
  // The middle of the bounds is in the wheel's own space and is carried to world space, where the
  // pointer events are posted.
  static Vec2 centre() {
    const Object& spells = wheel().object();
    return spells.ToWorld()(spells.Bounds().Center());
  }
  // Each spell's own mana, so that none waits on the one before.
  static void Refill() { hero()->_Data()->_Curr法力(1e6f); }
  static MyInputManager& keys() { return *MyInputManager::Instance(); }

  // Down on the middle of the wheel, across the canvas, and up `by` from the middle.
  void Drag(Vec2 by) {
    // Down, move and up each get a frame of their own, so the wheel sees a drag and not one jump.
    // The move goes half the way; the release goes all of it.
    engine->Post(PointerEvent{Down, centre(), 0});
    Step();
    engine->Post(PointerEvent{Move, centre() + by * 0.5f, 0});
    Step();
    engine->Post(PointerEvent{Up, centre() + by, 0});
    Step();
  }

  // The spell events raised from now on, by name.
  void Listen() {
    // The handlers share ownership of the list, so it lives as long as they do and not just as
    // long as the fixture's pointer to it.
    auto heard = std::make_shared<std::vector<std::string>>();
    const std::pair<Event<>*, std::string> spells[] = {{&keys()._Key_Down_化形, "化形"},
                                                       {&keys()._Key_Down_定身术, "定身术"},
                                                       {&keys()._Key_Down_隐身, "隐身"},
                                                       {&keys()._Key_Down_猴子猴孙, "猴子猴孙"}};
    for (const auto& [event, name] : spells)
      event->Add(&wheel(), [heard, name = name] { heard->push_back(name); });
    heard_ = heard;
  }
  // Hands over the names and leaves an empty list, so one drag's spells are not counted for the
  // next. Listen has to come first, or there is no list.
  std::vector<std::string> TakeHeard() { return std::exchange(*heard_, {}); }

  std::shared_ptr<std::vector<std::string>> heard_;
};

TEST_F(SpellWheel, TheWayOfTheReleaseChoosesTheSpell) {
  GameManager::_CanPlay = false;  // only the events, not the casts and their cooldowns
  Listen();
  // The longer axis decides, and a tie goes to the vertical: 70, 70 is up, while -150, 140 is
  // left. The distance must lie between two limits. A release at 30 casts nothing and one at 31
  // does; 229 still casts and 230 no longer does.
  const struct {
    Vec2 by;
    std::vector<std::string> cast;
  } drags[] = {
      {{100, 0}, {"化形"}},
      {{-100, 0}, {"定身术"}},
      {{0, 100}, {"隐身"}},
      {{0, -100}, {"猴子猴孙"}},
      {{70, 70}, {"隐身"}},
      {{-70, -70}, {"猴子猴孙"}},
      {{70, -71}, {"猴子猴孙"}},
      {{-150, 140}, {"定身术"}},
      {{31, 0}, {"化形"}},
      {{229, 0}, {"化形"}},
      {{10, 5}, {}},
      {{30, 0}, {}},
      {{0, -230}, {}},
      {{400, 0}, {}},
  };
  for (const auto& drag : drags) {
    Drag(drag.by);
    EXPECT_EQ(TakeHeard(), drag.cast) << drag.by.x << ", " << drag.by.y;
  }
}

TEST_F(SpellWheel, EachWayCastsItsSpellOnARealWolf) {
  const auto wolf = SpawnEnemy("chapter1/wolf_swordsman", {5, 0});
  // Taken before the cast, so that the spell can be seen to have cost something.
  const float mana = hero()->_Data()->_Curr法力();
  Drag({-120, 0});
  EXPECT_EQ(hero()->_FSM.currStateName, 定身术);
  EXPECT_LT(hero()->_Data()->_Curr法力(), mana);
  RunFor(0.3f);
  EXPECT_TRUE(wolf->_Is被定);

  // Lets the cast run out and the hero come free before the next drag, which is checked at once by
  // his state.
  RunFor(1.5f);
  Refill();
  Drag({0, -120});
  EXPECT_EQ(hero()->_FSM.currStateName, 猴子猴孙);
  EXPECT_TRUE(RunUntil([] { return !!FindInWorld<EnemyAI_猴子猴孙>(); }, 2));

  RunFor(3);
  Refill();
  Drag({0, 120});
  EXPECT_EQ(hero()->_FSM.currStateName, 聚形散气);
  EXPECT_TRUE(RunUntil([] { return !!FindInWorld<EnemyAI_猴子猴孙_聚形散气>(); }, 2));

  // Out of hiding, and into the form.
  RunFor(6);
  Refill();
  // The form has its own readiness, waited for here for up to 30 seconds. The hero must also be
  // back in normal movement, or the drag would test his state and not the wheel.
  EXPECT_TRUE(RunUntil([] { return hero()->_Data()->_IsOk_化形(); }, 30));
  ASSERT_TRUE(RunUntil([] { return hero()->_FSM.currStateName == 正常移动; }, 10));
  Drag({120, 0});
  EXPECT_EQ(hero()->_FSM.currStateName, 广智救我);
}

TEST_F(SpellWheel, TheRightTriggerOpensAndClosesItWithoutCasting) {
  // Listening from before the trigger is pressed covers both the opening and the closing.
  Listen();
  const Animator& ani = *wheel()._Ani;
  Press("gamepad/rightTrigger");
  RunFor(0.3f);
  EXPECT_EQ(ani.State(), "展开");
  EXPECT_GT(wheel().object().LocalScale().x, 1.05f);
  Release("gamepad/rightTrigger");
  RunFor(0.3f);
  EXPECT_EQ(ani.State(), "默认");
  EXPECT_FLOAT_EQ(wheel().object().LocalScale().x, 1);
  EXPECT_TRUE(TakeHeard().empty());
  EXPECT_EQ(hero()->_FSM.currStateName, 正常移动);
}

TEST_F(SpellWheel, AFingerOnItSpreadsItAndLettingGoFoldsIt) {
  engine->Post(PointerEvent{Down, centre(), 0});
  RunFor(0.3f);
  EXPECT_EQ(wheel()._Ani->State(), "展开");
  // Released where it went down, so the distance is 0 and below the least that casts.
  engine->Post(PointerEvent{Up, centre(), 0});
  RunFor(0.3f);
  EXPECT_EQ(wheel()._Ani->State(), "默认");
}

TEST_F(SpellWheel, ShowsNoEmptyDiscBeforeASpellIsLearnt) {
  // The fixture's save knows four spells, so the disc starts out visible.
  const auto disc = wheel().object().Get<Image>();
  EXPECT_TRUE(disc->Enabled());
  PlayerItemDataInfo& save = record();
  save._解锁_定身术 = save._解锁_聚形散气 = save._解锁_身外身法 = save._解锁_化形_广智 = false;
  // Changing the record does not redraw the wheel by itself; the HUD is told after each change,
  // and a frame is run before looking.
  UIManager::Instance()->Hud().F_设置技能的显示();
  Step();
  EXPECT_FALSE(disc->Enabled());
  // One known spell is enough to bring the disc back.
  save._解锁_定身术 = true;
  UIManager::Instance()->Hud().F_设置技能的显示();
  Step();
  EXPECT_TRUE(disc->Enabled());
}

}  // namespace
}  // namespace piying
