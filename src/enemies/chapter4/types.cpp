#include "game/types.h"

namespace piying {

void RegisterChongXiaowei();
void RegisterFuchenDaoshi();
void RegisterMengchongJing();
void RegisterSheSiyao();
void RegisterShiZhu();
void RegisterXiaoHuanglong();
void RegisterZhizhangDaoshi();

void RegisterChapter4() {
  RegisterChongXiaowei();
  RegisterFuchenDaoshi();
  RegisterMengchongJing();
  RegisterSheSiyao();
  RegisterShiZhu();
  RegisterXiaoHuanglong();
  RegisterZhizhangDaoshi();
}

}  // namespace piying
