/*
 * Names the fields of the designers' tables for loading and looks rows up by id. Each Describe
 * ties a stored name to a member, and nested rows are read through their own Describe. The lookups
 * of list tables go through three shared helpers that differ in how they treat a missing id: a
 * null pointer, an exception, or a report and the first row. The dictionary lookups throw by
 * themselves. Some lookups return copies and others references into the table, which last only as
 * long as its rows stay put.
 */
#include "game/tables.h"

#include "engine/core/log.h"
#include "engine/drawing/picture.h"
#include "engine/services/audio.h"

namespace piying {
namespace {

// The {0} in these takes the id that was looked for.
constexpr std::string_view kNoEnemy = "未找到<<{0}>>";
constexpr std::string_view kNoDialogue = "没有名称为<<{0}>>的对话!";
constexpr std::string_view kNoMap = "没找到该ID对应的地图<<{0}";

// Searches from the front, so the first of two equal ids is found. The key is a pointer to the
// row's id member, which lets one search serve tables whose ids have different names. The result
// points into the vector and is null when nothing matches.
template <class Row>
const Row* FindRow(const std::vector<Row>& rows, int Row::*key, int id) {
  const auto found = std::ranges::find(rows, id, key);
  return found == rows.end() ? nullptr : &*found;
}

template <class Row>
const Row& RowOrThrow(const std::vector<Row>& rows, int Row::*key, int id,
                      std::string_view complaint) {
  if (const Row* row = FindRow(rows, key, id)) return *row;
  throw std::out_of_range(Format(complaint, id));
}

// Lets play go on with wrong numbers instead of stopping: asked for id 99 in a list of 1, 2 and 3,
// it reports 99 and returns row 1. An empty list has nothing to fall back on, so at(0) throws
// after the report.
template <class Row>
const Row& RowOrFirst(const std::vector<Row>& rows, int Row::*key, int id,
                      std::string_view complaint) {
  if (const Row* row = FindRow(rows, key, id)) return *row;
  Log::Error(complaint, id);
  ReportFault(Format(complaint, id));
  return rows.at(0);
}

}  // namespace

void DataInfo_Player等级::Describe(Fields& f) {
  f("_生命", _生命);
  f("_法力", _法力);
  f("_气力", _气力);
  f("_攻击力", _攻击力);
  f("_蓄力额外速度", _蓄力额外速度);
  f("_下一级所需经验", _下一级所需经验);
}

void DataInfo_Player招式::Describe(Fields& f) {
  // The id is marked required because rows are found by it; the plain numbers beside it have
  // defaults in the struct.
  f("_招式ID", _招式ID, kRequired);
  f("_招式Name", _招式Name);
  f("_伤害系数", _伤害系数);
  f("_气力消耗", _气力消耗);
  f("_僵直伤害", _僵直伤害);
  f("_棍势值", _棍势值);
  f("_击退力度", _击退力度);
}

// Works on a copy, so the table's own row keeps its numbers. Times 1.5, a row with damage factor
// 2, stagger 10 and stamina cost 20 becomes 3, 15 and still 20.
DataInfo_Player招式 DataInfo_Player招式::operator*(float multiplier) const {
  DataInfo_Player招式 stronger = *this;
  stronger._伤害系数 *= multiplier;
  stronger._僵直伤害 *= multiplier;
  stronger._棍势值 *= multiplier;
  return stronger;
}

void DataInfo_Player技能::Describe(Fields& f) {
  f("_技能ID", _技能ID, kRequired);
  f("_技能Name", _技能Name);
  f("_法力消耗", _法力消耗);
  f("_持续时间", _持续时间);
  f("_冷却时间", _冷却时间);
  f("_技能图标", _技能图标);
}

void SOData_Player::Describe(Fields& f) {
  f("初始等级", 初始等级);
  f("葫芦_数量", 葫芦_数量);
  f("葫芦_恢复", 葫芦_恢复);
  f("棍势_一段", 棍势_一段);
  f("棍势_二段", 棍势_二段);
  f("棍势_三段", 棍势_三段);
  f("气力_恢复速度", 气力_恢复速度);
  f("气力_回转时间", 气力_回转时间);
  f("第二个豆等级", 第二个豆等级);
  f("第三个豆等级", 第三个豆等级);
  f("正常移动速度", 正常移动速度);
  f("蓄力移动速度", 蓄力移动速度);
  f("棍花移动速度", 棍花移动速度);
  f("翻滚速度", 翻滚速度);
  f("蓄力状态承受伤害", 蓄力状态承受伤害);
  f("身外身法数量", 身外身法数量);
  f("八戒攻击力", 八戒攻击力);
  f("飞机大战时长", 飞机大战时长);
  f("影身状态承受伤害", 影身状态承受伤害);
  f("每周目敌人加成", 每周目敌人加成);
  f("_List_Player等级", _List_Player等级, kRequired);
  f("_List_Player招式", _List_Player招式, kRequired);
  f("_List_Player技能", _List_Player技能, kRequired);
}

// Levels count from 0, as the list does. With five rows, level 7 reads row 4 and level -1 reads
// row 0. An empty list gives no valid index, and at throws.
DataInfo_Player等级 SOData_Player::F_Get_Player_等级数值(int level) const {
  return _List_Player等级.at(Clamp(level, 0, static_cast<int>(_List_Player等级.size()) - 1));
}

DataInfo_Player招式 SOData_Player::F_Get_Player_招式系数(int 招式ID) const {
  return RowOrFirst(_List_Player招式, &DataInfo_Player招式::_招式ID, 招式ID,
                    "为找到类型为为<<{0}>>的招式系数");
}

DataInfo_Player技能 SOData_Player::F_Get_Player_技能(int 技能ID) const {
  return RowOrFirst(_List_Player技能, &DataInfo_Player技能::_技能ID, 技能ID,
                    "为找到类型为为<<{0}>>的技能");
}

// Asks without side effects: F_Get_Player_技能 would report an unknown id and answer with the first
// skill, so its result cannot tell whether the skill exists.
bool SOData_Player::F_存在该ID技能(int 技能ID) const {
  return FindRow(_List_Player技能, &DataInfo_Player技能::_技能ID, 技能ID);
}

void DataInfo_PlayerLevel_Btn::Describe(Fields& f) {
  f("_BtnID", _BtnID, kRequired);
  f("_Btn_等级上限", _Btn_等级上限);
  f("_List_BuffID", _List_BuffID, kRequired);
}

void DataInfo_PlayerLevel_Buff::Describe(Fields& f) {
  f("_BuffID", _BuffID, kRequired);
  f("_每一级数值", _每一级数值);
  f("_升级描述", _升级描述);
  f("_升级提示类型", _升级提示类型);
  f("_每一级消耗点数", _每一级消耗点数);
}

void SOData_PlayerLevel::Describe(Fields& f) {
  f("_Dict_PlayerLevel_Info", _Dict_PlayerLevel_Info);
  f("_Dict_PlayerLevel_Info_Btn", _Dict_PlayerLevel_Info_Btn);
}

const DataInfo_PlayerLevel_Btn& SOData_PlayerLevel::F_Geto_PlayerLevel_Btn(int btnID) const {
  if (const auto* button = _Dict_PlayerLevel_Info_Btn.Find(btnID)) return *button;
  throw std::out_of_range("没有找到对应的BtnID");
}

// An unknown button throws here too, by way of the lookup, instead of reading as a limit of 0.
int SOData_PlayerLevel::F_Get_BtnID_最大点数(int btnID) const {
  return F_Geto_PlayerLevel_Btn(btnID)._Btn_等级上限;
}

const DataInfo_PlayerLevel_Buff& SOData_PlayerLevel::F_Geto_PlayerLevel_Buff(int buffID) const {
  if (const auto* bonus = _Dict_PlayerLevel_Info.Find(buffID)) return *bonus;
  throw std::out_of_range("没有找到对应的buffID");
}

void DataInfo_广智等级::Describe(Fields& f) {
  f("_生命", _生命);
  f("_气势", _气势);
  f("_攻击", _攻击);
}

void DataInfo_猴子猴孙等级::Describe(Fields& f) {
  f("_生命", _生命);
  f("_攻击", _攻击);
}

void SOData_PlayerOther::Describe(Fields& f) {
  f("广智正常移动速度", 广智正常移动速度);
  f("广智翻滚速度", 广智翻滚速度);
  f("广智突刺速度", 广智突刺速度);
  f("_List_广智等级", _List_广智等级, kRequired);
  f("_List_猴子猴孙等级", _List_猴子猴孙等级, kRequired);
}

void DataInfo_Enemy基础数值::Describe(Fields& f) {
  f("_EnemyID", _EnemyID, kRequired);
  f("_EnemyName", _EnemyName);
  f("_生命值", _生命值);
  f("_攻击力", _攻击力);
  f("_僵直数值", _僵直数值);
  f("_僵直增幅", _僵直增幅);
  f("_僵直上限", _僵直上限);
  f("_击杀经验值", _击杀经验值);
  f("_站立时间_x", _站立时间_x);
  f("_站立时间_y", _站立时间_y);
  f("_追击时间_x", _追击时间_x);
  f("_追击时间_y", _追击时间_y);
}

void DataInfo_Enemy招式数值::Describe(Fields& f) {
  f("_Enemy招式ID", _Enemy招式ID, kRequired);
  f("_只读_Enemy招式名称", _只读_Enemy招式名称);
  f("_伤害系数", _伤害系数);
  f("_击退力度", _击退力度);
}

void SOData_Enemy::Describe(Fields& f) {
  f("_List_Enemy基础数值", _List_Enemy基础数值, kRequired);
  f("_List_Enemy招式数值", _List_Enemy招式数值, kRequired);
}

DataInfo_Enemy基础数值 SOData_Enemy::F_基础数值(int EnemyID) const {
  return RowOrFirst(_List_Enemy基础数值, &DataInfo_Enemy基础数值::_EnemyID, EnemyID, kNoEnemy);
}

DataInfo_Enemy招式数值 SOData_Enemy::F_招式数值(int Enemy招式ID) const {
  return RowOrFirst(_List_Enemy招式数值, &DataInfo_Enemy招式数值::_Enemy招式ID, Enemy招式ID,
                    kNoEnemy);
}

void DataInfo_对话框::Describe(Fields& f) {
  f("_说话人ID", _说话人ID);
  f("_说话人Name", _说话人Name);
  f("_说话人头像", _说话人头像);
}

void DataInfo_对话内容_Item::Describe(Fields& f) {
  f("_说话人ID", _说话人ID);
  f("_说话内容", _说话内容);
}

void DataInfo_一条对话::Describe(Fields& f) {
  f("_对话ID", _对话ID, kRequired);
  f("_只读_对话标题", _只读_对话标题);
  f("_回调事件ID", _回调事件ID);
  f("_只读_回调事件", _只读_回调事件);
  f("_对话内容", _对话内容);
}

void SOData_对话::Describe(Fields& f) {
  f("_List_对话框", _List_对话框);
  f("_List_对话内容", _List_对话内容);
}

const DataInfo_一条对话& SOData_对话::F_得到一条对话(int 对话ID) const {
  return RowOrThrow(_List_对话内容, &DataInfo_一条对话::_对话ID, 对话ID, kNoDialogue);
}

const DataInfo_对话框& SOData_对话::F_得到对话框(int 对话框数字ID) const {
  return RowOrThrow(_List_对话框, &DataInfo_对话框::_说话人ID, 对话框数字ID, kNoDialogue);
}

void DataInfo_Map::Describe(Fields& f) {
  f("_MapID", _MapID, kRequired);
  f("_MapName", _MapName);
  f("_Path_MapC_Prefab", _Path_MapC_Prefab, kRequired);
}

// Turns the stored path into a resource name: "Assets/Maps/A.prefab" becomes "Maps/A". Both pieces
// are removed wherever they occur, not just at the ends, and a path with neither comes back
// unchanged.
std::string DataInfo_Map::ResourcePath(std::string storedPath) {
  return ReplaceAll(ReplaceAll(std::move(storedPath), "Assets/", ""), ".prefab", "");
}

void SOData_Map::Describe(Fields& f) {
  f("_List_Map_Infp", _List_Map_Infp);
  f("_List_章节地图Name", _List_章节地图Name);
}

const std::string& SOData_Map::F_Map_ID_Get_Name(int mapID) const {
  return RowOrThrow(_List_Map_Infp, &DataInfo_Map::_MapID, mapID, kNoMap)._MapName;
}

// Returns the path just as the row holds it; this lookup does not pass it through ResourcePath.
const std::string& SOData_Map::F_Get地图Path(int mapID) const {
  return RowOrThrow(_List_Map_Infp, &DataInfo_Map::_MapID, mapID, kNoMap)._Path_MapC_Prefab;
}

void DataInfo_Porp::Describe(Fields& f) {
  f("_PorpID", _PorpID, kRequired);
  f("_Sprite", _Sprite);
  f("_效果ID", _效果ID);
  f("_效果Val", _效果Val);
  f("_PorpName", _PorpName);
  f("_Porp介绍", _Porp介绍);
}

void SOData_Prop::Describe(Fields& f) { f("_List_Porp_Info", _List_Porp_Info); }

const DataInfo_Porp& SOData_Prop::F_Porp_ID_Get_Info(int id) const {
  return RowOrThrow(_List_Porp_Info, &DataInfo_Porp::_PorpID, id, "没找到该ID对应的道具<<{0}");
}

void SO_Item_Audio::Describe(Fields& f) {
  f("_音效名", _音效名);
  f("_音效", _音效, kRequired);
}

void SOData_Audio::Describe(Fields& f) {
  f("_List_Audio", _List_Audio);
  f("_Dict_Audio", _Dict_Audio);
}

}  // namespace piying
