// Every record that travels on the event bus.
#pragma once

#include "engine/data/resources.h"
#include "framework/event_bus.h"

namespace piying {

// Declarations are enough here, as these types appear only inside Ref and Asset or behind a
// pointer or reference.
class EnemyAI_猴子猴孙;
class Picture;
struct DataInfo_Porp;

// The three shapes that most records have.

template <class R>
struct SignalRecord : EventRecord<R> {
  // A record is still made and sent, though it carries nothing: its type alone gives the id, so
  // two signals of the same shape reach different listeners.
  static void Trigger() {
    EventRecord<R>::Raise([](R&) {});
  }
};

// R is the deriving record itself. It is still incomplete when named as the base, which works
// because Trigger's body is instantiated only when used, and by then R can be created.
template <class R>
struct CountRecord : EventRecord<R> {
  static void Trigger(int 当前Val) {
    EventRecord<R>::Raise([&](R& record) { record._当前Val = 当前Val; });
  }
  int _当前Val = 0;
};

// Passes on the current value, the change and the maximum just as given. Trigger(30, -5, 100)
// arrives as those three numbers: nothing is clamped or checked against the maximum, so the raiser
// must keep them consistent.
template <class R, class Number = float>
struct GaugeRecord : EventRecord<R> {
  static void Trigger(Number 当前Val, Number 变动Val, Number 最大Val) {
    EventRecord<R>::Raise([&](R& record) {
      record._当前Val = 当前Val;
      record._变动Val = 变动Val;
      record._最大Val = 最大Val;
    });
  }
  Number _当前Val = 0, _变动Val = 0, _最大Val = 0;
};

// The hero.

struct EventArgs_Player_修行点_Change : CountRecord<EventArgs_Player_修行点_Change> {};
struct EventArgs_Player_等级_Change : CountRecord<EventArgs_Player_等级_Change> {};
struct EventArgs_Player_生命_Change : GaugeRecord<EventArgs_Player_生命_Change> {};
struct EventArgs_Player_法力_Change : GaugeRecord<EventArgs_Player_法力_Change> {};
struct EventArgs_Player_气力_Change : GaugeRecord<EventArgs_Player_气力_Change> {};
struct EventArgs_Player_经验_Change : GaugeRecord<EventArgs_Player_经验_Change> {};
struct EventArgs_Player_蓄力_Change : GaugeRecord<EventArgs_Player_蓄力_Change> {};
// Counted in whole numbers, so listeners read int fields here and float ones in the other gauges.
struct EventArgs_Player_豆子_Change : GaugeRecord<EventArgs_Player_豆子_Change, int> {};
struct EventArgs_Player_酒_Change : GaugeRecord<EventArgs_Player_酒_Change, int> {};
struct EventArgs_Player_化形_生命_Change : GaugeRecord<EventArgs_Player_化形_生命_Change> {};
struct EventArgs_Player_化形_神力_Change : GaugeRecord<EventArgs_Player_化形_神力_Change> {};
struct EventArgs_Player_化形_蓄力_Change : GaugeRecord<EventArgs_Player_化形_蓄力_Change> {};
struct EventArgs_Player_死亡 : SignalRecord<EventArgs_Player_死亡> {};
struct EventArgs_Player重生 : SignalRecord<EventArgs_Player重生> {};

// A few words to show at an anchor above the hero.
struct EventArgs_Player状态提示 : EventRecord<EventArgs_Player状态提示> {
  static void Trigger(std::string tips, Ref<Object> tsf_PlayerUI);
  std::string _Tips;
  Ref<Object> _Tsf_PlayerUI;
};

// Carries a state and not just a warning: false can be sent as well as true, so a listener has to
// read the field.
struct EventArgs_Player状态提示_生命过低 : EventRecord<EventArgs_Player状态提示_生命过低> {
  static void Trigger(bool 过低);
  bool _Is过低 = false;
};

struct EventArgs_玩家释放身外身法 : EventRecord<EventArgs_玩家释放身外身法> {
  using Clones = std::shared_ptr<std::vector<Ref<EnemyAI_猴子猴孙>>>;  // shared with the raiser
  static void Trigger(Clones list_猴子猴孙);
  // A listener that changes this list changes it for everyone who holds it. Null unless the raiser
  // gave one.
  Clones _List_猴子猴孙;
};

// Tips and banners.

struct EventArgs_Tips_获得精魄 : EventRecord<EventArgs_Tips_获得精魄> {
  static void Trigger(Asset<Picture> sprite, std::string str);
  Asset<Picture> _Sprite;
  std::string _Str;
};

struct EventArgs_上香 : EventRecord<EventArgs_上香> {
  static void Trigger(std::string 大地图名字, std::string 小地图名字, bool 需要提示);
  // The record owns its texts, so a listener that keeps it can read them after Trigger has
  // returned.
  std::string 大地图名字, 小地图名字;
  bool 需要提示 = false;
};

struct EventArgs_章节提示 : EventRecord<EventArgs_章节提示> {
  static void Trigger(int 章节ID);
  int _章节ID = 0;
};

struct EventArgs_道具提示 : EventRecord<EventArgs_道具提示> {
  // Only the address of `info` is stored. Pass the table's own row, never a temporary or a local
  // copy, or a kept record would point at something gone.
  static void Trigger(const DataInfo_Porp& info);
  const DataInfo_Porp* info = nullptr;  // a row of the item table, which lasts the whole run
};

// The flow of the game.

struct EventArgs_切换地图_开始 : SignalRecord<EventArgs_切换地图_开始> {};
struct EventArgs_切换地图_结束 : SignalRecord<EventArgs_切换地图_结束> {};
struct EventArgs_回到主页 : SignalRecord<EventArgs_回到主页> {};
struct EventArgs_开始游戏 : SignalRecord<EventArgs_开始游戏> {};
struct EventArgs_沙二郎死亡 : SignalRecord<EventArgs_沙二郎死亡> {};

struct EventArgs_特殊场景 : EventRecord<EventArgs_特殊场景> {
  enum class Type_EventArgs_特殊场景 { 滑沙, 飞机大战, 下地狱100层, 紫蛛儿 };
  static void Trigger(Type_EventArgs_特殊场景 特殊场景, bool 是进入);
  // The empty braces give the first enumerator, 滑沙, which is a real scene and no sign of an unset
  // field; Trigger overwrites it before any listener looks.
  Type_EventArgs_特殊场景 _特殊场景{};
  // One record serves both directions: true on entering the scene, false on leaving it.
  bool _是进入 = false;
};

}  // namespace piying
