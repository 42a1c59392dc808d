// What the HUD and the widgets show, and what touching them does.
#include "ui/hud.h"

#include "engine/core/clock.h"
#include "game/input_manager.h"
#include "support/game_fixture.h"
#include "ui/displays.h"
#include "ui/ui_manager.h"
#include "ui/widgets.h"

namespace piying {
namespace {

// The three getters look their object up at every call, so they stay right after a Reboot, which a
// reference kept from before would not.
class Hud : public GameTest {
 protected:
  static Ref<UIManager> ui() { return UIManager::Instance(); }
  static UI_InGame_Main& hud() { return ui()->Hud(); }
  static Ref<MyInputManager> input() { return MyInputManager::Instance(); }

  void StartByTouch(PlayerItemDataInfo save = {}) {
    // The layout has to be chosen before the Reboot that takes it up, and the stage is started on
    // the engine that comes out of it.
    options.options["layout"] = "touch";
    Reboot();
    StartOnEmptyStage(std::move(save));
  }
  void Touch(PointerEvent::Phase phase, Vec2 position, int finger = 0) {
    engine->Post(PointerEvent{phase, position, finger});
    // One step for every event, so that a press, a move and a release are handled in separate
    // frames.
    Step();
  }
  static PlayerItemDataInfo WellEquipped() {
    PlayerItemDataInfo save;
    save._解锁_定身术 = save._解锁_出租云 = save._解锁_AK = true;
    save._Dict_精魄解锁状态[kGhostSpirit] = true;
    return save;
  }
};

// Each event carries a different number out of ten, so a gauge that listened to another's event
// would show the wrong tenth. The gauges below stand in the order of the events: stamina comes
// third and must read 0.3.
TEST_F(Hud, EveryGaugeFollowsItsOwnEvent) {
  StartOnEmptyStage();
  EventArgs_Player_生命_Change::Trigger(1, 1, 10);
  EventArgs_Player_法力_Change::Trigger(2, 1, 10);
  EventArgs_Player_气力_Change::Trigger(3, 1, 10);
  EventArgs_Player_酒_Change::Trigger(4, 1, 10);
  EventArgs_Player_经验_Change::Trigger(5, 1, 10);
  EventArgs_Player_化形_生命_Change::Trigger(6, 1, 10);
  EventArgs_Player_化形_神力_Change::Trigger(7, 1, 10);
  EventArgs_Player_化形_蓄力_Change::Trigger(8, 1, 10);
  EventArgs_Player_蓄力_Change::Trigger(9, 1, 10);
  const auto& h = hud();
  float tenths = 0;
  for (const auto& gauge :
       {h._能量条_生命, h._能量条_法力, h._能量条_气力, h._能量条_酒, h._能量条_经验,
        h._能量条_广智_生命, h._能量条_广智_神力, h._能量条_广智_蓄力}) {
    EXPECT_FLOAT_EQ(gauge->_Img_实->Fill(), ++tenths / 10);
  }
  EXPECT_FLOAT_EQ(h._C_蓄力->_Img_实->Fill(), 0.9f);

  EventArgs_Player_豆子_Change::Trigger(2, 1, 3);
  // The beans take a moment to fade, and after 0.35 seconds two are fully opaque and the third
  // fully clear.
  RunFor(0.35f);
  const auto& beans = h._C_蓄力->_List_豆子图片;
  EXPECT_TRUE(beans[0]->color.a == 1 && beans[1]->color.a == 1 && beans[2]->color.a == 0);
}

TEST_F(Hud, TheGourdCountsItsDrinksAndSpentStaminaGlows) {
  StartOnEmptyStage();
  const auto& h = hud();
  EventArgs_Player_酒_Change::Trigger(3, 1, 4);
  EXPECT_EQ(h._能量条_酒->count->text, "3");
  EventArgs_Player_酒_Change::Trigger(0, 1, 4);
  EXPECT_EQ(h._能量条_酒->count->text, "0");

  const Ref<Object>& spent = h._能量条_气力->emptyMark;
  // Stamina can be overdrawn, so the mark must glow below zero as well as at zero, while as little
  // as 0.5 out of 100 puts it out.
  for (const auto& [stamina, glows] : {std::pair{-0.01f, true}, {0.f, true}, {0.5f, false}}) {
    EventArgs_Player_气力_Change::Trigger(stamina, 1, 100);
    EXPECT_EQ(spent->Active(), glows) << stamina;
  }
}

TEST_F(Hud, TheGhostOfHealthTrailsAWoundAndLeadsAHealing) {
  StartOnEmptyStage();
  const auto health = hud()._能量条_生命.As<ItemUI_Player_生命值>();
  // On a wound the front bar jumps and the ghost follows by a twentieth of the gap in a step: from
  // 1 towards 0.4 that is 0.03, which leaves 0.97.
  health->F_SetVal(40, 100);
  Step();
  EXPECT_FLOAT_EQ(health->_Img_实->Fill(), 0.4f);
  EXPECT_NEAR(health->_Img_虚->Fill(), 0.97f, 1e-4);
  EXPECT_EQ(health->_Img_虚->color, health->_虚_扣血);

  // On a healing the two change places. The ghost jumps to 0.7 and the front bar creeps after it,
  // by a twentieth of 0.3, from 0.4 to 0.415.
  health->F_SetVal(70, 100);
  Step();
  EXPECT_NEAR(health->_Img_实->Fill(), 0.415f, 1e-4);
  EXPECT_FLOAT_EQ(health->_Img_虚->Fill(), 0.7f);
  EXPECT_EQ(health->_Img_虚->color, health->_虚_回血);
}

TEST_F(Hud, LevelAndExperiencePopUpUnlessNothingWasGained) {
  StartOnEmptyStage();
  // Longer than a popup lasts, so nothing shown at the start is still there to be mistaken for the
  // answer to the next event.
  RunFor(4);
  // The second argument is the experience gained, and a negative gain must neither write the text
  // nor show the group.
  EventArgs_Player_经验_Change::Trigger(5, -1, 10);
  RunFor(0.5f);
  EXPECT_TRUE(hud()._CG_经验->alpha == 0 && hud()._Text_经验->text.empty());

  // At exactly this level the first lock is gone and the second is still in place.
  const int level = data()->_SOData_Player->第二个豆等级;
  EventArgs_Player_经验_Change::Trigger(5, 12, 10);
  EventArgs_Player_等级_Change::Trigger(level);
  // Both popups are still at full strength after 3.2 seconds and gone half a second later.
  RunFor(3.2f);
  EXPECT_EQ(hud()._Text_经验->text, "+12");
  EXPECT_TRUE(hud()._CG_经验->alpha == 1 && hud()._CG_等级->alpha == 1);
  EXPECT_TRUE(!hud()._C_蓄力->_豆子锁1->Active() && hud()._C_蓄力->_豆子锁2->Active());
  RunFor(0.5f);
  EXPECT_TRUE(hud()._CG_经验->alpha == 0 && hud()._CG_等级->alpha == 0);
}

TEST_F(Hud, SkillsShowTheirUnlockTheirCooldownAndTheirCost) {
  StartOnEmptyStage(WellEquipped());
  const auto spell = hud()._GO_定身术;
  for (const float seconds : {0.75f, 2.f}) {  // the second replaces the first
    ui()->F_UI_定身术CD(seconds);
    ui()->F_UI_精魄CD(seconds);
    ui()->F_UI_化形CD(seconds);
    RunFor(0.5f);
  }
  // Half a second of the two-second cooldown has passed. The spell's picture empties and shows the
  // 1.5 seconds left, 0.75, while the spirit's fills and shows the 0.5 seconds gone, 0.25.
  EXPECT_NEAR(spell->Find("CD")->Get<Image>()->Fill(), 0.75f, 0.01f);
  EXPECT_NEAR(hud()._Img_精魄->Fill(), 0.25f, 0.01f);
  // WellEquipped does not unlock this one, and starting its cooldown does not bring its icon up.
  EXPECT_FALSE(hud()._GO_化形->Active());

  // Mana equal to the cost is enough: the 底 picture shows at one point less and goes at the exact
  // cost.
  const float cost = MyDataManager::F_Get_Player_技能(101)._法力消耗;
  EventArgs_Player_法力_Change::Trigger(cost - 1, 1, 100);
  EXPECT_TRUE(spell->Find("底")->Active());
  EventArgs_Player_法力_Change::Trigger(cost, 1, 100);
  EXPECT_FALSE(spell->Find("底")->Active());

  for (const bool wolf : {true, false}) {
    hud().F_化形_广智(wolf);
    EXPECT_EQ(hud()._GO_化形->Active(), wolf);
    EXPECT_EQ(spell->Active(), !wolf);
    // A difference of a whole 1 means that one group is fully shown while the other is fully
    // hidden.
    EXPECT_EQ(hud()._CG_广智->alpha - hud()._CG_Player->alpha, wolf ? 1 : -1);
  }
}

TEST_F(Hud, ASpiritWithoutAPortraitShowsTheTemplatesInstead) {
  StartOnEmptyStage(WellEquipped());
  const auto own = Asset<Picture>::Load("icons/spells/clones");
  // The icons are changed in a copy, which then takes the table's place, so the table that was
  // loaded keeps its own.
  auto table = std::make_shared<SOData_Player>(*data()->_SOData_Player);
  for (auto& skill : table->_List_Player技能) {
    if (skill._技能ID == kGhostSpirit) skill._技能图标 = {};
    if (skill._技能ID == kGhostSpirit + 1) skill._技能图标 = own;
  }
  data()->_SOData_Player = Asset<SOData_Player>(table);
  const Image& portrait = *hud()._Img_精魄_头像;
  const auto anonymous = Asset<Picture>::Load("UI/hud/spirit_wisp");
  // The last round goes back to the spirit without a picture, which shows that the template's
  // portrait is put back and the previous spirit's does not linger.
  for (const bool hasOwn : {false, true, false}) {
    record()._当前使用精魄 = kGhostSpirit + (hasOwn ? 1 : 0);
    record()._Dict_精魄解锁状态[record()._当前使用精魄] = true;
    // Starting the cooldown is what makes the HUD take up the new spirit's portrait here.
    ui()->F_UI_精魄CD(1);
    EXPECT_EQ(portrait.picture, hasOwn ? own : anonymous);
  }
}

TEST_F(Hud, TouchButtonsRaiseTheirKeysAndNeverTakeTheSelection) {
  StartByTouch(WellEquipped());
  EventArgs_Player_修行点_Change::Trigger(1);
  GameManager::_CanPlay = false;  // the hero keeps out of it
  RunFor(0.5f);                   // the title selects its start button after a moment
  Interface::Select(nullptr);
  auto& keys = *input();
  const struct {
    Ref<Component> button;
    std::vector<Event<>*> events;
  } controls[] = {{hud()._MyBtn_轻攻击, {&keys._Key_Down_轻攻击, &keys._Key_Up_轻攻击}},
                  {hud()._Btn_重攻击, {&keys._Key_Down_重攻击, &keys._Key_Up_重攻击}},
                  {hud()._MyBtn_跳跃, {&keys._Key_Down_跳跃, &keys._Key_Up_跳跃}},
                  {hud()._Btn_棍花, {&keys._Key_Down_棍花, &keys._Key_Up_棍花}},
                  {hud()._MyBtn_闪避, {&keys._Key_Down_翻滚}},
                  {hud()._MyBtn_喝酒, {&keys._Key_Down_饮酒}},
                  {hud()._MyBtn_精魄, {&keys._Key_Down_精魄}},
                  {hud()._MyBtn_电话, {&keys._Key_Down_出租云}},
                  {hud()._MyBtn_AK, {&keys._Key_Down_AK}},
                  {hud()._Btn_修行按钮, {&keys._Key_Down_修行}},
                  {ui()->F_Get_ItemUI_交互(), {&keys._Key_Down_交互}}};
  std::vector<Event<>*> raised;
  // All the listeners are in place before the first click, so a button that raised another
  // button's key would be caught too. The event is captured by value because the loop variable
  // moves on.
  for (const auto& control : controls) {
    for (Event<>* event : control.events) event->Add(ui(), [&, event] { raised.push_back(event); });
  }
  for (const auto& control : controls) {
    Click(control.button->object(), 0);
    // The exchange empties the list for the next button. The comparison covers the order as well:
    // down comes before up.
    EXPECT_EQ(std::exchange(raised, {}), control.events) << control.button->object().name;
  }
  // A direction key must find nothing selected to move on from, after all those clicks.
  Tap("keyboard/down");
  EXPECT_FALSE(Interface::Selected());

  GameManager::_CanPlay = true;
  Click(hud()._Btn_暂停游戏->object(), 0);
  EXPECT_EQ(ui()->_当前状态_只读, Enum_UIState::游戏暂停界面);
}

TEST_F(Hud, TheSettingChoosesTheStickThatSteers) {
  using enum PointerEvent::Phase;
  StartByTouch();
  const auto push = [&](Vec2 from) {
    Touch(Down, from);
    Touch(Move, from + Vec2{300, 0});
    // The steering is read while the finger is still down, before the release below.
    const float steering = MyInputManager::Horizontal;
    Touch(Up, from);
    return steering;
  };
  const Vec2 anywhere{700, 600};
  EXPECT_FLOAT_EQ(push(anywhere), 1);

  ui()->F_设置摇杆类型(true);
  // With the fixed stick a push elsewhere on the screen does nothing, and the same push begun on
  // the stick itself steers fully.
  EXPECT_EQ(push(anywhere), 0);
  EXPECT_FLOAT_EQ(push(hud()._固定摇杆->object().Position()), 1);
}

TEST_F(Hud, KeyHintsFollowTheDeviceLastUsed) {
  StartOnEmptyStage(WellEquipped());
  Object& prompt = ui()->F_Get_ItemUI_交互()->object();
  // The gamepad comes first, so the keyboard has to turn its hints off again as well as show its
  // own.
  for (const std::string control : {"gamepad/rightStick/up", "keyboard/z"}) {
    Tap(control);
    for (Object* icon : {&*hud()._GO_定身术, &*hud()._GO_精魄, &prompt}) {
      EXPECT_EQ(icon->Find("Pad")->Active(), control.starts_with("gamepad"));
      EXPECT_EQ(icon->Find("Key")->Active(), control.starts_with("keyboard"));
    }
  }
}

TEST_F(Hud, WidgetsAreTheirOwnersAloneAndFollowTheWorld) {
  StartOnEmptyStage();
  const auto plain = ui()->F_Get_ItemUI_EnemyHP();
  const auto shielded = ui()->F_Get_ItemUI_EnemyHP_带盾();
  // A third widget is set to a quarter, and the first must stay full: every request hands out a
  // bar of its own.
  ui()->F_Get_ItemUI_EnemyHP()->F_SetVal(1, 4);
  shielded->F_SetVal_盾(0, 4);
  EXPECT_EQ(plain->_ItemUI_生命值->_Img_实->Fill(), 1);
  EXPECT_EQ(shielded->_ItemUI_生命值->_Img_实->Fill(), 1);

  // The ghost of the shield drains in game time: ten steps at a time scale of 0 leave it full, and
  // two seconds at 1 empty it.
  Clock::SetTimeScale(0);
  Step(10);
  EXPECT_EQ(shielded->_ItemUI_盾值->_Img_虚->Fill(), 1);
  Clock::SetTimeScale(1);
  RunFor(2);
  EXPECT_LT(shielded->_ItemUI_盾值->_Img_虚->Fill(), 0.01f);

  const auto label = ui()->F_Get_ItemUI_文本();
  const auto target = Object::Create("Target");
  label->F_SetTarget(target);
  target->SetPosition(Camera::Main()->object().Position() + Vec2{8, -3});
  Step();
  // The label stands where the camera sees its target. With the middle of the screen at (960, 540)
  // and 60 pixels to a unit, 8 right and 3 down give (1440, 360).
  EXPECT_LT(Distance(label->object().Position(), {1440, 360}), 1);

  const auto boss = ui()->F_Get_ItemUI_BossHP();
  // The part from the underscore on is not shown, and a name without one is left whole.
  for (const char* name : {"黄眉_2", "黄眉"}) {
    boss->F_设置名字(name);
    EXPECT_EQ(boss->_Text_Name->text, "黄眉");
  }
}

// It counts the pictures shown, each at the time scale over the real time since the one before.
TEST_F(Hud, TheFrameRateIsShownToDevelopersOnlyAtTheTimeScaleOverTheRealTime) {
  StartOnEmptyStage();
  EXPECT_FALSE(FindInWorld<UI_帧率>());
  // The label is there but inactive, so the plain search misses it and the search through
  // everything finds it.
  EXPECT_TRUE(WorldRoot().GetInChildren<UI_帧率>(Search::Everything));

  options.options["test-panel"] = "on";
  Reboot();
  StartOnEmptyStage();
  const auto label = FindInWorld<UI_帧率>()->object().Get<Text>();
  RunFor(1);
  EXPECT_EQ(label->text, "FPS:60.00");
  // The pause sets the time scale to 0, and 0 over any real time is shown as 0.00. The wait gives
  // the label time to refresh.
  Tap("keyboard/escape");
  RunFor(0.8f);
  EXPECT_EQ(label->text, "FPS:0.00");
}

}  // namespace
}  // namespace piying
