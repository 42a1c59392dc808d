/*
 * Lists the saved fields by name, prices the points spent on levelling and starts a new cycle. The
 * nested records describe themselves, so the main record only names them. Pricing reads the
 * levelling table through MyDataManager, which must have it loaded by then.
 */
#include "game/save_record.h"

#include <ranges>

#include "game/data_manager.h"

namespace piying {

void Player_BuffInfo::Describe(Fields& f) {
  f("_攻击力", _攻击力);
  f("_生命值", _生命值);
  f("_法力值", _法力值);
  f("_气力值", _气力值);
}

void Player_LevelInfo::Describe(Fields& f) { f("_Dict_BtnID_点数", _Dict_BtnID_点数); }

int Player_LevelInfo::_已用技能点数() const {
  const auto& table = MyDataManager::Instance()->_SOData_PlayerLevel;
  int spent = 0;
  for (const auto& [id, points] : _Dict_BtnID_点数) {
    const auto* button = table->_Dict_PlayerLevel_Info_Btn.Find(id);
    if (!button) continue;
    // A button's bonuses are bought in list order, so the first ones are those paid for: costs of
    // 1, 1 and 2 with two points bought make 2. Points beyond the list cost nothing, and a
    // negative count is raised to 0 because take needs a count that is not negative.
    for (const int bonusID : button->_List_BuffID | std::views::take(std::max(points, 0))) {
      if (const auto* bonus = table->_Dict_PlayerLevel_Info.Find(bonusID))
        spent += bonus->_每一级消耗点数;
    }
  }
  return spent;
}

void PlayerItemDataInfo::Describe(Fields& f) {
  f("_周目", _周目);
  f("_Player等级", _Player等级);
  f("_Player经验", _Player经验);
  f("_上香地图ID", _上香地图ID);
  f("_该存档游玩时间", _该存档游玩时间);
  f("_钟1", _钟1);
  f("_解锁_定身术", _解锁_定身术);
  f("_解锁_聚形散气", _解锁_聚形散气);
  f("_解锁_化形_广智", _解锁_化形_广智);
  f("_解锁_身外身法", _解锁_身外身法);
  f("_解锁_精魄_幽魂", _解锁_精魄_幽魂);
  f("_当前使用精魄", _当前使用精魄);
  f("_Dict_精魄解锁状态", _Dict_精魄解锁状态);
  f("_解锁_出租云", _解锁_出租云);
  f("_解锁_AK", _解锁_AK);
  f("_解锁_猪八戒", _解锁_猪八戒);
  f("_解锁_四姐", _解锁_四姐);
  f("_List_对话类型_ID_已完成", _List_对话类型_ID_已完成);
  f("_List_章节提示_ID_已经触发", _List_章节提示_ID_已经触发);
  f("_List_打坐点_ID_已经打坐", _List_打坐点_ID_已经打坐);
  f("_List_所有上香的地图ID", _List_所有上香的地图ID);
  f("_List_已开启箱子ID_旧", _List_已开启箱子ID_旧);
  f("_List_已开启箱子ID_新", _List_已开启箱子ID_新);
  f("_List_Boss已击败", _List_Boss已击败);
  f("_Dict_宝箱位置", _Dict_宝箱位置);
  f("_Player_BuffInfo_永久", _Player_BuffInfo_永久);
  f("_Player_LevelInfo", _Player_LevelInfo);
  f("_猪员外_阶段", _猪员外_阶段);
  f("_获得醒酒石", _获得醒酒石);
  f("_获得金片", _获得金片);
  f("_获得石之厉", _获得石之厉);
  f("_地窖入口已开启", _地窖入口已开启);
  f("_道具_102", _道具_102);
  f("_道具_103", _道具_103);
  f("_道具_104", _道具_104);
  f("_道具_105", _道具_105);
}

// Only what is named here starts over. Level, skills, finished dialogues and _List_已开启箱子ID_旧 stay,
// so a new field that belongs to one cycle has to be added here.
void PlayerItemDataInfo::F_重置数据_再入轮回() {
  _上香地图ID = -1;
  ++_周目;
  _List_Boss已击败.clear();
  _Dict_宝箱位置.Clear();
  _List_已开启箱子ID_新.clear();
  _猪员外_阶段 = 1;
  _获得醒酒石 = _获得金片 = _获得石之厉 = _地窖入口已开启 = false;
}

}  // namespace piying
