#include "game/data_manager.h"

#include "engine/services/preferences.h"
#include "framework/events.h"
#include "framework/extensions.h"
#include "game/game_manager.h"
#include "game/launcher.h"
#include "game/notices.h"
#include "level/landlord.h"

namespace piying {
namespace {

constexpr const char* kPreparedSave = "CustomPlayData";
// Where older games kept an unreadable save, in the store itself.
constexpr const char* kUnreadableKey = "PlayerData-0.2-unreadable";

bool Holds(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

// Somebody may yet mend it by hand, so it is kept in a file of its own, once. Where no file can be
// written, the store itself keeps it, under a key that no earlier wreck has.
std::string SetAside(const std::string& text) {
  if (std::string kept = Preferences::KeepAside(MyDataManager::_PlayerData_Key, text);
      !kept.empty())
    return kept;
  std::string key = kUnreadableKey;
  for (int n = 2; Preferences::GetString(key, text) != text; ++n)
    key = Format("{}-{}", kUnreadableKey, n);
  Preferences::SetString(key, text);
  return Format("preferences.json 中的 {}", key);
}

// Earlier games kept unreadable saves in the store itself, which wrote them again at every save.
void MoveOldWrecksOut() {
  for (const std::string& key : Preferences::Keys()) {
    if (!key.starts_with(kUnreadableKey)) continue;
    if (!Preferences::KeepAside(MyDataManager::_PlayerData_Key, Preferences::GetText(key)).empty())
      Preferences::Delete(key);
  }
}

// A number past the largest that any value holds, as a hand may write, fails the whole text; as
// the largest there is it fails only its member, which is then mended.
std::string WithHugeNumbersTamed(std::string_view text) {
  std::string tamed;
  bool inText = false, escaped = false;
  for (size_t at = 0; at < text.size();) {
    const char c = text[at];
    const bool startsNumber = !inText && (c == '-' || (c >= '0' && c <= '9'));
    if (!startsNumber) {
      if (inText && !escaped && c == '"')
        inText = false;
      else if (!inText && c == '"')
        inText = true;
      escaped = inText && !escaped && c == '\\';
      tamed += c;
      ++at;
      continue;
    }
    const size_t end = text.find_first_not_of("+-0123456789.eE", at);
    const std::string number(text.substr(at, end - at));
    const double value = std::strtod(number.c_str(), nullptr);
    tamed += std::isinf(value) ? (value < 0 ? "-1e300" : "1e300") : number;
    at = end == text.npos ? text.size() : end;
  }
  return tamed;
}

// A fault line names a few of the mends; the kept text has the rest.
std::string FirstOf(const std::vector<std::string>& mends) {
  constexpr size_t kNamed = 3;
  std::string named;
  for (size_t i = 0; i < std::min(mends.size(), kNamed); ++i) named += (i ? "; " : "") + mends[i];
  if (mends.size() > kNamed) named += Format("; and {} more", mends.size() - kNamed);
  return named;
}

// Past these a hand-edited save would only overflow or make the game unplayable.
constexpr int kMostCycles = 999;
constexpr float kMostBonus = 1e6f;
// No map reaches this far from its middle.
constexpr float kFarthest = 1e5f;

template <class Row, class Key>
bool HasRow(const std::vector<Row>& rows, Key Row::*key, int id) {
  return std::ranges::find(rows, id, key) != rows.end();
}

// Whatever the game could never have written is put back in its range, or to what a new game has,
// so that play goes on from the rest. Tables that are not loaded yet are not asked.
void Mend(PlayerItemDataInfo& save, const MyDataManager& data) {
  const PlayerItemDataInfo blank;
  save._周目 = Clamp(save._周目, 1, kMostCycles);
  save._Player经验 = std::max(save._Player经验, 0.f);
  save._该存档游玩时间 = std::max(save._该存档游玩时间, 0.f);
  if (save._钟1.size() < blank._钟1.size()) save._钟1.resize(blank._钟1.size(), false);
  save._猪员外_阶段 = Clamp(save._猪员外_阶段, 1, kLandlordQuestDone);
  for (int* count : {&save._道具_102, &save._道具_103, &save._道具_104, &save._道具_105})
    *count = std::max(*count, 0);
  Player_BuffInfo& bonus = save._Player_BuffInfo_永久;
  for (float* amount : {&bonus._攻击力, &bonus._生命值, &bonus._法力值, &bonus._气力值})
    *amount = Clamp(*amount, 0.f, kMostBonus);

  if (const auto& hero = data._SOData_Player) {
    // Below the top, whatever reaches the next level is spent on it as soon as it comes.
    const int top = static_cast<int>(hero->_List_Player等级.size()) - 1;
    const int level = Clamp(save._Player等级 == -1 ? hero->初始等级 : save._Player等级, 0, top);
    save._Player等级 = Clamp(save._Player等级, -1, top);
    if (level < top) {
      save._Player经验 =
          std::min(save._Player经验, hero->F_Get_Player_等级数值(level)._下一级所需经验);
    }
    if (!hero->F_存在该ID技能(save._当前使用精魄)) save._当前使用精魄 = blank._当前使用精魄;
    std::vector<int> unknown;
    for (const auto& [id, unlocked] : save._Dict_精魄解锁状态) {
      if (!hero->F_存在该ID技能(id)) unknown.push_back(id);
    }
    for (const int id : unknown) save._Dict_精魄解锁状态.Remove(id);
  }
  if (const auto& maps = data._SOData_Map) {
    const auto known = [&](int id) {
      return HasRow(maps->_List_Map_Infp, &DataInfo_Map::_MapID, id);
    };
    std::erase_if(save._List_所有上香的地图ID, std::not_fn(known));
    // Wake at the last shrine that still stands, or else where a new game begins.
    if (save._上香地图ID != -1 && !known(save._上香地图ID)) {
      save._上香地图ID =
          save._List_所有上香的地图ID.empty() ? -1 : save._List_所有上香的地图ID.back();
    }
  }
  std::vector<int> lost;
  for (const auto& [id, where] : save._Dict_宝箱位置) {
    if (!(std::abs(where.x) <= kFarthest && std::abs(where.y) <= kFarthest)) lost.push_back(id);
  }
  for (const int id : lost) save._Dict_宝箱位置.Remove(id);
  // A button's points can only be counted as far as its list of bonuses goes.
  auto& points = save._Player_LevelInfo._Dict_BtnID_点数;
  std::vector<std::pair<int, int>> mended;
  for (const auto& [id, bought] : points) {
    const auto* button = data._SOData_PlayerLevel
                             ? data._SOData_PlayerLevel->_Dict_PlayerLevel_Info_Btn.Find(id)
                             : nullptr;
    const int most = button ? static_cast<int>(button->_List_BuffID.size()) : INT_MAX;
    if (bought < 0 || bought > most) mended.emplace_back(id, Clamp(bought, 0, most));
  }
  for (const auto& [id, bought] : mended) points[id] = bought;
}

}  // namespace

void MyDataManager::OnStart() {
  EventArgs_开始游戏::Subscribe(this, &MyDataManager::F_开始游戏_计算玩家加点);
  EventArgs_Player_等级_Change::Subscribe(this, &MyDataManager::F_玩家升级);
}

// The slot.

PlayerItemDataInfo& MyDataManager::_Data_SL() {
  if (!_mData_SL) F_读取数据();
  if (!_mData_SL) throw std::runtime_error("there is no save record");
  return *_mData_SL;
}

void MyDataManager::F_读取数据() {
  Log::Error("读取--{0}", _PlayerData_Key);
  MoveOldWrecksOut();
  if (Preferences::Has(_PlayerData_Key)) {
    ReadStoredSave();
  } else if (Lunch::_直接到第六章) {
    ReadPreparedSave();
  } else {
    _mData_SL.emplace();
  }
}

void MyDataManager::ReadStoredSave() {
  // A hand that put something other than a text there is answered as for any unreadable save.
  const std::string text = Preferences::GetText(_PlayerData_Key);
  Log::Error(text);
  // Member by member: what cannot be read takes what a new game has, and the rest stays.
  std::vector<std::string> mends;
  _mData_SL.emplace();
  try {
    Value save;
    try {
      save = Value::Parse(text, _PlayerData_Key);
    } catch (const ContentError&) {
      const std::string tamed = WithHugeNumbersTamed(text);
      if (tamed == text) throw;
      save = Value::Parse(tamed, _PlayerData_Key);
    }
    // A record that has none of what a save holds is some other text, not a save.
    const Value members = Value::Parse(ToJson(*_mData_SL), "a save");
    if (std::ranges::none_of(save.Members(), [&](const Value& m) { return members.Find(m.Key()); }))
      save.Fail("holds none of the things that a save holds");
    Codec<PlayerItemDataInfo>::Read(save, *_mData_SL, {.strict = false, .mended = &mends});
  } catch (const ContentError& error) {
    // Not a save at all.
    _mData_SL.emplace();
    const std::string kept = SetAside(text);
    ReportFault(Format("the save cannot be read ({}); it is kept as \"{}\"", error.what(), kept));
    Notices::Post(Format("存档的内容已经损坏，读不出来；原样留作 {}，这一局从头开始。", kept));
    return;
  }
  const std::string asRead = ToJson(*_mData_SL);
  Mend(*_mData_SL, *this);
  if (ToJson(*_mData_SL) != asRead) mends.emplace_back("values the game cannot use are put right");
  if (!mends.empty()) {
    const std::string kept = SetAside(text);
    ReportFault(
        Format("the save held what the game cannot use ({}), which is mended; it is kept "
               "as it was as \"{}\"",
               FirstOf(mends), kept));
    Notices::Post(Format("存档里有几处不对，已经修好，其余的进度都在；原样留作 {}。", kept));
  }
  if (_mData_SL->_解锁_精魄_幽魂) _mData_SL->_Dict_精魄解锁状态[kGhostSpirit] = true;
}

void MyDataManager::ReadPreparedSave() {
  Log::Error("直接读取第六章存档");
  if (Resources::Exists(kPreparedSave, ".json")) {
    _mData_SL = FromJson<PlayerItemDataInfo>(Resources::ReadText(kPreparedSave), kPreparedSave);
  } else {
    Log::Error("找不到 JSON 文件！");
    ReportFault(Format("the prepared save {} is missing", kPreparedSave));
    // It will not turn up later, and without a record nothing at all could go on.
    if (!_mData_SL) _mData_SL.emplace();
  }
}

void MyDataManager::F_保存数据() {
  // A save that has not been read yet must not be written over with a blank one.
  if (!_mData_SL) F_读取数据();
  if (!_mData_SL) _mData_SL.emplace();
  GameManager::Instance()->_SaveTimeTimer = GameManager::kAutosavePeriod;
  const std::string text = ToJson(*_mData_SL);
  Log::Error("保存-{0}-DataInfo:{1}", _PlayerData_Key, text);
  Preferences::SetString(_PlayerData_Key, text);
  Preferences::Flush();
}

void MyDataManager::F_重置数据() {
  if (Lunch::_直接到第六章) {
    Preferences::Delete(_PlayerData_Key);
    F_读取数据();
  } else {
    _mData_SL.emplace();
    F_保存数据();
  }
}

void MyDataManager::F_重置数据_再入轮回() {
  _Data_SL().F_重置数据_再入轮回();
  F_保存数据();
}

float MyDataManager::_周目加成() {
  return 1 + _SOData_Player->每周目敌人加成 * static_cast<float>(_Data_SL()._周目);
}

int MyDataManager::_玩家等级() {
  const int level = _Data_SL()._Player等级;
  return level == -1 ? _SOData_Player->初始等级 : level;
}

float MyDataManager::_已三连() {
  if (!_m已三连) _m已三连 = Preferences::GetFloat(_已三连_Key, 1);
  return *_m已三连;
}

void MyDataManager::_已三连(float factor) {
  _m已三连 = factor;
  Preferences::SetFloat(_已三连_Key, factor);
  Preferences::Flush();
}

// Levelling.

void MyDataManager::_修行点(int points) {
  _m修行点 = points;
  EventArgs_Player_修行点_Change::Trigger(points);
}

void MyDataManager::F_玩家升级() {
  const PlayerItemDataInfo& save = _Data_SL();
  _修行点(save._Player等级 - save._Player_LevelInfo._已用技能点数());
}

void MyDataManager::F_开始游戏_计算玩家加点() {
  F_玩家升级();
  _mDict_PlayerBuff_ID_Val.Clear();
  for (const auto& [id, points] : _Data_SL()._Player_LevelInfo._Dict_BtnID_点数) {
    // A button that the table has since lost grants nothing, as it costs nothing, and the buttons
    // after it still grant theirs.
    const auto* button = _SOData_PlayerLevel->_Dict_PlayerLevel_Info_Btn.Find(id);
    if (!button) {
      ReportFault(Format("the save has points on the levelling button {}, which is gone", id));
      continue;
    }
    for (int i = 0; i < std::min(points, button->_Btn_等级上限); ++i) {
      F_添加_PlayerLevel_BuffVal(button->_List_BuffID.at(i));
    }
  }
}

void MyDataManager::F_添加_PlayerLevel_BuffVal(int buffID) {
  _mDict_PlayerBuff_ID_Val[buffID] +=
      _SOData_PlayerLevel->F_Geto_PlayerLevel_Buff(buffID)._每一级数值;
}

float MyDataManager::F_Get_PlayerLevel_BuffVal(int buffID) const {
  const float* sum = _mDict_PlayerBuff_ID_Val.Find(buffID);
  return sum ? *sum : 0;
}

void MyDataManager::F_重置修行点() {
  _Data_SL().F_重置修行点();
  F_开始游戏_计算玩家加点();
}

int MyDataManager::F_Get_BtnID_加点点数(int btnID) {
  return _Data_SL()._Player_LevelInfo.F_Get_BtnID_加点点数(btnID);
}

int MyDataManager::F_Get_BtnID_最大点数(int btnID) const {
  return _SOData_PlayerLevel->F_Get_BtnID_最大点数(btnID);
}

bool MyDataManager::F_判断该BtnID是否满级(int btnID) {
  // The cap first: an unknown button throws before it can get into the save.
  const int cap = F_Get_BtnID_最大点数(btnID);
  return F_Get_BtnID_加点点数(btnID) < cap;
}

int MyDataManager::F_得到下一级所需消耗点数(int btnID) {
  return F_Get_PlayerLevel_Buff_预选(btnID)._每一级消耗点数;
}

bool MyDataManager::F_添加BtnID点数(int btnID, bool& is修行点足够) {
  is修行点足够 = true;
  if (!F_判断该BtnID是否满级(btnID)) return false;
  const int cost = F_得到下一级所需消耗点数(btnID);
  Log::Error("消耗点数<<{0}", cost);
  is修行点足够 = _m修行点 >= cost;
  if (!is修行点足够) return false;
  _修行点(_m修行点 - cost);
  _Data_SL()._Player_LevelInfo.F_添加点数(btnID);
  return true;
}

const DataInfo_PlayerLevel_Buff& MyDataManager::F_Get_PlayerLevel_Buff(int btnID) {
  return BonusOfPoint(btnID, -1);
}

const DataInfo_PlayerLevel_Buff& MyDataManager::F_Get_PlayerLevel_Buff_预选(int btnID) {
  return BonusOfPoint(btnID, 0);
}

const DataInfo_PlayerLevel_Buff& MyDataManager::BonusOfPoint(int btnID, int fromNext) {
  const auto& bonuses = _SOData_PlayerLevel->F_Geto_PlayerLevel_Btn(btnID)._List_BuffID;
  return _SOData_PlayerLevel->F_Geto_PlayerLevel_Buff(
      bonuses.at(F_Get_BtnID_加点点数(btnID) + fromNext));
}

// Progress.

bool MyDataManager::F_判断对话(int 对话ID) {
  return 对话ID == 0 || Holds(_Data_SL()._List_对话类型_ID_已完成, 对话ID);
}

void MyDataManager::F_完成对话(int 对话ID) { Record(_Data_SL()._List_对话类型_ID_已完成, 对话ID); }

bool MyDataManager::F_判断Boss是否已经击败(int bossID) {
  return Holds(_Data_SL()._List_Boss已击败, bossID);
}

void MyDataManager::F_击败Boss(int bossID) {
  Log::Error("击败Bosss<<{0}>>", bossID);
  Record(_Data_SL()._List_Boss已击败, bossID);
}

bool MyDataManager::F_判断宝箱已开启_新(int 宝箱ID) {
  return Holds(_Data_SL()._List_已开启箱子ID_新, 宝箱ID);
}

bool MyDataManager::F_判断宝箱已开启_旧(int 宝箱ID) {
  return Holds(_Data_SL()._List_已开启箱子ID_旧, 宝箱ID);
}

void MyDataManager::F_打开宝箱_新(int 宝箱ID) { Record(_Data_SL()._List_已开启箱子ID_新, 宝箱ID); }

void MyDataManager::F_打开宝箱_旧(int 宝箱ID) {
  TryAdd(_Data_SL()._List_已开启箱子ID_旧, 宝箱ID);
  F_打开宝箱_新(宝箱ID);
}

bool MyDataManager::F_TryGet空降宝箱位置(int 宝箱ID, Vec2& 宝箱pos) {
  const Vec2* stored = _Data_SL()._Dict_宝箱位置.Find(宝箱ID);
  宝箱pos = stored ? *stored : Vec2{};
  return stored;
}

void MyDataManager::F_保存空降宝箱位置(int 宝箱ID, Vec2 pos) {
  _Data_SL()._Dict_宝箱位置.TryAdd(宝箱ID, pos);
}

void MyDataManager::F_敲钟(int 钟id) {
  std::vector<bool>& bells = _Data_SL()._钟1;
  if (钟id < 0 || 钟id >= std::ssize(bells)) return Log::Error("敲钟失败<<{0}>>", 钟id);
  bells[钟id] = true;
  F_保存数据();
}

void MyDataManager::F_上香(int 上香地图ID) {
  Log::Error("上香地点<<{0}>>", 上香地图ID);
  _Data_SL()._上香地图ID = 上香地图ID;
  Record(_Data_SL()._List_所有上香的地图ID, 上香地图ID);
}

bool MyDataManager::F_判断并保存该打坐点(int 打坐点ID) {
  return RecordIfNew(_Data_SL()._List_打坐点_ID_已经打坐, 打坐点ID);
}

bool MyDataManager::F_判断并保存该章节提示(int 章节ID) {
  return RecordIfNew(_Data_SL()._List_章节提示_ID_已经触发, 章节ID);
}

void MyDataManager::Record(std::vector<int>& ids, int id) {
  TryAdd(ids, id);
  F_保存数据();
}

bool MyDataManager::RecordIfNew(std::vector<int>& ids, int id) {
  if (Holds(ids, id)) return false;
  Record(ids, id);
  return true;
}

// The tables.

DataInfo_Player等级 MyDataManager::F_Get_Player_等级数值(int level) {
  return Instance()->_SOData_Player->F_Get_Player_等级数值(level);
}

DataInfo_Player招式 MyDataManager::F_Get_Player_招式系数(int 招式ID) {
  return Instance()->_SOData_Player->F_Get_Player_招式系数(招式ID);
}

DataInfo_Player技能 MyDataManager::F_Get_Player_技能(int 技能ID) {
  return Instance()->_SOData_Player->F_Get_Player_技能(技能ID);
}

}  // namespace piying
