// The cloud taxi's panel: a board button beside the cloud, then the chapters, then the shrines of
// the chosen chapter. A shrine must be picked twice, and the second pick flies the hero there.
#pragma once

#include "engine/canvas/controls.h"
#include "ui/widgets.h"

namespace piying {

class ItemUI_出租云 final : public ItemUIBase<ItemUI_出租云> {
 public:
  void Describe(Fields& f) override;

  // Only while the board button shows; afterwards the panel has the screen to itself.
  bool _可见性() const override { return _m可见性; }
  void _可见性(bool visible) override;
  Ref<ItemUI_出租云> F_Init() override;

  void F_上云();
  void F_退出大地图();
  void F_绑定小地图(const std::vector<int>& miniMap);

  int _普通字体大小 = 35, _放大字体大小 = 50;
  Ref<Button> _Btn_上云, _Btn_退出大地图, _Btn_退出小地图;
  Ref<CanvasGroup> _CG_大地图, _CG_小地图;
  std::vector<Ref<Button>> _List_大地图, _List_小地图;
  std::vector<Ref<Text>> _ListText_大地图, _ListText_小地图;
  int _点击的大地图序号 = 0, _点击的小地图序号 = 0;
  float _渐变补间速度 = 0.2f;
  bool _打开云 = false;

 private:
  void OnDestroy() override;
  void F_初始化云();
  void Board();
  void OpenChapter(size_t chapter);
  void PickShrine(size_t shrine, int mapID);
  void CloseShrines();
  void ShowList(const Ref<CanvasGroup>& list, bool shown);
  void PlainLabels();
  void Subscribe(bool on);

  // The visited shrines by chapter, in the order in which the chapters first occur.
  std::vector<std::vector<int>> chapters_;
};

}  // namespace piying
