// The overlays that announce things: victory, chapter, item, place, tips and the hero's state.
#pragma once

#include "engine/animation/tween.h"
#include "engine/canvas/canvas.h"
#include "framework/events.h"
#include "game/ids.h"
#include "ui/ui_base.h"

namespace piying {

class Camera;

// Slow motion after a boss has fallen, then a frozen frame until the player confirms.
class UI_InGame_得胜 final : public UIBase {
 public:
  void Describe(Fields& f) override;
  void F_显示得胜(Enum_Enemy name, Handler<> action);

 private:
  void OnStart() override;
  Routine Cor_显示得胜(Handler<> action);
  Routine WaitForConfirmation();

  Ref<Text> _Text_Name, _Text_用时, _Text_游戏周目;
  Ref<Object> prompt_;
};

// A chapter's title card, shown once per save.
class UI_InGame_章节提示 final : public UIBase {
 public:
  void Describe(Fields& f) override;
  void F_显示章节提示(const EventArgs_章节提示& args);

 private:
  void OnStart() override;
  void OnDisable() override;
  Routine Cor_章节提示(int index);

  std::vector<Asset<Picture>> _List_章节图片;
  Ref<Image> _Img_章节图片;
  // Pictures hold no writing, so each has its words beside it.
  std::vector<std::string> titles_;
  Ref<Text> title_;
};

// Stops the game to show what a chest held.
class UI_InGame_获得道具提示 final : public UIBase {
 public:
  void Describe(Fields& f) override;
  void F_显示获得道具提示(const EventArgs_道具提示& args);

 private:
  void OnStart() override;
  void OnDisable() override;
  Routine Cor_获得丹药提示();

  Ref<Image> _丹药图片;
  Ref<Text> _道具名字, _文字介绍;
  Ref<Object> prompt_;
};

// Names the place where the hero has prayed.
class UI_地图提示 final : public UIBase {
 public:
  void Describe(Fields& f) override;
  void F_提示上香点(const EventArgs_上香& args);

 private:
  void OnStart() override;

  Ref<CanvasGroup> _CG_地图名字提示;
  Ref<Text> _Text_大地图, _Text_小地图;
  Tween Tween_地图提示;
};

// Why a road is blocked, and which spirit was gained.
class UI_InGame_Tips final : public UIBase {
 public:
  void Describe(Fields& f) override;
  void F_显示Tips_前路不通(const std::string& str);
  void F_隐藏Tips_前路不通();
  void F_显示Tips_获得精魄(const EventArgs_Tips_获得精魄& args);

 private:
  void OnStart() override;

  Ref<CanvasGroup> _CG_前路不通, _CG_获得精魄;
  Ref<Text> _Text_前路不通, _Text_获得精魄;
  Ref<Image> _Img_获得精魄;
};

// A few words over the hero's head, and the screen's flicker while his health is low.
class UI_InGame_Main_状态提示 final : public Component {
 public:
  void Describe(Fields& f) override;
  void F_显示玩家状态提示(const EventArgs_Player状态提示& args);
  void F_显示玩家状态提示_生命过低(const EventArgs_Player状态提示_生命过低& args);

  bool _Is过低() const { return _mIs过低; }
  void _Is过低(bool value);

 private:
  void OnCreate() override;
  void OnStart() override;
  void AfterFrame() override;
  void PutAway();
  void Flicker();

  Ref<Camera> _MainCamera;
  Ref<CanvasGroup> _CG;
  Ref<Object> _Rect_Tips, _Tsf_PlayerUI;
  Ref<Text> _Text_Tips;
  bool _第一次 = true, _mIs过低 = false;
  float time_1 = 0.5f, timer = 0, val_1 = 0;
  Tween sequence;
};

}  // namespace piying
