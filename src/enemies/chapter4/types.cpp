/*
 * Gathers the chapter's separate registration functions behind one call, RegisterChapter4, which
 * runs each of them once.
 */
#include "game/types.h"

namespace piying {

// Each definition must stay in piying, outside any unnamed namespace, or the call below fails at
// link time.
void RegisterChongXiaowei();
void RegisterFuchenDaoshi();
void RegisterMengchongJing();
void RegisterSheSiyao();
void RegisterShiZhu();
void RegisterXiaoHuanglong();
void RegisterZhizhangDaoshi();
void RegisterErjie();
void RegisterErjieStage();
void RegisterZizhuer();

void RegisterChapter4() {
  RegisterErjie();
  RegisterErjieStage();
  RegisterChongXiaowei();
  RegisterFuchenDaoshi();
  RegisterMengchongJing();
  RegisterSheSiyao();
  RegisterShiZhu();
  RegisterXiaoHuanglong();
  RegisterZhizhangDaoshi();
  RegisterZizhuer();
}

}  // namespace piying
