/*
 * Lets the player turn through the unlocked spirits and equips the chosen one when the screen
 * closes. Opening reads the spirit in use from the save, and Rebuild makes the list and the index
 * that the icons, the name and the slides work from. An arrow click moves the index and locks the
 * arrows until the slide's clip calls back. The save is written only in F_关闭修行.
 */
#include "ui/spirit_carousel.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "ui/levelling_screen.h"

namespace piying {
namespace {

constexpr float kTint = 0.2f;

PlayerItemDataInfo& Save() { return MyDataManager::Instance()->_Data_SL(); }

}  // namespace

void My修行_精魄选择::Describe(Fields& f) {
  f("_Img_1", _Img_1, kRequired);
  f("_Img_2", _Img_2, kRequired);
  f("_Img_3", _Img_3, kRequired);
  f("_Img_4", _Img_4, kRequired);
  f("nameLabel", nameLabel_);
  f("emptyNote", emptyNote_);
}

void My修行_精魄选择::Expose(Operations& operations) {
  operations("F_Ani_提示当前选中的精魄", this, &My修行_精魄选择::F_Ani_提示当前选中的精魄);
  operations("F_Ani_可以点击按钮", this, &My修行_精魄选择::F_Ani_可以点击按钮);
}

void My修行_精魄选择::OnCreate() {
  _Ani_精魄选择 = object().Get<Animator>();
  _UI_InGame_Main_修行 = object().GetInParents<UI_InGame_Main_修行>();
  // The template's own middle picture is kept before the first icon replaces it.
  anonymous_ = _Img_3->picture;
}

// In C++ % keeps the sign of its left side, so a negative remainder is lifted by one count: for a
// count of 5, -1 stays -1 and then becomes 4. The count must not be 0.
int My修行_精魄选择::F_得到范围内循环的索引(int currI, int count) {
  return ((currI % count) + count) % count;
}

void My修行_精魄选择::F_打开修行面板() {
  GameManager::_CanPlay = false;
  _打开时精魄 = _当前选中精魄 = Save()._当前使用精魄;
  Log::Error("_打开时精魄={0}", _打开时精魄);
  Rebuild();
}

void My修行_精魄选择::Rebuild() {
  list_所有已解锁技能.clear();
  _在List中索引 = 0;
  bool passed = false;
  for (const auto& [id, unlocked] : Save()._Dict_精魄解锁状态) {
    if (!unlocked) continue;
    if (id == _当前选中精魄) passed = true;
    // Counts the unlocked spirits ahead of the selected one. With 1005, 1007 and 1009 unlocked and
    // 1007 selected the index is 1; if the selected one is missing the count runs to 3, which the
    // wrap below turns into 0.
    if (!passed) ++_在List中索引;
    list_所有已解锁技能.push_back(MyDataManager::F_Get_Player_技能(id));
  }
  if (emptyNote_) emptyNote_->SetActive(list_所有已解锁技能.empty());
  if (list_所有已解锁技能.empty()) return object().SetActive(false);
  object().SetActive(true);
  _在List中索引 =
      F_得到范围内循环的索引(_在List中索引, static_cast<int>(list_所有已解锁技能.size()));
  _CanClickBtn = true;
  F_设置技能图片();
}

void My修行_精魄选择::Refresh() {
  if (object().Active() && !list_所有已解锁技能.empty())
    _当前选中精魄 = list_所有已解锁技能[_在List中索引]._技能ID;
  Rebuild();
}

const Asset<Picture>& My修行_精魄选择::IconAt(int index) const {
  const int count = static_cast<int>(list_所有已解锁技能.size());
  const Asset<Picture>& icon = list_所有已解锁技能[F_得到范围内循环的索引(index, count)]._技能图标;
  return icon ? icon : anonymous_;
}

void My修行_精魄选择::F_设置技能图片() {
  _Img_2->picture = IconAt(_在List中索引 - 1);
  _Img_3->picture = IconAt(_在List中索引);
  _Img_4->picture = IconAt(_在List中索引 + 1);
  if (nameLabel_) nameLabel_->text = list_所有已解锁技能[_在List中索引]._技能Name;
}

// The left arrow brings in the spirit from the right, so the index goes up.
void My修行_精魄选择::F_Btn_点击按钮_is左箭头(bool is左箭头) {
  if (!_CanClickBtn || !object().Active() || list_所有已解锁技能.empty()) return;
  _CanClickBtn = false;
  const int count = static_cast<int>(list_所有已解锁技能.size());
  const int step = is左箭头 ? 1 : -1;
  // The spare image takes the icon two steps away, while the index still names the old middle.
  // With five spirits and index 0, the left arrow loads icon 2 and moves the index to 1.
  _Img_1->picture = IconAt(_在List中索引 + 2 * step);
  _Ani_精魄选择->Play(is左箭头 ? "精魄选择_1" : "精魄选择_2", 0);
  _在List中索引 = F_得到范围内循环的索引(_在List中索引 + step, count);
}

void My修行_精魄选择::F_选中按钮() {
  if (list_所有已解锁技能.empty()) return;
  _UI_InGame_Main_修行->F_文字提示(list_所有已解锁技能[_在List中索引]._技能Name, true,
                                   std::nullopt);
}

void My修行_精魄选择::F_Ani_可以点击按钮() {
  if (_CanClickBtn) return;
  _CanClickBtn = true;
  // The other three icons are redrawn only now, from the index that moved when the slide began.
  F_设置技能图片();
}

void My修行_精魄选择::F_关闭修行() {
  GameManager::_CanPlay = true;
  if (!object().Active() || list_所有已解锁技能.empty()) return;
  const DataInfo_Player技能& chosen = list_所有已解锁技能[_在List中索引];
  _当前选中精魄 = chosen._技能ID;
  // An unchanged choice leaves the save and the cooldown alone.
  if (_当前选中精魄 == _打开时精魄) return;
  Save()._当前使用精魄 = _当前选中精魄;
  GameManager::Instance()->_PC()->_Data()->F_设置技能CD(Player_StateData::_精魄TimerID,
                                                        chosen._冷却时间);
}

// The arrow.

void MyUI修行精魄选择::Describe(Fields& f) {
  f("_Img", _Img, kRequired);
  f("_IsLeftBtn", _IsLeftBtn);
}

void MyUI修行精魄选择::OnCreate() {
  _Btn = object().Get<Button>();
  _My修行_精魄选择 = object().GetInParents<My修行_精魄选择>();
  _Btn->onClick.Add(this, &MyUI修行精魄选择::OnClick);
}

void MyUI修行精魄选择::OnClick() {
  if (!_已选中) {
    _已选中 = true;
    return;
  }
  _My修行_精魄选择->F_Btn_点击按钮_is左箭头(_IsLeftBtn);
}

void MyUI修行精魄选择::OnSelect() {
  TintTo(_Img, _选中颜色, kTint).Unscaled();
  _My修行_精魄选择->F_选中按钮();
}

void MyUI修行精魄选择::OnDeselect() {
  TintTo(_Img, kWhite, kTint).Unscaled();
  _已选中 = false;
}

}  // namespace piying
