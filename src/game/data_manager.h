// The owner of the save slot and of the tables, and the hero's progress as the game asks about it.
#pragma once

#include "framework/singleton.h"
#include "game/save_record.h"
#include "game/tables.h"

namespace piying {

class MyDataManager final : public Vix_MonoSingleton<MyDataManager> {
 public:
  // Keys of the preference store.
  static constexpr const char* _PlayerData_Key = "PlayerData-0.2";
  static constexpr const char* _已三连_Key = "已三连";

  // The slot.

  // The live record, read from the store when it is first asked for.
  PlayerItemDataInfo& _Data_SL();
  void F_读取数据();
  void F_保存数据();
  // A new game; a new cycle.
  void F_重置数据();
  void F_重置数据_再入轮回();

  // The factor on enemies' health and attack.
  float _周目加成();
  int _玩家等级();
  void _玩家等级(int level) { _Data_SL()._Player等级 = level; }
  // The factor on the hero's health that thanks a player for their support.
  float _已三连();
  void _已三连(float factor);

  // Levelling. Unspent points and the sums of bonuses are not stored but worked out afresh.

  int _修行点() const { return _m修行点; }
  void _修行点(int points);
  void F_开始游戏_计算玩家加点();
  void F_玩家升级();
  void F_添加_PlayerLevel_BuffVal(int buffID);
  // 0 for a bonus that was never bought.
  float F_Get_PlayerLevel_BuffVal(int buffID) const;
  // Refunds every point. Does not save.
  void F_重置修行点();
  int F_Get_BtnID_加点点数(int btnID);
  int F_Get_BtnID_最大点数(int btnID) const;
  // Despite its name, true while the button can take another point.
  bool F_判断该BtnID是否满级(int btnID);
  int F_得到下一级所需消耗点数(int btnID);
  // Buys a point, which counts once the bonuses are next worked out. Does not save.
  bool F_添加BtnID点数(int btnID, bool& is修行点足够);
  // The bonus of the last point bought, and of the next. They throw where there is no such point.
  const DataInfo_PlayerLevel_Buff& F_Get_PlayerLevel_Buff(int btnID);
  const DataInfo_PlayerLevel_Buff& F_Get_PlayerLevel_Buff_预选(int btnID);

  // Progress. Whatever records something saves at once, unless it says otherwise.

  // Whether a dialogue is over and done with, as "no dialogue" always is.
  bool F_判断对话(int 对话ID);
  void F_完成对话(int 对话ID);
  bool F_判断Boss是否已经击败(int bossID);
  void F_击败Boss(int bossID);
  bool F_判断宝箱已开启_新(int 宝箱ID);
  bool F_判断宝箱已开启_旧(int 宝箱ID);
  void F_打开宝箱_新(int 宝箱ID);
  void F_打开宝箱_旧(int 宝箱ID);
  bool F_TryGet空降宝箱位置(int 宝箱ID, Vec2& 宝箱pos);
  // The first position stays. Does not save.
  void F_保存空降宝箱位置(int 宝箱ID, Vec2 pos);
  void F_敲钟(int 钟id);
  void F_上香(int 上香地图ID);
  // True the first time only.
  bool F_判断并保存该打坐点(int 打坐点ID);
  bool F_判断并保存该章节提示(int 章节ID);

  // The tables, which the launcher fills in.

  static DataInfo_Player等级 F_Get_Player_等级数值(int level);
  static DataInfo_Player招式 F_Get_Player_招式系数(int 招式ID);
  static DataInfo_Player技能 F_Get_Player_技能(int 技能ID);

  Asset<SOData_Player> _SOData_Player;
  Asset<SOData_PlayerLevel> _SOData_PlayerLevel;
  Asset<SOData_PlayerOther> _SOData_PlayerOther;
  Asset<SOData_Map> _SOData_Map;
  Asset<SOData_Enemy> _SOData_Enemy;
  Asset<SOData_对话> _SOData_对话;
  Asset<SOData_Audio> _SOData_Audio;
  Asset<SOData_Prop> _SOData_Prop;

 private:
  void OnStart() override;
  void ReadStoredSave();
  void ReadPreparedSave();
  const DataInfo_PlayerLevel_Buff& BonusOfPoint(int btnID, int fromNext);
  void Record(std::vector<int>& ids, int id);
  bool RecordIfNew(std::vector<int>& ids, int id);

  std::optional<PlayerItemDataInfo> _mData_SL;
  MyDictionary<int, float> _mDict_PlayerBuff_ID_Val;
  std::optional<float> _m已三连;
  int _m修行点 = 0;
};

}  // namespace piying
