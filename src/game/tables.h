// The eight tables of designers' numbers (content/tables), which MyDataManager holds.
//
// Where an id occurs twice the first row wins. A move, skill or enemy that is missing is reported
// and reads as the first row of its list; anything else that is missing throws.
#pragma once

#include "engine/data/resources.h"
#include "framework/dictionary.h"

namespace piying {

class Picture;
class Sound;

// The hero.

struct DataInfo_Player等级 {
  void Describe(Fields& f);

  float _生命 = 0, _法力 = 0, _气力 = 0, _攻击力 = 0;
  float _蓄力额外速度 = 0;
  float _下一级所需经验 = 0;
};

struct DataInfo_Player招式 {
  void Describe(Fields& f);
  // A stronger blow for the same stamina and with the same knock-back.
  DataInfo_Player招式 operator*(float multiplier) const;

  int _招式ID = 0;
  std::string _招式Name;
  float _伤害系数 = 0, _气力消耗 = 0, _僵直伤害 = 0, _棍势值 = 0, _击退力度 = 0;
};

struct DataInfo_Player技能 {
  void Describe(Fields& f);

  int _技能ID = 0;
  std::string _技能Name;
  float _法力消耗 = 0, _持续时间 = 0, _冷却时间 = 0;
  Asset<Picture> _技能图标;
};

struct SOData_Player {
  void Describe(Fields& f);

  // A level outside the list reads as the nearest row.
  DataInfo_Player等级 F_Get_Player_等级数值(int level) const;
  DataInfo_Player招式 F_Get_Player_招式系数(int 招式ID) const;
  DataInfo_Player技能 F_Get_Player_技能(int 技能ID) const;
  bool F_存在该ID技能(int 技能ID) const;

  int 初始等级 = 0;
  int 葫芦_数量 = 0;
  float 葫芦_恢复 = 0;
  float 棍势_一段 = 0, 棍势_二段 = 0, 棍势_三段 = 0;
  float 气力_恢复速度 = 0, 气力_回转时间 = 0;
  int 第二个豆等级 = 0, 第三个豆等级 = 0;
  float 正常移动速度 = 0, 蓄力移动速度 = 0, 棍花移动速度 = 0, 翻滚速度 = 0;
  float 蓄力状态承受伤害 = 0;
  int 身外身法数量 = 0;
  float 八戒攻击力 = 0;
  float 飞机大战时长 = 0;
  float 影身状态承受伤害 = 0;
  float 每周目敌人加成 = 0;
  std::vector<DataInfo_Player等级> _List_Player等级;  // by level
  std::vector<DataInfo_Player招式> _List_Player招式;
  std::vector<DataInfo_Player技能> _List_Player技能;
};

// The levelling screen.

struct DataInfo_PlayerLevel_Btn {
  void Describe(Fields& f);

  int _BtnID = 0;
  int _Btn_等级上限 = 0;
  // The bonus that each point grants, in the order they are bought.
  std::vector<int> _List_BuffID;
};

struct DataInfo_PlayerLevel_Buff {
  void Describe(Fields& f);

  int _BuffID = 0;
  float _每一级数值 = 0;
  std::string _升级描述;
  // Unless it is 0, buying the bonus shows its description as a tip.
  int _升级提示类型 = 0;
  int _每一级消耗点数 = 1;
};

struct SOData_PlayerLevel {
  void Describe(Fields& f);

  const DataInfo_PlayerLevel_Btn& F_Geto_PlayerLevel_Btn(int btnID) const;
  int F_Get_BtnID_最大点数(int btnID) const;
  const DataInfo_PlayerLevel_Buff& F_Geto_PlayerLevel_Buff(int buffID) const;

  MyDictionary<int, DataInfo_PlayerLevel_Buff> _Dict_PlayerLevel_Info;
  MyDictionary<int, DataInfo_PlayerLevel_Btn> _Dict_PlayerLevel_Info_Btn;
};

// The hero's other shapes: the transformation and the clones.

struct DataInfo_广智等级 {
  void Describe(Fields& f);

  float _生命 = 0, _气势 = 0, _攻击 = 0;
};

struct DataInfo_猴子猴孙等级 {
  void Describe(Fields& f);

  float _生命 = 0, _攻击 = 0;
};

struct SOData_PlayerOther {
  void Describe(Fields& f);

  float 广智正常移动速度 = 0, 广智翻滚速度 = 0, 广智突刺速度 = 0;
  std::vector<DataInfo_广智等级> _List_广智等级;
  std::vector<DataInfo_猴子猴孙等级> _List_猴子猴孙等级;
};

// Enemies.

struct DataInfo_Enemy基础数值 {
  void Describe(Fields& f);

  int _EnemyID = 0;  // an Enum_Enemy
  std::string _EnemyName;
  float _生命值 = 0, _攻击力 = 0;
  // The stagger that breaks its guard, how that grows each time, and how far.
  float _僵直数值 = 0, _僵直增幅 = 0, _僵直上限 = 0;
  float _击杀经验值 = 0;
  float _站立时间_x = 0, _站立时间_y = 0, _追击时间_x = 0, _追击时间_y = 0;  // ranges, x to y
};

struct DataInfo_Enemy招式数值 {
  void Describe(Fields& f);

  int _Enemy招式ID = 0;
  std::string _只读_Enemy招式名称;
  float _伤害系数 = 0, _击退力度 = 0;
};

struct SOData_Enemy {
  void Describe(Fields& f);

  DataInfo_Enemy基础数值 F_基础数值(int EnemyID) const;
  DataInfo_Enemy招式数值 F_招式数值(int Enemy招式ID) const;

  std::vector<DataInfo_Enemy基础数值> _List_Enemy基础数值;
  std::vector<DataInfo_Enemy招式数值> _List_Enemy招式数值;
};

// Dialogue.

// A speaker.
struct DataInfo_对话框 {
  void Describe(Fields& f);

  int _说话人ID = 0;
  std::string _说话人Name;
  Asset<Picture> _说话人头像;
};

// A line.
struct DataInfo_对话内容_Item {
  void Describe(Fields& f);

  int _说话人ID = 0;
  std::string _说话内容;
};

struct DataInfo_一条对话 {
  void Describe(Fields& f);

  int _对话ID = 0;  // an Enum_对话
  std::string _只读_对话标题;
  int _回调事件ID = 0;  // an Enum_对话回调事件
  std::string _只读_回调事件;
  std::vector<DataInfo_对话内容_Item> _对话内容;
};

struct SOData_对话 {
  void Describe(Fields& f);

  const DataInfo_一条对话& F_得到一条对话(int 对话ID) const;
  const DataInfo_对话框& F_得到对话框(int 对话框数字ID) const;

  std::vector<DataInfo_对话框> _List_对话框;
  std::vector<DataInfo_一条对话> _List_对话内容;
};

// Maps.

struct DataInfo_Map {
  void Describe(Fields& f);
  // Where the map's template lies under content/.
  static std::string ResourcePath(std::string storedPath);

  int _MapID = 0;
  std::string _MapName, _Path_MapC_Prefab;
};

struct SOData_Map {
  void Describe(Fields& f);

  const std::string& F_Map_ID_Get_Name(int mapID) const;
  const std::string& F_Get地图Path(int mapID) const;

  std::vector<DataInfo_Map> _List_Map_Infp;
  std::vector<std::string> _List_章节地图Name;  // by map id / 100
};

// What chests hold.

struct DataInfo_Porp {
  void Describe(Fields& f);

  int _PorpID = 0;
  Asset<Picture> _Sprite;
  // 101 experience, 102 attack, 103 health, 104 mana, 105 stamina.
  int _效果ID = 0;
  float _效果Val = 0;
  std::string _PorpName, _Porp介绍;
};

struct SOData_Prop {
  void Describe(Fields& f);

  const DataInfo_Porp& F_Porp_ID_Get_Info(int id) const;

  std::vector<DataInfo_Porp> _List_Porp_Info;
};

// Sound.

struct SO_Item_Audio {
  void Describe(Fields& f);

  std::string _音效名;
  Asset<Sound> _音效;
};

struct SOData_Audio {
  void Describe(Fields& f);

  std::vector<SO_Item_Audio> _List_Audio;
  // By the name that the game plays a clip by.
  MyDictionary<std::string, SO_Item_Audio> _Dict_Audio;
};

}  // namespace piying
