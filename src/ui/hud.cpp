/*
 * Feeds the in-play display from two sources: events that the hero raises, and unlock flags in the
 * save record. OnCreate looks up the parts inside the spell icons, then OnStart wires the buttons
 * to the input manager and subscribes gauges, marks and labels to the events. After that the
 * display changes when an event arrives or when another screen calls one of the public methods.
 * Cooldown sweeps and pop-ups are tweens, and an older one is killed before its successor starts,
 * so two never drive the same image or group.
 */
#include "ui/hud.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "game/data_manager.h"
#include "game/input_manager.h"
#include "game/launcher.h"
#include "ui/levelling_screen.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

// Rows of the skill table.
constexpr int kImmobilise = 101, kStealth = 102, kClones = 104;
// As the change of an experience event: the gauge moves, but nothing was gained.
constexpr float kSilentChange = -1;

const PlayerItemDataInfo& Save() { return MyDataManager::Instance()->_Data_SL(); }

// Fades in for 0.3 s, stays for 3 s and fades out for 0.3 s, 3.6 s in all. Killing the group's
// earlier tweens matters when changes come close together: the old fade-out would otherwise hide
// the new message early.
void PopUp(const Ref<CanvasGroup>& group) {
  KillTweens(group);
  Sequence().Append(FadeTo(group, 1, 0.3f)).Hold(3).Append(FadeTo(group, 0, 0.3f));
}

// `running` is the caller's own handle, so it must outlive the call: the next sweep uses it to
// stop this one. Linear easing makes the fill proportional to the time left, so a shade going from
// 1 to 0 over 8 s stands at 0.5 after 4 s.
void Sweep(Tween& running, const Ref<Image>& image, float from, float to, float seconds) {
  running.Kill();
  image->SetFill(from);
  running = FillTo(image, to, seconds).Eased(Ease::Linear);
}

// A locked spell only has its icon hidden; no tween is started and the old handle is left alone.
void CoolDown(Tween& running, Object& icon, const Ref<Image>& shade, bool unlocked, float seconds) {
  icon.SetActive(unlocked);
  if (unlocked) Sweep(running, shade, 1, 0, seconds);
}

// Alpha alone would leave an invisible group still catching touches, so both are switched
// together.
void Show(CanvasGroup& group, bool shown) {
  group.alpha = shown ? 1 : 0;
  group.blocksPointer = shown;
}

// From now on the gauge shows whatever the event reports.
template <class Record, class Gauge>
void Track(const Ref<Gauge>& gauge) {
  // The gauge is both the subscriber and the captured target. Its type is a template parameter
  // because the charge gauge is of another class than the bars and shares only F_SetVal with them.
  Record::Subscribe(gauge, [gauge](const Record& args) {
    gauge->F_SetVal(static_cast<float>(args._当前Val), static_cast<float>(args._最大Val));
  });
}

float ManaCost(int spell) { return MyDataManager::F_Get_Player_技能(spell)._法力消耗; }

}  // namespace

// The names must match what the layout binds to. `_CG_经验` is not listed because OnStart takes it
// from the object of the experience gauge.
void UI_InGame_Main::Describe(Fields& f) {
  f("_RectBasePos_ItemUI_EnemyHP_Boss", _RectBasePos_ItemUI_EnemyHP_Boss, kRequired);
  f("_RectBasePos_ItemUI_EnemyHP", _RectBasePos_ItemUI_EnemyHP, kRequired);
  f("_RectBasePos_Tips", _RectBasePos_Tips, kRequired);

  f("_CG_Player", _CG_Player, kRequired);
  f("_能量条_生命", _能量条_生命, kRequired);
  f("_能量条_法力", _能量条_法力, kRequired);
  f("_能量条_气力", _能量条_气力, kRequired);
  f("_能量条_酒", _能量条_酒, kRequired);
  f("_C_蓄力", _C_蓄力, kRequired);
  f("_CG_广智", _CG_广智, kRequired);
  f("_能量条_广智_生命", _能量条_广智_生命, kRequired);
  f("_能量条_广智_神力", _能量条_广智_神力, kRequired);
  f("_能量条_广智_蓄力", _能量条_广智_蓄力, kRequired);
  f("_CG_等级", _CG_等级, kRequired);
  f("_Text_等级", _Text_等级, kRequired);
  f("_能量条_经验", _能量条_经验, kRequired);
  f("_Text_经验", _Text_经验, kRequired);

  f("_GO_定身术", _GO_定身术, kRequired);
  f("_GO_聚形散气", _GO_聚形散气, kRequired);
  f("_GO_化形", _GO_化形, kRequired);
  f("_GO_身外身法", _GO_身外身法, kRequired);
  f("_GO_精魄", _GO_精魄, kRequired);
  f("_Img_精魄", _Img_精魄, kRequired);
  f("_Img_精魄_头像", _Img_精魄_头像, kRequired);

  f("_Btn_暂停游戏", _Btn_暂停游戏, kRequired);
  f("_Btn_修行按钮", _Btn_修行按钮, kRequired);
  f("_Ani_修行按钮", _Ani_修行按钮, kRequired);
  f("_MyBtn_精魄", _MyBtn_精魄, kRequired);
  f("_MyBtn_电话", _MyBtn_电话, kRequired);
  f("_MyBtn_AK", _MyBtn_AK, kRequired);
  // From here to the sticks the fields are optional, so code that uses them has to allow for their
  // absence.
  f("_MyBtn_喝酒", _MyBtn_喝酒);
  f("_MyBtn_跳跃", _MyBtn_跳跃);
  f("_MyBtn_轻攻击", _MyBtn_轻攻击);
  f("_MyBtn_闪避", _MyBtn_闪避);
  f("_Btn_棍花", _Btn_棍花);
  f("_Btn_重攻击", _Btn_重攻击);
  f("_自由摇杆", _自由摇杆);
  f("_固定摇杆", _固定摇杆);
  f("_UI_InGame_Main_修行", _UI_InGame_Main_修行, kRequired);
}

void UI_InGame_Main::Expose(Operations& operations) {
  operations("F_暂停游戏", this, &UI_InGame_Main::F_暂停游戏);
  operations("F_继续游戏", this, &UI_InGame_Main::F_继续游戏);
}

void UI_InGame_Main::OnCreate() {
  // Taken before F_设置精魄图片 can overwrite the picture, since it is the fallback for spirits without
  // an icon.
  anonymousSpirit_ = _Img_精魄_头像->picture;
  // Each spell icon must hold a child "底", the mark for too little mana, and a child "CD" with an
  // Image, the cooldown shade.
  const auto findParts = [](const Ref<Object>& icon, Ref<Object>& mark, Ref<Image>& shade) {
    mark = icon->Find("底");
    shade = icon->Find("CD")->Get<Image>();
  };
  findParts(_GO_定身术, _GO_定身术_法力不足, _Img_定身术_CD);
  findParts(_GO_聚形散气, _GO_聚形散气_法力不足, _Img_聚形散气_CD);
  findParts(_GO_化形, _GO_化形_法力不足, _Img_化形_CD);
  findParts(_GO_身外身法, _GO_身外身法_法力不足, _Img_身外身法_CD);
}

void UI_InGame_Main::OnStart() {
  // Must come before ShowProgress, which writes to this group.
  _CG_经验 = _能量条_经验->object().Get<CanvasGroup>();
  ShowProgress(false);
  F_设置摇杆类型();
  WireControls();
  WatchHero();
  // First, so that once the screen is open the same key closes it.
  MyInputManager::Instance()->_Key_Down_修行.Add(_UI_InGame_Main_修行,
                                                 &UI_InGame_Main_修行::F_打开修行面板);
  // Hides by alpha rather than by SetActive, because ShowSpirit activates the icon again whenever
  // the spirit is unlocked.
  if (const auto spirit = _GO_精魄->Get<CanvasGroup>(); spirit && Lunch::_关闭多余UI)
    spirit->alpha = 0;
}

void UI_InGame_Main::WireControls() {
  using Input = MyInputManager;
  const Ref<Input> input = Input::Instance();
  // Skips buttons that the layout lacks. `up` is given only for actions that also need the
  // release, such as jump or heavy attack.
  const auto wire = [&](const Ref<MyButton>& button, void (Input::*down)(),
                        void (Input::*up)() = nullptr) {
    if (!button) return;
    button->_Down.Add(input, down);
    if (up) button->_Up.Add(input, up);
  };
  _Btn_暂停游戏->onClick.Add(UIManager::Instance(), &UIManager::F_InGame_暂停游戏);
  wire(_MyBtn_喝酒, &Input::F_Key_Down_饮酒);
  wire(_MyBtn_跳跃, &Input::F_Key_Down_跳跃, &Input::F_Key_Up_跳跃);
  wire(_MyBtn_轻攻击, &Input::F_Key_Down_轻攻击, &Input::F_Key_Up_轻攻击);
  wire(_MyBtn_闪避, &Input::F_Key_Down_翻滚);
  wire(_MyBtn_精魄, &Input::F_Key_Down_精魄);
  wire(_MyBtn_电话, &Input::F_Key_Down_出租云);
  wire(_MyBtn_AK, &Input::F_Key_Down_AK);
  wire(_Btn_棍花, &Input::F_Key_Down_棍花, &Input::F_Key_Up_棍花);
  wire(_Btn_重攻击, &Input::F_Key_Down_重攻击, &Input::F_Key_Up_重攻击);
  _Btn_修行按钮->onClick.Add(input, &Input::F_Key_Down_修行);
}

void UI_InGame_Main::WatchHero() {
  Track<EventArgs_Player_生命_Change>(_能量条_生命);
  Track<EventArgs_Player_法力_Change>(_能量条_法力);
  Track<EventArgs_Player_气力_Change>(_能量条_气力);
  Track<EventArgs_Player_蓄力_Change>(_C_蓄力);
  Track<EventArgs_Player_酒_Change>(_能量条_酒);
  // Experience has two listeners: this one moves the gauge, and OnExperience writes the label and
  // pops the group up.
  Track<EventArgs_Player_经验_Change>(_能量条_经验);
  Track<EventArgs_Player_化形_生命_Change>(_能量条_广智_生命);
  Track<EventArgs_Player_化形_神力_Change>(_能量条_广智_神力);
  Track<EventArgs_Player_化形_蓄力_Change>(_能量条_广智_蓄力);

  // Each mark is there while its spell costs more mana than is left.
  法力消耗_定身术 = ManaCost(kImmobilise);
  法力消耗_聚形散气 = ManaCost(kStealth);
  法力消耗_身外身法 = ManaCost(kClones);
  // The comparison is strict: with a cost of 30, the mark shows at 29 mana and is gone at 30.
  EventArgs_Player_法力_Change::Subscribe(this, [this](const EventArgs_Player_法力_Change& args) {
    _GO_定身术_法力不足->SetActive(args._当前Val < 法力消耗_定身术);
    _GO_聚形散气_法力不足->SetActive(args._当前Val < 法力消耗_聚形散气);
    _GO_身外身法_法力不足->SetActive(args._当前Val < 法力消耗_身外身法);
  });

  EventArgs_Player_豆子_Change::Subscribe(this, [this](const EventArgs_Player_豆子_Change& args) {
    _C_蓄力->F_Set豆子(args._当前Val);
  });
  EventArgs_Player_等级_Change::Subscribe(this, &UI_InGame_Main::OnLevel);
  EventArgs_Player_经验_Change::Subscribe(this, &UI_InGame_Main::OnExperience);
  EventArgs_Player_修行点_Change::Subscribe(this, &UI_InGame_Main::F_修行点_Change);
}

// A bean's lock disappears on reaching its level: with a threshold of 10 it is shown at level 9
// and hidden at level 10.
void UI_InGame_Main::OnLevel(const EventArgs_Player_等级_Change& args) {
  const SOData_Player& table = *MyDataManager::Instance()->_SOData_Player;
  _Text_等级->text = std::to_string(args._当前Val);
  _C_蓄力->_豆子锁1->SetActive(args._当前Val < table.第二个豆等级);
  _C_蓄力->_豆子锁2->SetActive(args._当前Val < table.第三个豆等级);
  PopUp(_CG_等级);
}

void UI_InGame_Main::OnExperience(const EventArgs_Player_经验_Change& args) {
  // A silent change clears the label and skips the pop-up. Any other change, 50 for instance, is
  // written as "+50" and pops up.
  if (args._变动Val == kSilentChange) {
    _Text_经验->text = "";
    return;
  }
  _Text_经验->text = Format("+{}", args._变动Val);
  PopUp(_CG_经验);
}

void UI_InGame_Main::F_修行点_Change(const EventArgs_Player_修行点_Change& args) {
  const bool unspent = args._当前Val > 0;
  // Hiding the button is optional, so the animation is chosen either way: floating while points
  // are unspent, still at zero.
  if (Lunch::_在没有修行点的时候隐藏按钮) _Btn_修行按钮->object().SetActive(unspent);
  _Ani_修行按钮->Play(unspent ? "修行按钮_浮动" : "修行按钮_静止");
}

void UI_InGame_Main::F_设置技能的显示() {
  const PlayerItemDataInfo& save = Save();
  _GO_定身术->SetActive(save._解锁_定身术);
  _GO_聚形散气->SetActive(save._解锁_聚形散气);
  _GO_化形->SetActive(save._解锁_化形_广智);
  _GO_身外身法->SetActive(save._解锁_身外身法);
  ShowSpirit();
  _MyBtn_电话->object().SetActive(save._解锁_出租云);
  _MyBtn_AK->object().SetActive(save._解锁_AK);
}

// A spirit missing from the dictionary counts as locked, just like one stored as false. The
// portrait is set only when the icon is shown.
bool UI_InGame_Main::ShowSpirit() {
  const int spirit = Save()._当前使用精魄;
  const bool* entry = Save()._Dict_精魄解锁状态.Find(spirit);
  const bool unlocked = entry && *entry;
  _GO_精魄->SetActive(unlocked);
  if (unlocked) F_设置精魄图片(spirit);
  return unlocked;
}

// A spirit without a portrait of its own shows the template's, rather than a blank.
void UI_InGame_Main::F_设置精魄图片(int 当前精魄ID) {
  const Asset<Picture> portrait = MyDataManager::F_Get_Player_技能(当前精魄ID)._技能图标;
  _Img_精魄_头像->picture = portrait ? portrait : anonymousSpirit_;
}

void UI_InGame_Main::F_UI_定身术CD(float time) {
  CoolDown(_tw_定身术CD_CD, *_GO_定身术, _Img_定身术_CD, Save()._解锁_定身术, time);
}

void UI_InGame_Main::F_UI_聚形散气CD(float time) {
  CoolDown(_tw_聚形散气CD_CD, *_GO_聚形散气, _Img_聚形散气_CD, Save()._解锁_聚形散气, time);
}

void UI_InGame_Main::F_UI_化形CD(float time) {
  CoolDown(_tw_化形CD_CD, *_GO_化形, _Img_化形_CD, Save()._解锁_化形_广智, time);
}

void UI_InGame_Main::F_UI_身外身法CD(float time) {
  CoolDown(_tw_身外身法CD_CD, *_GO_身外身法, _Img_身外身法_CD, Save()._解锁_身外身法, time);
}

// A spell's shade wears away, but the spirit's ring fills up.
void UI_InGame_Main::F_UI_精魄CD(float time) {
  // ShowSpirit runs first, so the icon and portrait match the equipped spirit before its ring
  // starts, and a locked spirit gets no sweep.
  if (ShowSpirit()) Sweep(_tw_精魄CD_白, _Img_精魄, 0, 1, time);
}

// Taking the form swaps the two gauge groups and leaves only the transformation among the four
// spell icons. Leaving it rebuilds the icons from the save, so a locked spell does not reappear.
void UI_InGame_Main::F_化形_广智(bool 是开启) {
  Show(*_CG_Player, !是开启);
  Show(*_CG_广智, 是开启);
  if (!是开启) return F_设置技能的显示();
  for (const auto& spell : {_GO_定身术, _GO_聚形散气, _GO_身外身法}) spell->SetActive(false);
  _GO_化形->SetActive(true);
}

void UI_InGame_Main::F_设置摇杆类型() {
  // The sticks are optional fields, so this return also keeps a layout without them from being
  // dereferenced below.
  if (Lunch::_PCUI) return;
  const bool fixed = UIManager::Instance()->_是固定摇杆;
  _自由摇杆->object().SetActive(!fixed);
  _固定摇杆->object().SetActive(fixed);
  // The input manager is handed the stick that was just made visible, so the two must change
  // together.
  MyInputManager::Instance()->_摇杆 = fixed ? _固定摇杆 : _自由摇杆;
}

void UI_InGame_Main::ShowProgress(bool shown) { _CG_等级->alpha = _CG_经验->alpha = shown ? 1 : 0; }

void UI_InGame_Main::F_暂停游戏() {
  ShowProgress(true);
  // The colour is kept in `co_Text_经验` for F_继续游戏, which restores it with full alpha. Resuming
  // therefore relies on a pause having come first.
  _Text_经验->color = co_Text_经验 = _Text_经验->color.WithAlpha(0);
}

void UI_InGame_Main::F_继续游戏() {
  ShowProgress(false);
  _Text_经验->color = co_Text_经验.WithAlpha(1);
}

}  // namespace piying
