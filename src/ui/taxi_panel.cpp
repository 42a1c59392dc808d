/*
 * Takes the player from the board button to a list of chapters, then to the shrines of one
 * chapter, and hands the picked map to GameManager. F_Init groups the visited maps of the save by
 * chapter and wires the buttons; F_上云 stops play and time and opens the first list. _打开云 is true
 * from then until a shrine is chosen or the panel is left, and leaving gives play and time back
 * only while it is true.
 */
#include "ui/taxi_panel.h"

#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "framework/extensions.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "game/input_manager.h"

namespace piying {

void ItemUI_出租云::Describe(Fields& f) {
  f("_普通字体大小", _普通字体大小);
  f("_放大字体大小", _放大字体大小);
  f("_Btn_上云", _Btn_上云, kRequired);
  f("_Btn_退出大地图", _Btn_退出大地图, kRequired);
  f("_Btn_退出小地图", _Btn_退出小地图, kRequired);
  f("_CG_大地图", _CG_大地图, kRequired);
  f("_CG_小地图", _CG_小地图, kRequired);
  f("_List_大地图", _List_大地图, kRequired);
  f("_List_小地图", _List_小地图, kRequired);
  f("_渐变补间速度", _渐变补间速度);
}

void ItemUI_出租云::_可见性(bool visible) {
  // While the panel is open the board button is hidden, so outside requests to show or hide it
  // change nothing.
  if (!_Btn_上云->object().ActiveSelf()) return;
  UIBase::_可见性(visible);
}

Ref<ItemUI_出租云> ItemUI_出租云::F_Init() {
  ItemUIBase::F_Init();
  _打开云 = false;
  F_初始化云();
  return this;
}

void ItemUI_出租云::F_初始化云() {
  _Btn_上云->object().SetActive(true);
  for (const auto& list : {_CG_大地图, _CG_小地图}) {
    list->interactable = list->blocksPointer = false;
    list->alpha = 0;
  }
  const auto labels = [this](const std::vector<Ref<Button>>& buttons) {
    std::vector<Ref<Text>> texts;
    for (const auto& button : buttons) {
      texts.push_back(button->object().GetInChildren<Text>(Search::Everything));
      texts.back()->style.size = static_cast<float>(_普通字体大小);
    }
    return texts;
  };
  _ListText_大地图 = labels(_List_大地图);
  _ListText_小地图 = labels(_List_小地图);

  // A tap boards exactly as the interact key does.
  _Btn_上云->onClick.Add(this, &ItemUI_出租云::Board);
  Subscribe(true);
  _Btn_退出大地图->onClick.Add(this, &ItemUI_出租云::F_退出大地图);
  _Btn_退出小地图->onClick.Add(this, &ItemUI_出租云::CloseShrines);

  chapters_.clear();
  std::vector<int> order;
  for (const int map : MyDataManager::Instance()->_Data_SL()._List_所有上香的地图ID) {
    // Map 203 belongs to chapter 2. Maps 203, 101 and 205 give the order {2, 1}, with 203 and 205
    // in the first group and 101 in the second; order and chapters_ grow together, so one index
    // serves both.
    const int chapter = map / 100;
    auto found = std::ranges::find(order, chapter);
    if (found == order.end()) {
      order.push_back(chapter);
      chapters_.emplace_back();
      // push_back may move the vector's storage, so the iterator is taken again.
      found = order.end() - 1;
    }
    TryAdd(chapters_[found - order.begin()], map);
  }
  const auto& names = MyDataManager::Instance()->_SOData_Map->_List_章节地图Name;
  for (size_t i = 0; i < _List_大地图.size(); ++i) {
    const bool used = i < chapters_.size();
    _List_大地图[i]->object().SetActive(used);
    if (!used) continue;
    const size_t number = static_cast<size_t>(order[i]);
    _ListText_大地图[i]->text = number < names.size() ? names[number] : "";
    _List_大地图[i]->onClick.Clear();
    _List_大地图[i]->onClick.Add(this, [this, i] { OpenChapter(i); });
  }
}

void ItemUI_出租云::Subscribe(bool on) {
  const Ref<MyInputManager> input = MyInputManager::Instance();
  if (on) {
    input->_Key_Down_翻滚.Add(this, &ItemUI_出租云::F_退出大地图);
    input->_Key_Down_ESC.Add(this, &ItemUI_出租云::F_退出大地图);
  } else {
    input->_Key_Down_翻滚.Remove(this, &ItemUI_出租云::F_退出大地图);
    input->_Key_Down_ESC.Remove(this, &ItemUI_出租云::F_退出大地图);
  }
}

void ItemUI_出租云::OnDestroy() { Subscribe(false); }

void ItemUI_出租云::Board() { MyInputManager::Instance()->F_Key_Down_交互(); }

void ItemUI_出租云::ShowList(const Ref<CanvasGroup>& list, bool shown) {
  list->interactable = list->blocksPointer = shown;
  // Time stands still while the panel is open, so a scaled fade would never advance.
  FadeTo(list, shown ? 1.f : 0.f, _渐变补间速度).Unscaled();
}

void ItemUI_出租云::PlainLabels() {
  const auto plain = [this](std::vector<Ref<Text>>& texts, int index) {
    if (index >= 0 && static_cast<size_t>(index) < texts.size())
      texts[static_cast<size_t>(index)]->style.size = static_cast<float>(_普通字体大小);
  };
  plain(_ListText_大地图, _点击的大地图序号);
  plain(_ListText_小地图, _点击的小地图序号);
}

void ItemUI_出租云::F_上云() {
  _打开云 = true;
  GameManager::_CanPlay = false;
  Clock::SetTimeScale(0);
  _RTsf->SetPosition(_MainCamera->WorldToScreen(_MainCamera->object().Position()));
  _Btn_上云->object().SetActive(false);
  ShowList(_CG_大地图, true);
  // With no chapter to offer, the first button is inactive and the exit button takes the
  // selection.
  const bool any = !_List_大地图.empty() && _List_大地图.front()->object().ActiveSelf();
  Interface::Select(any ? &_List_大地图.front()->object() : &_Btn_退出大地图->object());
}

void ItemUI_出租云::OpenChapter(size_t chapter) {
  // This runs before the index changes, since it finds the enlarged labels by the old indexes. It
  // also shrinks the picked shrine: the chapters share the shrine buttons, and one left large
  // would fly at its first pick in the next chapter.
  PlainLabels();
  _点击的大地图序号 = static_cast<int>(chapter);
  _ListText_大地图[chapter]->style.size = static_cast<float>(_放大字体大小);
  ShowList(_CG_小地图, true);
  F_绑定小地图(chapters_[chapter]);
}

void ItemUI_出租云::F_绑定小地图(const std::vector<int>& miniMap) {
  const auto& maps = *MyDataManager::Instance()->_SOData_Map;
  for (size_t j = 0; j < _List_小地图.size(); ++j) {
    const bool used = j < miniMap.size();
    _List_小地图[j]->object().SetActive(used);
    if (!used) continue;
    const int mapID = miniMap[j];
    _ListText_小地图[j]->text = maps.F_Map_ID_Get_Name(mapID);
    // The buttons are bound anew for each chapter; without this a click would also run the pick
    // bound for the chapter opened before.
    _List_小地图[j]->onClick.Clear();
    _List_小地图[j]->onClick.Add(this, [this, j, mapID] { PickShrine(j, mapID); });
  }
}

void ItemUI_出租云::PickShrine(size_t shrine, int mapID) {
  Text& label = *_ListText_小地图[shrine];
  // The font size is the memory of the first pick: by default 35 becomes 50, and a second pick
  // that finds 50 flies. The two sizes must therefore differ.
  if (label.style.size == static_cast<float>(_放大字体大小)) {
    // The map switch now has play and time; a roll or the pause key must not hand them back.
    _打开云 = false;
    ShowList(_CG_大地图, false);
    ShowList(_CG_小地图, false);
    return GameManager::Instance()->F_上香(mapID, true);
  }
  if (_点击的小地图序号 >= 0 && static_cast<size_t>(_点击的小地图序号) < _ListText_小地图.size())
    _ListText_小地图[static_cast<size_t>(_点击的小地图序号)]->style.size =
        static_cast<float>(_普通字体大小);
  _点击的小地图序号 = static_cast<int>(shrine);
  label.style.size = static_cast<float>(_放大字体大小);
}

void ItemUI_出租云::CloseShrines() {
  Interface::Select(&_Btn_退出大地图->object());
  PlainLabels();
  ShowList(_CG_小地图, false);
}

void ItemUI_出租云::F_退出大地图() {
  // The roll and pause keys stay subscribed while the panel is shut; without this test each press
  // would set play and time going, whatever had stopped them.
  if (!_打开云) return;
  _打开云 = false;
  GameManager::_CanPlay = true;
  Clock::SetTimeScale(1);
  PlainLabels();
  _Btn_上云->object().SetActive(true);
  ShowList(_CG_大地图, false);
  ShowList(_CG_小地图, false);
}

}  // namespace piying
