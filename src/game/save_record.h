// Everything that the one save slot holds. Players' saves depend on these names and their order.
#pragma once

#include "framework/dictionary.h"
#include "game/ids.h"

namespace piying {

// What chest items have added to the hero for good.
struct Player_BuffInfo {
  void Describe(Fields& f);

  float _攻击力 = 0, _生命值 = 0, _法力值 = 0, _气力值 = 0;
};

// What has been bought on the levelling screen.
struct Player_LevelInfo {
  void Describe(Fields& f);

  // What it all cost. Buttons and bonuses that the table no longer has cost nothing.
  int _已用技能点数() const;
  int F_Get_BtnID_加点点数(int btnID) { return _Dict_BtnID_点数[btnID]; }
  void F_添加点数(int btnID) { ++_Dict_BtnID_点数[btnID]; }

  MyDictionary<int, int> _Dict_BtnID_点数;
};

struct PlayerItemDataInfo {
  void Describe(Fields& f);

  // A new cycle: bosses, chests and the quest are back, and the hero keeps what he has become.
  void F_重置数据_再入轮回();
  void F_重置修行点() { _Player_LevelInfo = {}; }

  int _周目 = 1;
  int _Player等级 = 0;  // -1 stands for the table's starting level
  float _Player经验 = 0;
  int _上香地图ID = -1;  // where the hero wakes; -1 before his first prayer
  float _该存档游玩时间 = 0;
  std::vector<bool> _钟1 = {false, false, false};

  bool _解锁_定身术 = false, _解锁_聚形散气 = false, _解锁_化形_广智 = false;
  bool _解锁_身外身法 = false;
  bool _解锁_精魄_幽魂 = false;  // how older saves say what _Dict_精魄解锁状态 says now
  int _当前使用精魄 = kGhostSpirit;
  MyDictionary<int, bool> _Dict_精魄解锁状态;
  bool _解锁_出租云 = false, _解锁_AK = false, _解锁_猪八戒 = false, _解锁_四姐 = false;

  // No list holds an id twice.
  std::vector<int> _List_对话类型_ID_已完成;
  std::vector<int> _List_章节提示_ID_已经触发;
  std::vector<int> _List_打坐点_ID_已经打坐;
  std::vector<int> _List_所有上香的地图ID;
  std::vector<int> _List_已开启箱子ID_旧;  // outlasts a new cycle
  std::vector<int> _List_已开启箱子ID_新;
  std::vector<int> _List_Boss已击败;
  MyDictionary<int, Vec2> _Dict_宝箱位置;  // where bosses dropped their rewards

  Player_BuffInfo _Player_BuffInfo_永久;
  Player_LevelInfo _Player_LevelInfo;

  int _猪员外_阶段 = 1;
  bool _获得醒酒石 = false, _获得金片 = false, _获得石之厉 = false, _地窖入口已开启 = false;
  int _道具_102 = 0, _道具_103 = 0, _道具_104 = 0, _道具_105 = 0;
};

}  // namespace piying
