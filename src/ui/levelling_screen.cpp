/*
 * Runs the screen where points are spent, and the rewards earned by watching a video. Opening it
 * stops the clock and play and adds the closing keys; closing undoes this, saves, and has the hero
 * take over the new bonuses. The buttons buy through the data manager and report through the
 * screen's tip line or popup. Because the clock stands still, the tweens here run on unscaled
 * time. Reward handlers live as long as the screen object, not just while it is open.
 */
#include "ui/levelling_screen.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/input/actions.h"
#include "engine/services/publisher.h"
#include "game/audio_manager.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "game/input_manager.h"
#include "game/launcher.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "ui/hud.h"
#include "ui/spirit_carousel.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

constexpr Color kChosen{0, 1, 0, 1};
constexpr float kTint = 0.2f;
// The stat buttons, whose points show on the labels at once.
constexpr int kFirstStat = 1001, kLastStat = 1004;
// The spirits that the spirit reward hands out one by one, up to but not including the last.
constexpr int kEndOfSpirits = 1012;

const char* const kPadLeft = "gamepad/dpad/left";
// Identifiers of the rewarded videos. They are strings compared only with each other, separate
// from the numeric button IDs that look the same.
const char* const kRewards[] = {"1001", "1002", "1003", "1004", "1005"};

MyDataManager& Data() { return *MyDataManager::Instance(); }
Ref<PlayerController> Hero() { return GameManager::Instance()->_PC(); }
void Advertise() { Publisher::Get().ShowInterstitial(Publisher::Interstitial::Second); }

// Cuts the fraction off instead of rounding: 199.9 becomes "199".
std::string Whole(float value) { return std::to_string(static_cast<int>(value)); }

}  // namespace

// The point button.

void My加点ItemInfo::Describe(Fields& f) {
  f("_BtnID", _BtnID, kRequired);
  f("_Img", _Img);
}

void My加点ItemInfo::OnAwake() {
  // A second pass would add OnClick twice, and one click would then both select and buy.
  if (_awake) return;
  _awake = true;
  _CG = object().Get<CanvasGroup>();
  _Btn_点数 = object().Get<Button>();
  // Falls back to the button's own picture when the template names none.
  if (!_Img) _Img = object().Get<Image>();
  _Text_点数提示 = object().Find("Count")->Get<Text>();
  _UI_InGame_Main_修行 = object().GetInParents<UI_InGame_Main_修行>();
  full_ = object().Find("Full");
  _Btn_点数->onClick.Add(this, &My加点ItemInfo::OnClick);
}

void My加点ItemInfo::OnShow() {
  _已选中 = false;
  Refresh();
}

// With 3 of 5 points bought the label reads "3/5"; at 5 the button becomes unusable and the full
// mark, if there is one, appears. A locked spell shows the locked text instead of the numbers.
void My加点ItemInfo::Refresh() {
  const int bought = Data().F_Get_BtnID_加点点数(_BtnID);
  const int cap = Data().F_Get_BtnID_最大点数(_BtnID);
  _Text_点数提示->text = _CanOnClick ? Format("{0}/{1}", bought, cap) : "未解锁";
  _CG->SetUsable(bought < cap);
  if (full_) full_->SetActive(bought >= cap);
}

void My加点ItemInfo::OnSelect() {
  // Unscaled, because the screen sets the time scale to 0 and a scaled tint would never advance.
  TintTo(_Img, kChosen, kTint).Unscaled();
  if (_CanOnClick) {
    _UI_InGame_Main_修行->F_文本提示(_BtnID);
  } else {
    _UI_InGame_Main_修行->F_文字提示("暂未解锁该法术", false, std::nullopt);
  }
}

void My加点ItemInfo::OnDeselect() {
  // Moving away cancels the first click, so returning to the button takes two clicks again before
  // anything is bought.
  _已选中 = false;
  TintTo(_Img, kWhite, kTint).Unscaled();
}

void My加点ItemInfo::OnClick() {
  // Read before the flag is set below; the other way round, the first click would already buy. A
  // locked spell never buys, however often it is clicked.
  const bool buys = _CanOnClick && _已选中;
  _已选中 = true;
  if (!buys) return;
  UI_InGame_Main_修行& screen = *_UI_InGame_Main_修行;
  // The purchase call can clear this flag to tell a lack of points from other refusals. A refusal
  // that leaves it true shows no message.
  bool is修行点足够 = true;
  if (Data().F_添加BtnID点数(_BtnID, is修行点足够)) {
    // Stat points change the four figures on the screen, so these are recalculated at once rather
    // than on closing.
    if (_BtnID >= kFirstStat && _BtnID <= kLastStat) screen.F_测试更新数值显示();
    const DataInfo_PlayerLevel_Buff& bonus = Data().F_Get_PlayerLevel_Buff(_BtnID);
    if (bonus._升级提示类型 != 0) {
      // Passing the button ID makes CloseThePopup show the tip for the next point. Without a
      // popup, the branch below shows that tip directly.
      screen.F_弹窗提示(bonus._升级描述, _BtnID);
    } else {
      screen.F_文本提示(_BtnID);
    }
    Refresh();
    // The two sounds seem to be the wrong way round, but that is how they are played.
    if (Data().F_判断该BtnID是否满级(_BtnID)) {
      AudioManager::Instance()->F_Play_UISFX_修行_满级();
    } else {
      AudioManager::Instance()->F_Play_UISFX_修行_升级();
    }
  } else if (!is修行点足够) {
    screen.F_文字提示("修行点不足!", true, std::nullopt);
  }
}

// The screen.

void UI_InGame_Main_修行::Describe(Fields& f) {
  f("_Ani_Player法术", _Ani_Player法术);
  f("_Text_修行点数", _Text_修行点数, kRequired);
  f("_GO_Btns", _GO_Btns, kRequired);
  f("_CG_修行页面", _CG_修行页面, kRequired);
  f("_GO_底图", _GO_底图, kRequired);
  f("_Btn_关闭修行", _Btn_关闭修行, kRequired);
  f("_Btn_关闭修行_2", _Btn_关闭修行_2, kRequired);
  f("_Btn_重置", _Btn_重置, kRequired);
  f("_Btn_激励_数值提升", _Btn_激励_数值提升, kRequired);
  f("_Btn_激励_葫芦装满", _Btn_激励_葫芦装满, kRequired);
  f("_Btn_激励_等级提升", _Btn_激励_等级提升, kRequired);
  f("_Btn_激励_解锁精魄", _Btn_激励_解锁精魄, kRequired);
  f("_Btn_激励_提前解锁猪猪", _Btn_激励_提前解锁猪猪, kRequired);
  f("_Btn_关闭弹窗", _Btn_关闭弹窗, kRequired);
  f("_Text_文字提示", _Text_文字提示, kRequired);
  f("_Text_文字提示_修行点数", _Text_文字提示_修行点数, kRequired);
  f("RTsf_文字提示", RTsf_文字提示, kRequired);
  f("_CG_弹窗", _CG_弹窗, kRequired);
  f("_Text_弹窗提示", _Text_弹窗提示, kRequired);
  f("_Text_攻击", _Text_攻击, kRequired);
  f("_Text_生命", _Text_生命, kRequired);
  f("_Text_法力", _Text_法力, kRequired);
  f("_Text_气力", _Text_气力, kRequired);
  f("_GO_定身术", _GO_定身术, kRequired);
  f("_GO_聚形散气", _GO_聚形散气, kRequired);
  f("_GO_化形", _GO_化形, kRequired);
  f("_GO_身外身法", _GO_身外身法, kRequired);
  f("_Btn_定身术", _Btn_定身术, kRequired);
  f("_Btn_聚形散气", _Btn_聚形散气, kRequired);
  f("_Btn_化形", _Btn_化形, kRequired);
  f("_Btn_身外身法", _Btn_身外身法, kRequired);
  f("_My加点ItemInfo_定身术", _My加点ItemInfo_定身术, kRequired);
  f("_My加点ItemInfo_聚形散气", _My加点ItemInfo_聚形散气, kRequired);
  f("_My加点ItemInfo_化形", _My加点ItemInfo_化形, kRequired);
  f("_My加点ItemInfo_身外身法", _My加点ItemInfo_身外身法, kRequired);
  f("_My修行_精魄选择", _My修行_精魄选择, kRequired);
}

void UI_InGame_Main_修行::OnCreate() {
  _GO_底图->SetActive(Lunch::_PCUI);
  for (const Ref<Object>& child : _GO_Btns->Children()) {
    if (const auto item = child->Get<My加点ItemInfo>()) _List_Btn_加点.push_back(item);
  }
  // OnAwake must come first, since OnShow writes to the parts that it finds.
  for (const auto& item : _List_Btn_加点) {
    item->OnAwake();
    item->OnShow();
  }
  for (const char* id : kRewards) {
    // Each handler keeps its own copy of the identifier it was registered for, which GrantReward
    // compares with the one reported.
    Publisher::Get().SetRewardHandler(
        id, {this, [this, expected = std::string(id)](const std::string& rewardId) {
               GrantReward(expected, rewardId);
             }});
  }
}

void UI_InGame_Main_修行::OnDestroy() {
  for (auto id = std::rbegin(kRewards); id != std::rend(kRewards); ++id)
    Publisher::Get().RemoveRewardHandler(*id);
}

void UI_InGame_Main_修行::OnStart() {
  _Btn_关闭修行->onClick.Add(this, &UI_InGame_Main_修行::F_关闭修行);
  _Btn_关闭修行_2->onClick.Add(this, &UI_InGame_Main_修行::F_关闭修行);
  _Btn_重置->onClick.Add(this, &UI_InGame_Main_修行::Reset);
  EventArgs_Player_修行点_Change::Subscribe(this,
                                            [this](const EventArgs_Player_修行点_Change& args) {
                                              _Text_修行点数->text = std::to_string(args._当前Val);
                                            });
  // Filled in once by hand, so that the number is right before the first change is reported.
  _Text_修行点数->text = std::to_string(Data()._修行点());
  _Btn_关闭弹窗->onClick.Add(this, &UI_InGame_Main_修行::CloseThePopup);
  // A tip is hidden by a scale of zero, which is also where its opening tween starts.
  RTsf_文字提示->SetLocalScale({0, 0});
  F_CG_设置可见(*_CG_弹窗, false);
  F_CG_设置可见(*_CG_修行页面, false);

  // Only requests the video. The reward itself arrives later through the handler registered in
  // OnCreate under the same identifier.
  const auto ask = [this](const Ref<Button>& button, const char* id) {
    button->onClick.Add(
        this, [rewardId = std::string(id)] { Publisher::Get().ShowRewardedVideo(rewardId); });
  };
  ask(_Btn_激励_数值提升, "1001");
  ask(_Btn_激励_葫芦装满, "1002");
  ask(_Btn_激励_等级提升, "1003");
  ask(_Btn_激励_解锁精魄, "1004");
  ask(_Btn_激励_提前解锁猪猪, "1005");
  _Btn_激励_提前解锁猪猪->object().SetActive(false);
}

void UI_InGame_Main_修行::F_打开修行面板() {
  // Refuses while play is suspended. As opening clears `_CanPlay` itself, this also keeps the
  // screen from opening twice and adding its key handlers again.
  if (!GameManager::_CanPlay) return;
  _open = true;
  Advertise();

  F_清空完本Tip();
  F_更新玩家数值UI();
  UI_InGame_Main& hud = UIManager::Instance()->Hud();
  hud._CG_等级->alpha = 1;
  hud._CG_经验->alpha = 1;
  F_CG_设置可见(*_CG_修行页面, true);
  // The animator is an optional field and is used by the touch layout only.
  if (!Lunch::_PCUI && _Ani_Player法术) _Ani_Player法术->Play("默认_展开", 0);

  Clock::SetTimeScale(0);
  GameManager::_CanPlay = false;

  MyInputManager& input = *MyInputManager::Instance();
  // These keys are bound only while the screen is open. Every Add here needs its matching Remove
  // in F_关闭修行, or the key would go on calling the screen.
  input._Key_Down_ESC.Add(this, &UI_InGame_Main_修行::F_关闭修行);
  input._Key_Down_翻滚.Add(this, &UI_InGame_Main_修行::F_关闭修行);
  input._Key_Down_修行.Add(this, &UI_InGame_Main_修行::OnLevellingKey);
  Interface::Select(&_Btn_关闭修行->object());

  // A locked spell's button stays where it is, so that it can say it is locked.
  const PlayerItemDataInfo& save = Data()._Data_SL();
  // `_CanOnClick` has to be set before the OnShow loop at the end, because Refresh chooses the
  // button's text by it.
  const auto row = [](const Ref<Object>& spell, const Ref<Button>& button,
                      const Ref<My加点ItemInfo>& item, bool unlocked) {
    spell->SetActive(true);
    button->interactable = true;
    item->_CanOnClick = unlocked;
  };
  row(_GO_定身术, _Btn_定身术, _My加点ItemInfo_定身术, save._解锁_定身术);
  row(_GO_聚形散气, _Btn_聚形散气, _My加点ItemInfo_聚形散气, save._解锁_聚形散气);
  row(_GO_化形, _Btn_化形, _My加点ItemInfo_化形, save._解锁_化形_广智);
  row(_GO_身外身法, _Btn_身外身法, _My加点ItemInfo_身外身法, save._解锁_身外身法);

  _My修行_精魄选择->F_打开修行面板();
  // Keeps the figures current if the level rises while the screen is open, as the level reward can
  // make it do.
  EventArgs_Player_等级_Change::Subscribe(this, &UI_InGame_Main_修行::OnLevel);
  for (const auto& item : _List_Btn_加点) item->OnShow();
}

// Closing twice, by a key and a button in the same frame, would give play back twice.
void UI_InGame_Main_修行::F_关闭修行() {
  if (!_open) return;
  _open = false;
  Advertise();
  _My修行_精魄选择->F_关闭修行();

  MyInputManager& input = *MyInputManager::Instance();
  input._Key_Down_翻滚.Remove(this, &UI_InGame_Main_修行::F_关闭修行);
  input._Key_Down_ESC.Remove(this, &UI_InGame_Main_修行::F_关闭修行);
  input._Key_Down_修行.Remove(this, &UI_InGame_Main_修行::OnLevellingKey);
  EventArgs_Player_等级_Change::UnSubscribe(this, &UI_InGame_Main_修行::OnLevel);

  Clock::SetTimeScale(1);
  GameManager::_CanPlay = true;
  Data().F_保存数据();
  if (!Lunch::_PCUI && _Ani_Player法术) _Ani_Player法术->Play("默认", 0);

  // The data manager recalculates before the hero reads the bonuses, the same order as in
  // F_测试更新数值显示.
  Data().F_开始游戏_计算玩家加点();
  const Ref<PlayerController> hero = Hero();
  hero->F_计算加点加成();

  F_CG_设置可见(*_CG_修行页面, false);
  Interface::Select(nullptr);
  hero->F_加点后调用();
  F_CG_设置可见(*_CG_弹窗, false);
  // The popup may still be open here. Forgetting its button keeps a later popup from ending with
  // an outdated tip.
  _CurrBtnID = -1;
}

// The gamepad's levelling button is the left of its d-pad, which also moves through the screen.
void UI_InGame_Main_修行::OnLevellingKey() {
  // A press of d-pad left is left to navigation. The same event from another source, such as the
  // keyboard, closes the screen.
  if (Controls::PressedThisFrame(kPadLeft)) return;
  F_关闭修行();
}

void UI_InGame_Main_修行::OnLevel() { F_更新玩家数值UI(); }

// OnShow refreshes the counts and also drops any half-made selection, so after a reset each button
// needs its first click again.
void UI_InGame_Main_修行::Reset() {
  Data().F_重置修行点();
  for (const auto& item : _List_Btn_加点) item->OnShow();
  F_测试更新数值显示();
}

void UI_InGame_Main_修行::F_更新玩家数值UI() {
  const Player_StateData& stats = *Hero()->_Data();
  _Text_攻击->text = Whole(stats._攻击力());
  _Text_生命->text = Whole(stats._Max生命());
  _Text_法力->text = Whole(stats._Max法力());
  _Text_气力->text = Whole(stats._Max气力());
}

void UI_InGame_Main_修行::F_测试更新数值显示() {
  Data().F_开始游戏_计算玩家加点();
  Hero()->F_计算加点加成();
  F_更新玩家数值UI();
}

void UI_InGame_Main_修行::F_CG_设置可见(CanvasGroup& cg, bool 可见) {
  cg.alpha = 可见 ? 1 : 0;
  cg.SetUsable(可见);
}

// Stops the running tip and returns the label to its starting pose. Without this, a new tip would
// begin from wherever the old one had got to.
void UI_InGame_Main_修行::F_清空完本Tip() {
  sequence.Kill();
  KillTweens(RTsf_文字提示);
  RTsf_文字提示->SetLocalScale({0, 0});
  RTsf_文字提示->SetLocalPosition({0, 0});
}

// The words grow and rise to 80 within 0.2 s. A vanishing tip then holds for 1.15 s and shrinks
// while rising to 150 in another 0.2 s, 1.55 s in all. Any other tip stays until the next one or
// F_清空完本Tip replaces it.
void UI_InGame_Main_修行::F_文字提示(const std::string& tips, bool _会消失,
                                     std::optional<std::string> tip_修行点数) {
  F_清空完本Tip();
  _Text_文字提示->text = tips;
  // The cost label is switched off when no cost is given, so the cost of an earlier tip does not
  // linger.
  _Text_文字提示_修行点数->SetEnabled(tip_修行点数.has_value());
  if (tip_修行点数)
    _Text_文字提示_修行点数->text = "需要<color=#6DFF53><b>" + *tip_修行点数 + "</b></color>修行点";
  sequence = Sequence()
                 .Append(ScaleTo(RTsf_文字提示, {1, 1}, 0.2f))
                 .Join(MoveLocalYTo(RTsf_文字提示, 80, 0.2f));
  if (_会消失) {
    sequence.Hold(1.15f)
        .Append(ScaleTo(RTsf_文字提示, {0, 0}, 0.2f))
        .Join(MoveLocalYTo(RTsf_文字提示, 150, 0.2f));
  }
  sequence.Unscaled();
}

void UI_InGame_Main_修行::F_文本提示(int _BtnID) {
  // A false result leads to the message that the button is full; only a true one goes on to read
  // the next level's entry.
  if (!Data().F_判断该BtnID是否满级(_BtnID)) return F_文字提示("已经达到满级", true, std::nullopt);
  const DataInfo_PlayerLevel_Buff& next = Data().F_Get_PlayerLevel_Buff_预选(_BtnID);
  F_文字提示(next._升级描述, false, std::to_string(next._每一级消耗点数));
}

void UI_InGame_Main_修行::F_弹窗提示(const std::string& text, int _BtnID) {
  _CurrBtnID = _BtnID;
  F_CG_设置可见(*_CG_弹窗, true);
  _Text_弹窗提示->text = text;
  // Must be read before the selection moves to the close button, because CloseThePopup gives the
  // focus back to this object.
  _打开弹窗前的GO = Interface::Selected();
  Interface::Select(&_Btn_关闭弹窗->object());
}

void UI_InGame_Main_修行::CloseThePopup() {
  F_CG_设置可见(*_CG_弹窗, false);
  // The button ID is used once and cleared, so a reward popup, which passes -1, closes without a
  // tip.
  if (_CurrBtnID != -1) {
    F_文本提示(_CurrBtnID);
    _CurrBtnID = -1;
  }
  Interface::Select(_打开弹窗前的GO);
}

void UI_InGame_Main_修行::GrantReward(const std::string& expected, const std::string& rewardId) {
  if (rewardId != expected) return;
  PlayerItemDataInfo& save = Data()._Data_SL();
  if (rewardId == "1001") {
    Log::Info("激励_数值提升");
    Player_BuffInfo& buffs = save._Player_BuffInfo_永久;
    buffs._生命值 += 200;
    buffs._攻击力 += 100;
    // Stamina twice, as the popup says.
    buffs._气力值 += 200;
    buffs._气力值 += 200;
    // Applies the permanent bonuses to the hero and the figures right away, before the popup
    // covers them.
    F_测试更新数值显示();
    F_弹窗提示("生命值 += 200\n攻击力 += 100\n气力值 += 200\n气力值 += 200", -1);
  } else if (rewardId == "1002") {
    Player_StateData& stats = *Hero()->_Data();
    stats._Curr酒(stats._Curr酒() + 1000);
    F_弹窗提示("葫芦已装满", -1);
  } else if (rewardId == "1003") {
    // Never past the table's last level, where the points would buy levels the hero cannot have.
    const int top = static_cast<int>(Data()._SOData_Player->_List_Player等级.size()) - 1;
    // The last valid level is the table size minus one. With 30 entries that is 29, so level 28
    // goes to 29 and not to 30.
    save._Player等级 = std::min(save._Player等级 + 2, top);
    save._Player经验 = 0;
    Player_StateData& stats = *Hero()->_Data();
    // The attributes are rebuilt from the new level first; only then are the events raised, so
    // that listeners receive the new values.
    stats.F_初始化属性(false);
    stats.F_触发所有事件();
    // The two new points can be spent at once.
    Data().F_开始游戏_计算玩家加点();
    F_弹窗提示("等级提升2", -1);
  } else if (rewardId == "1004") {
    // 1005 is always given, and 1006 never: it drops in play.
    GameManager::Instance()->F_解锁_精魄_幽魂();
    // The counter starts at 1007 and moves on after each unlock, so 1007 to 1011 are handed out in
    // turn. At 1012 nothing more is unlocked here and the popup says that all have been obtained.
    const bool more = ID_精魄 < kEndOfSpirits;
    if (more) GameManager::Instance()->F_解锁_精魄技能(ID_精魄++);
    // The selection list has to be refreshed after the unlocks, or it would still show the earlier
    // state.
    _My修行_精魄选择->Refresh();
    F_弹窗提示(more ? "获得一个精魄" : "精魄全部获得", -1);
  } else if (rewardId == "1005") {
    save._解锁_猪八戒 = true;
    F_弹窗提示("猪猪已解锁", -1);
  }
}

}  // namespace piying
