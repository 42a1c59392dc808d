// The hero as 广智, played from the keyboard among real enemies: the form's gauges, its blows, the
// way it takes blows, and every way it can end.
#include "enemy/enemy_parts.h"
#include "engine/drawing/sprite.h"
#include "framework/events.h"
#include "level/effects.h"
#include "player/state_base.h"
#include "support/arena_fixture.h"
#include "ui/hud.h"
#include "ui/in_game.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

constexpr const char *kTransform = "keyboard/4", *kLight = "keyboard/j", *kHeavy = "keyboard/k",
                     *kRoll = "keyboard/l";

// What the HUD is told of one of the form's gauges.
struct Gauge {
  float current = 0, maximum = 0;
  // Counts every event, even one that repeats the same values, so a test can show that nothing at
  // all was told.
  int told = 0;
};

// The gauges and tips are filled by events alone, so the tests check what the rest of the game is
// told and not the hero's inner numbers. A gauge stays at zero until its first event arrives.
class GuangzhiForm : public ArenaTest, public Tracked {
 protected:
  using State = Player_StateName_Type;

  // With the form unlocked, past the second after arriving during which nothing is ready.
  void Begin(const std::function<void()>& buy = [] {}) {
    PlayerItemDataInfo save;
    save._Player等级 = 30;
    save._解锁_化形_广智 = true;
    EnterArena(save);
    // The allies that the dialogues seen would bring stay away, so that every blow is the hero's.
    record()._解锁_猪八戒 = record()._解锁_四姐 = false;
    game()->F_开始游戏Args();
    // Whatever is bought is in place before the gauges are watched and before the form is taken,
    // so the form starts with its effect.
    buy();
    Watch<EventArgs_Player_化形_生命_Change>(health);
    Watch<EventArgs_Player_化形_神力_Change>(power);
    Watch<EventArgs_Player_化形_蓄力_Change>(charge);
    EventArgs_Player状态提示::Subscribe(
        this, [this](const EventArgs_Player状态提示& tip) { tips.push_back(tip._Tips); });
    RunFor(1.1f);
  }
  // Transformed, and past the second in which he cannot turn back.
  void BeginTransformed(const std::function<void()>& buy = [] {}) {
    Begin(buy);
    Tap(kTransform);
    ASSERT_EQ(state(), State::广智救我);
    RunFor(1.05f);
  }

  template <class Record>
  void Watch(Gauge& gauge) {
    // The gauge is captured by reference and must live as long as the subscription; the fixture's
    // own members do.
    Record::Subscribe(this, [&gauge](const Record& told) {
      gauge.current = told._当前Val;
      gauge.maximum = told._最大Val;
      ++gauge.told;
    });
  }

  static std::string MusicOf(const std::string& clip) {
    return data()->_SOData_Audio->_Dict_Audio.At(clip)._音效->path;
  }
  // How much of the form's gauges the HUD shows.
  static float FormGauges() {
    return UIManager::Instance()->_Data()->_UI_InGame()->_InGame_Main->_CG_广智->alpha;
  }
  static Player_StateData& stats() { return *hero()->_Data(); }
  static PlayerMono组件& parts() { return *stats()._Mono组件; }
  static EnemyMono组件& form() { return *parts()._Mono组件_广智; }
  static std::string clip() { return form()._Ani->State(); }
  static State state() { return hero()->_FSM.currStateName; }
  static DataInfo_Player招式 Move(int id) { return MyDataManager::F_Get_Player_招式系数(id); }
  // Rows count from zero, so Level(0) is the form with nothing bought. An index past the table
  // throws here, unlike the game's own lookup, which settles on the last row.
  static const DataInfo_广智等级& Level(int index) {
    return MyDataManager::Instance()->_SOData_PlayerOther->_List_广智等级.at(index);
  }

  // A staggering blow of `damage` from just to his right.
  static void Strike(float damage = 40, bool staggers = true) {
    // The blow is given to the hero even while he is transformed; the form's health gauge is then
    // what shows the loss. It comes from one unit to his right, which sets the side he is knocked
    // back from.
    AttackInfo blow(damage);
    blow.atk_有僵直 = staggers;
    blow.atk_击退力度 = 10;
    blow.atk_Pos = hero()->object().Position() + Vec2{1, 0};
    hero()->BeAttack(blow);
  }

  // Undoes the checks made on entering: the form's object is off, his own model is opaque again
  // instead of at alpha 0, and the drag is his. Whether enemies and hero collide is a setting of
  // whole layers, so a move that left it off would outlast the form.
  static void ExpectHimselfAgain() {
    EXPECT_EQ(state(), State::正常移动);
    EXPECT_FALSE(form().object().Active());
    EXPECT_EQ(parts()._SR_Model->color.a, 1);
    EXPECT_EQ(parts()._Rb2D->drag, kHeroDrag);
    EXPECT_TRUE(Physics::LayersCollide(kEnemyLayer, kHeroLayer));
  }

  Gauge health, power, charge;
  std::vector<std::string> tips;
};

TEST_F(GuangzhiForm, HeTakesTheFormWithFullGaugesAndItsPowerDrainsAway) {
  Begin();
  const float heroHealth = stats()._Curr生命();
  Tap(kTransform);
  EXPECT_EQ(state(), State::广智救我);
  EXPECT_TRUE(form().object().Active());
  EXPECT_EQ(parts()._SR_Model->color.a, 0);
  EXPECT_EQ(clip(), "站立");
  EXPECT_TRUE(FindInWorld<C_特效>()) << "a puff of smoke";
  EXPECT_EQ(health.current, Level(0)._生命);
  EXPECT_EQ(charge.current, 0);
  EXPECT_EQ(charge.maximum, Level(0)._气势);
  // The maximum is the skill's duration, as the power drains by one each second. Half a second of
  // walking and ten of standing therefore cost 10.5 below, with 0.15 to spare for the frames that
  // the taps take.
  EXPECT_EQ(power.maximum, MyDataManager::F_Get_Player_技能(103)._持续时间);
  EXPECT_EQ(Music(), MusicOf("广智小曲"));
  EXPECT_EQ(FormGauges(), 1);

  Tap(kTransform);
  EXPECT_EQ(state(), State::广智救我) << "not within the first second";
  EXPECT_EQ(tips.back(), "冷却中...");

  Press("keyboard/d");
  RunFor(0.5f);
  EXPECT_EQ(clip(), "移动");
  Release("keyboard/d");
  RunFor(10);
  EXPECT_NEAR(power.current, power.maximum - 10.5f, 0.15f);
  EXPECT_EQ(stats()._Curr生命(), heroHealth);

  WaitUntil(
      "the power to run out", [] { return state() != State::广智救我; }, 30);
  ExpectHimselfAgain();
  EXPECT_EQ(Music(), MusicOf("Vesperin_悟空"));
  EXPECT_EQ(FormGauges(), 0);
  // This tap falls in the cooldown and must do nothing; the same key works once the cooldown has
  // been waited out.
  Tap(kTransform);
  EXPECT_EQ(state(), State::正常移动);
  RunFor(MyDataManager::F_Get_Player_技能(103)._冷却时间);
  Tap(kTransform);
  EXPECT_EQ(state(), State::广智救我);
}

TEST_F(GuangzhiForm, TheLightComboLandsItsThreeBlowsAndFillsTheCharge) {
  BeginTransformed();
  const auto wolf = SpawnTarget({3, 0});
  const float before = power.current;
  std::vector<std::string> clips;
  std::vector<float> knockBacks;
  float lost = 0;
  for (int blow = 0; blow < 3; ++blow) {
    Tap(kLight);
    RunFor(0.05f);
    clips.push_back(clip());
    // The wolf's loss is reckoned from a starting health of 1e6. `lost` holds the total up to the
    // last blow, so the wait ends as soon as the next one adds to it.
    WaitUntil("the blow to land", [&] { return 1e6f - wolf->_Data()._Curr生命 > lost; });
    lost = 1e6f - wolf->_Data()._Curr生命;
    knockBacks.push_back(wolf->_BeAttack_击退力度);
    // Waiting for the form to stand or move makes each tap a fresh press and not a queued one, and
    // the combo must still go on to its next blow.
    WaitUntil("the form to walk again", [] { return clip() == "站立" || clip() == "移动"; });
  }
  EXPECT_THAT(clips, testing::ElementsAre("Player_横扫", "Player_上挑", "Player_下劈"));
  float damage = 0, gained = 0, spent = 0;
  for (int id = 2001; id <= 2003; ++id) {
    damage += Move(id)._伤害系数 * Level(0)._攻击;
    gained += Move(id)._棍势值;
    spent += Move(id)._气力消耗;
  }
  // Near 1e6 a float moves in steps of 0.0625, so the sum cannot be expected to match more closely
  // than about 0.1.
  EXPECT_NEAR(lost, damage, 0.1f);
  EXPECT_THAT(knockBacks, testing::ElementsAre(Move(2001)._击退力度, Move(2002)._击退力度,
                                               Move(2003)._击退力度));
  EXPECT_FLOAT_EQ(charge.current, gained);
  // Only a bound can be given, because the power also drains with time while the blows are struck.
  EXPECT_LT(power.current, before - spent);
}

TEST_F(GuangzhiForm, AQueuedBlowFollowsAtOnceAndARollDropsIt) {
  BeginTransformed();
  Tap(kLight);
  RunFor(0.2f);
  // Pressed 0.2 s into the first blow, this one is remembered and follows without another press.
  // The third is queued in the same way below, but the roll after it clears it, and the form goes
  // back to standing.
  Tap(kLight);
  WaitUntil("the second blow", [] { return clip() == "Player_上挑"; });
  RunFor(0.2f);
  Tap(kLight);
  Tap(kRoll);
  WaitUntil("the form to walk again", [] { return clip() == "站立"; });
  EXPECT_NE(clip(), "Player_下劈");
  EXPECT_NE(clip(), "闪避") << "a roll ends the combo; it does not dodge";
}

// Pressing light again and again must not keep the form alive once its power is gone.
TEST_F(GuangzhiForm, MashingTheStaffDoesNotKeepTheFormForEver) {
  BeginTransformed();
  // About one second of power is left, while 60 presses at 0.1 s each last six seconds or more.
  // The loop can end early only because the form does.
  RunFor(power.current - 1);
  for (int press = 0; press < 60 && state() == State::广智救我; ++press) {
    Tap(kLight);
    RunFor(0.1f);
  }
  EXPECT_EQ(state(), State::正常移动);
  EXPECT_LT(power.current, 0.1f);
}

TEST_F(GuangzhiForm, TheDodgeIgnoresBlowsAndPassesThroughEnemies) {
  BeginTransformed();
  Tap(kRoll);
  EXPECT_EQ(clip(), "闪避");
  EXPECT_FALSE(Physics::LayersCollide(kEnemyLayer, kHeroLayer));
  const int told = health.told;
  const Vec2 velocity = parts()._Rb2D->velocity;
  Strike();
  EXPECT_EQ(health.told, told) << "not even a change of nothing";
  EXPECT_EQ(parts()._Rb2D->velocity, velocity) << "nor a knock-back";
  // By now the dodge is over and enemies are solid again, so the same blow that was ignored takes
  // its full 40 and staggers him.
  RunFor(0.3f);
  EXPECT_TRUE(Physics::LayersCollide(kEnemyLayer, kHeroLayer));

  Strike();
  EXPECT_EQ(health.current, health.maximum - 40);
  EXPECT_EQ(clip(), "受击");
  RunFor(0.35f);
  EXPECT_EQ(clip(), "站立");
}

TEST_F(GuangzhiForm, AHeavyBlowTakesLessAndIsNeverInterrupted) {
  BeginTransformed();
  Tap(kHeavy);
  EXPECT_EQ(clip(), "突刺_0");
  RunFor(0.55f);
  EXPECT_EQ(clip(), "突刺_1");
  EXPECT_FALSE(Physics::LayersCollide(kEnemyLayer, kHeroLayer));
  // This blow would stagger, yet 0.15 s later the thrust has gone on to its next clip instead of
  // 受击. Its 40 is scaled by the factor that the hero's stats give for charging.
  Strike();
  EXPECT_FLOAT_EQ(health.current, health.maximum - 40 * stats().蓄力状态承受伤害());
  RunFor(0.15f);
  EXPECT_EQ(clip(), "突刺_2");
  EXPECT_TRUE(Physics::LayersCollide(kEnemyLayer, kHeroLayer));

  // A light blow goes on through a blow that does not stagger.
  RunFor(0.4f);
  Tap(kLight);
  Strike(10, false);
  EXPECT_EQ(clip(), "Player_横扫");
}

struct Special {
  const char* press;
  const char* clip;
};

// Each parameter pairs the key pressed during a dodge with the clip of the great blow that it must
// start.
class FullCharge : public GuangzhiForm, public testing::WithParamInterface<Special> {};

TEST_P(FullCharge, OutOfADodgeEmptiesTheChargeWithAGreatBlow) {
  BeginTransformed();
  const auto wolf = SpawnTarget({4, 0});
  while (charge.current < charge.maximum) {
    Tap(kLight);
    RunFor(0.6f);
  }
  RunFor(0.5f);
  // The combo has driven the wolf off; the dodge is to end just short of him.
  PlaceHero({-4, 0});
  // The wolf is now seven units to his right, from -4 to 3. Its health is read only after this, so
  // that the combo's earlier damage does not count as the great blow's.
  wolf->object().SetPosition({3, 0});
  const float landed = wolf->_Data()._Curr生命;
  Tap(kRoll);
  Tap(GetParam().press);
  EXPECT_EQ(clip(), GetParam().clip);
  EXPECT_EQ(charge.current, 0);
  WaitUntil("the form to walk again", [] { return clip() == "站立"; });
  EXPECT_LT(wolf->_Data()._Curr生命, landed);

  // The great blow has emptied the charge, so the same roll and key must now lead to something
  // else.
  Tap(kRoll);
  RunFor(0.05f);
  Tap(GetParam().press);
  EXPECT_NE(clip(), GetParam().clip) << "not without a full charge";
}

// GoogleTest finds this overload through the type's namespace and shows the key in its messages in
// place of the struct's raw bytes.
void PrintTo(const Special& special, std::ostream* out) { *out << special.press; }

INSTANTIATE_TEST_SUITE_P(GuangzhiForm, FullCharge,
                         testing::Values(Special{kLight, "大风车"}, Special{kHeavy, "撑杆跳"}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(GuangzhiForm, TheThrustLeavesTheChargeAndEveryMoveCostsPower) {
  BeginTransformed();
  Tap(kLight);
  RunFor(0.5f);
  const float filled = charge.current;
  const float before = power.current;
  Tap(kHeavy);
  // Read straight after the tap, so that the cost stands out from the steady drain; 0.05 allows
  // for the frames of the tap itself.
  EXPECT_NEAR(power.current, before - Move(2004)._气力消耗, 0.05f) << "even on nothing";
  WaitUntil("the form to walk again", [] { return clip() == "站立"; });
  EXPECT_EQ(charge.current, filled);
}

TEST_F(GuangzhiForm, AHeavyBlowOnTheLastPowerFinishesBeforeTheFormEnds) {
  BeginTransformed();
  // With 0.3 s of power left, the form is out of power by the time of the check half a second into
  // the thrust, and it is the unfinished thrust that still holds it.
  RunFor(power.current - 0.3f);
  Tap(kHeavy);
  RunFor(0.5f);
  EXPECT_EQ(state(), State::广智救我);
  EXPECT_EQ(clip(), "突刺_1");
  WaitUntil("the form to end", [] { return state() != State::广智救我; });
  ExpectHimselfAgain();
}

// However the form ends, in the middle of whatever it is doing, he is himself again: solid to
// enemies, with his own drag, and the next form takes blows as usual.
enum class Ending { formBroken, heroKilled, mapSwitched };

struct Cut {
  Ending ending;
  const char* during;
};

class EveryEnding : public GuangzhiForm, public testing::WithParamInterface<Cut> {};

TEST_P(EveryEnding, LeavesNothingBehind) {
  BeginTransformed();
  const Cut cut = GetParam();
  Tap(cut.during);
  // The keys are compared as pointers, which works because the cuts below are built from kHeavy
  // and kRoll themselves; a literal written out there need not compare equal. The thrust passes
  // through enemies only later in its course, hence 0.55 s, whereas the roll does so from its
  // start.
  RunFor(cut.during == kHeavy ? 0.55f : 0.1f);
  // The move must have switched the collision off already, or the ending would have nothing to
  // undo.
  ASSERT_FALSE(Physics::LayersCollide(kEnemyLayer, kHeroLayer));
  switch (cut.ending) {
    case Ending::formBroken:
      Strike(1e5f);
      break;
    case Ending::heroKilled:
      hero()->F_杀死玩家();
      break;
    case Ending::mapSwitched:
      GoToMap(101);
      break;
  }
  ASSERT_NE(state(), State::广智救我);
  EXPECT_FALSE(form().object().Active());
  EXPECT_EQ(parts()._SR_Model->color.a, 1);
  EXPECT_TRUE(Physics::LayersCollide(kEnemyLayer, kHeroLayer));
  if (cut.ending != Ending::heroKilled) {
    EXPECT_EQ(parts()._Rb2D->drag, kHeroDrag);
  }
  // A further second gives anything that the cut move had still to do time to come due.
  RunFor(1);
  EXPECT_TRUE(Physics::LayersCollide(kEnemyLayer, kHeroLayer)) << "nothing comes back to undo it";
}

void PrintTo(const Cut& cut, std::ostream* out) {
  *out << static_cast<int>(cut.ending) << " during " << cut.during;
}

INSTANTIATE_TEST_SUITE_P(GuangzhiForm, EveryEnding,
                         testing::Values(Cut{Ending::formBroken, kHeavy},
                                         Cut{Ending::heroKilled, kRoll},
                                         Cut{Ending::heroKilled, kHeavy},
                                         Cut{Ending::mapSwitched, kRoll},
                                         Cut{Ending::mapSwitched, kHeavy}),
                         [](const auto& info) { return std::to_string(info.index); });

// The form that ended in a thrust leaves the next one neither shielded from blows nor asking the
// hero for the thrust's cost in stamina.
TEST_F(GuangzhiForm, TheNextFormIsAsTheFirst) {
  BeginTransformed([] {
    // Nine of these would bring the cooldown below a second, where it is held at one, so the 1.1 s
    // waited after the map switch is enough.
    for (int i = 0; i < 9; ++i) data()->F_添加_PlayerLevel_BuffVal(1602);
  });
  Tap(kHeavy);
  RunFor(0.55f);
  GoToMap(101);
  RunFor(1.1f);
  // With no stamina at all the form must still be granted; a cost left over from the cut thrust
  // would refuse it.
  stats()._Curr气力(0);
  Tap(kTransform);
  ASSERT_EQ(state(), State::广智救我) << "a cooldown shortened below a second is a second";
  Strike();
  EXPECT_EQ(health.current, health.maximum - 40);
  EXPECT_EQ(clip(), "受击");
}

TEST_F(GuangzhiForm, AFormLevelBeyondTheTableIsItsLastRow) {
  BeginTransformed([] {
    // Six of these raise the form's level past the end of the table before he transforms, so the
    // first maximum told is already the last row's.
    for (int i = 0; i < 6; ++i) data()->F_添加_PlayerLevel_BuffVal(106);
  });
  const auto& levels = MyDataManager::Instance()->_SOData_PlayerOther->_List_广智等级;
  EXPECT_EQ(health.maximum, levels.back()._生命);
}

}  // namespace
}  // namespace piying
