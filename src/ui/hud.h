// The heads-up display. It only shows what the hero's events and the save record tell it, and turns
// touches into the key events that keyboard and gamepad raise.
#pragma once

#include "engine/animation/tween.h"
#include "framework/events.h"
#include "ui/gauges.h"
#include "ui/touch_button.h"
#include "ui/ui_base.h"

namespace piying {

class Animator;
class UI_InGame_Main_修行;

class UI_InGame_Main final : public UIBase {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;

  // Shows the spells, the spirit, the cloud and the gun that the save has unlocked.
  void F_设置技能的显示();
  // Each shows or hides its icon by the save, and runs its cooldown over `time`.
  void F_UI_定身术CD(float time);
  void F_UI_聚形散气CD(float time);
  void F_UI_化形CD(float time);
  void F_UI_身外身法CD(float time);
  void F_UI_精魄CD(float time);
  void F_设置精魄图片(int 当前精魄ID);
  // Between the hero's gauges and those of the form he has taken.
  void F_化形_广智(bool 是开启);
  void F_设置摇杆类型();

  // Level and experience, which otherwise only pop up when they change.
  void ShowProgress(bool shown);
  // The same, without the label of the last gain.
  void F_暂停游戏();
  void F_继续游戏();

  // What new widgets are put under.
  Ref<Object> _RectBasePos_ItemUI_EnemyHP_Boss, _RectBasePos_ItemUI_EnemyHP, _RectBasePos_Tips;

  Ref<CanvasGroup> _CG_Player;
  Ref<ItemUI_能量条> _能量条_生命, _能量条_法力, _能量条_气力, _能量条_酒, _能量条_经验;
  Ref<C_UI_蓄力> _C_蓄力;
  Ref<CanvasGroup> _CG_广智;
  Ref<ItemUI_能量条> _能量条_广智_生命, _能量条_广智_神力, _能量条_广智_蓄力;
  Ref<CanvasGroup> _CG_等级, _CG_经验;
  Ref<Text> _Text_等级, _Text_经验;

  Ref<Object> _GO_定身术, _GO_聚形散气, _GO_化形, _GO_身外身法, _GO_精魄;
  Ref<Image> _Img_精魄, _Img_精魄_头像;

  Ref<Button> _Btn_暂停游戏, _Btn_修行按钮;
  Ref<Animator> _Ani_修行按钮;
  Ref<MyButton> _MyBtn_精魄, _MyBtn_电话, _MyBtn_AK;
  // Only the touch layout has these.
  Ref<MyButton> _MyBtn_喝酒, _MyBtn_跳跃, _MyBtn_轻攻击, _MyBtn_闪避, _Btn_棍花, _Btn_重攻击;
  Ref<Stick> _自由摇杆, _固定摇杆;
  Ref<UI_InGame_Main_修行> _UI_InGame_Main_修行;

 private:
  void OnCreate() override;
  void OnStart() override;

  void WireControls();
  void WatchHero();
  // Whether the equipped spirit is unlocked, and so shown.
  bool ShowSpirit();
  void OnLevel(const EventArgs_Player_等级_Change& args);
  void OnExperience(const EventArgs_Player_经验_Change& args);
  void F_修行点_Change(const EventArgs_Player_修行点_Change& args);

  Ref<Object> _GO_定身术_法力不足, _GO_聚形散气_法力不足, _GO_化形_法力不足, _GO_身外身法_法力不足;
  Ref<Image> _Img_定身术_CD, _Img_聚形散气_CD, _Img_化形_CD, _Img_身外身法_CD;
  // The cooldowns that are running, each replaced by the next of its kind.
  Tween _tw_定身术CD_CD, _tw_聚形散气CD_CD, _tw_化形CD_CD, _tw_身外身法CD_CD, _tw_精魄CD_白;
  // What each spell costs, read once when the HUD starts.
  float 法力消耗_定身术 = 0, 法力消耗_聚形散气 = 0, 法力消耗_身外身法 = 0;
  Color co_Text_经验;
  // The portrait of a spirit that the table gives none.
  Asset<Picture> anonymousSpirit_;
};

}  // namespace piying
