// The machine that carries the game from screen to screen, and the one door through which gameplay
// reaches the interface.
#pragma once

#include "framework/singleton.h"
#include "framework/state_machine.h"
#include "game/ids.h"

namespace piying {

class ItemUI_BossHP;
class ItemUI_EnemyHP;
class ItemUI_EnemyHP_带盾;
class ItemUI_交互;
class ItemUI_文本;
class ItemUI_出租云;
class UIManager;
class UI_InGame;
class UI_InGame_Main;
class UI_MainMenu;
class UI_地图提示;
class UI_遮罩;
class SaveNotice;

PIYING_ENUM(Enum_UIState, 默认主页, 切换地图, 游戏主界面, 游戏暂停界面, 对话界面);

// What the five states share: the screens, and what the next switch is to do.
class UIStateData final : public IStateData {
 public:
  explicit UIStateData(Ref<UIManager> mono);

  Ref<UIManager> _Mono() const;
  // Each is the one below the manager, or else made from its template.
  Ref<UI_MainMenu> _UI_MainMenu();
  Ref<UI_InGame> _UI_InGame();
  Ref<UI_遮罩> _UI_遮罩();
  Ref<UI_地图提示> _UI_地图提示();
  Ref<SaveNotice> Notice();

  // The two ids count only for a teleport.
  void F_Set_Next_MapInfo(bool next_Is_上香点, int next_MapID, int next_传送点ID);

  Enum_UIState _上一个状态{};
  // The state being left has finished leaving.
  bool _Exit结束 = false;

  bool _Is重生 = false;
  bool _Next_Is_上香点 = false;
  int _Next_MapID = -1, _Next_传送点ID = -1;

  int _下一个对话ID = 0;
  Handler<> _下一个对话回调;

 private:
  Ref<UIManager> _mMono;
  Ref<UI_MainMenu> _mUI_MainMenu;
  Ref<UI_InGame> _mUI_InGame;
  Ref<UI_遮罩> _mUI_遮罩;
  Ref<UI_地图提示> _mUI_地图提示;
  Ref<SaveNotice> notice_;
};

class UIState_Base : public Vix_State<UIState_Base, UIStateData> {
 public:
  // The pause key.
  virtual void F_InGame_暂停游戏_继续游戏() {}
  // The back action.
  virtual void F_InGame_返回主页() {}
};

class UIManager final : public Vix_MonoSingleton<UIManager> {
 public:
  void Expose(Operations& operations) override;
  Ref<UIStateData> _Data();
  UI_InGame& InGame();
  UI_InGame_Main& Hud();
  // What tells the player that their progress is at risk.
  SaveNotice& Notice();

  // Switches run one at a time; a request waits for those before it. With `需要等待` the new state
  // is entered only once the old one has set `_Exit结束`.
  void ChangeState(Enum_UIState stateName, bool 需要等待);

  // Into a map.
  void 开始游戏();
  void F_再入轮回();
  void F_新的轮回();
  void F_重生();
  void F_通过传送区域切换场景(int next_MapID, int next_传送点ID);

  // Does nothing unless the hero is in play, both now and when its turn comes.
  void F_InGame_暂停游戏();
  void F_InGame_继续游戏();
  // Only the pause screen acts on it.
  void F_InGame_返回主页();

  // Waits for the dialogues before it, and is dropped if the player has gone home by then.
  void F_触发对话(Enum_对话 对话类型, Handler<> 对话回调 = {});
  void F_显示得胜(Enum_Enemy name, Handler<> action);
  void F_显示Tips(const std::string& str);
  void F_隐藏Tips();

  void F_UI_定身术CD(float time);
  void F_UI_聚形散气CD(float time);
  void F_UI_身外身法CD(float time);
  void F_UI_化形CD(float time);
  void F_UI_精魄CD(float time);

  // Each call makes a new widget (ui/widgets.h), which the caller places and in the end destroys.
  Ref<ItemUI_EnemyHP> F_Get_ItemUI_EnemyHP();
  Ref<ItemUI_EnemyHP_带盾> F_Get_ItemUI_EnemyHP_带盾();
  Ref<ItemUI_BossHP> F_Get_ItemUI_BossHP();
  Ref<ItemUI_交互> F_Get_ItemUI_交互();
  Ref<ItemUI_文本> F_Get_ItemUI_文本();
  Ref<ItemUI_出租云> F_Get_ItemUI_出租云();

  void F_设置摇杆类型(bool 是固定摇杆);

  Vix_FSM<Enum_UIState, UIState_Base> _FSM;
  Enum_UIState _当前状态_只读{};
  // From the start of a switch until a few frames after its state was entered.
  bool _已经在切换中 = false;
  bool _是固定摇杆 = false;

 private:
  void OnStart() override;

  bool MustWait(Enum_UIState stateName) const;
  Routine Cor_ChangeState(Enum_UIState stateName, bool 需要等待);
  Routine PauseInTurn();
  Routine TalkInTurn(Enum_对话 dialogue, Handler<> onEnd);

  bool _首次更新Data = true;
  std::unique_ptr<UIStateData> _mData;
};

}  // namespace piying
