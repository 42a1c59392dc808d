/*
 * Fills and sends the records whose fields fit none of the common shapes. Each Trigger hands Raise
 * a lambda, which runs on a fresh record before that is dispatched; the handlers have run by the
 * time Trigger returns. The lambdas can therefore capture the arguments by reference and move from
 * those taken by value.
 */
#include "framework/events.h"

namespace piying {

void EventArgs_Player状态提示::Trigger(std::string tips, Ref<Object> tsf_PlayerUI) {
  Raise([&](auto& record) {
    record._Tips = std::move(tips);
    record._Tsf_PlayerUI = std::move(tsf_PlayerUI);
  });
}

void EventArgs_Player状态提示_生命过低::Trigger(bool 过低) {
  Raise([&](auto& record) { record._Is过低 = 过低; });
}

void EventArgs_玩家释放身外身法::Trigger(Clones list_猴子猴孙) {
  // Moves the pointer only; the list itself is not copied.
  Raise([&](auto& record) { record._List_猴子猴孙 = std::move(list_猴子猴孙); });
}

void EventArgs_Tips_获得精魄::Trigger(Asset<Picture> sprite, std::string str) {
  Raise([&](auto& record) {
    record._Sprite = std::move(sprite);
    record._Str = std::move(str);
  });
}

void EventArgs_上香::Trigger(std::string 大地图名字, std::string 小地图名字, bool 需要提示) {
  Raise([&](auto& record) {
    record.大地图名字 = std::move(大地图名字);
    record.小地图名字 = std::move(小地图名字);
    record.需要提示 = 需要提示;
  });
}

void EventArgs_章节提示::Trigger(int 章节ID) {
  Raise([&](auto& record) { record._章节ID = 章节ID; });
}

void EventArgs_道具提示::Trigger(const DataInfo_Porp& info) {
  Raise([&](auto& record) { record.info = &info; });
}

void EventArgs_特殊场景::Trigger(Type_EventArgs_特殊场景 特殊场景, bool 是进入) {
  Raise([&](auto& record) {
    record._特殊场景 = 特殊场景;
    record._是进入 = 是进入;
  });
}

}  // namespace piying
