#include "game/types.h"

namespace piying {

void RegisterBuneng();
void RegisterHuangmei();
void RegisterKangjinLong();
void RegisterKangjinXingjun();
void RegisterChikaoMahou();
void RegisterYinhu();
void RegisterSnowZombie();
void RegisterNianshou();
void RegisterXunshanGui();
void RegisterShuangdaoSeng();
void RegisterZhiyingSeng();
void RegisterJianyuanSeng();
void RegisterLeiZhanglao();

void RegisterChapter3() {
  RegisterBuneng();
  RegisterHuangmei();
  RegisterKangjinLong();
  RegisterKangjinXingjun();
  RegisterChikaoMahou();
  RegisterYinhu();
  RegisterSnowZombie();
  RegisterNianshou();
  RegisterXunshanGui();
  RegisterShuangdaoSeng();
  RegisterZhiyingSeng();
  RegisterJianyuanSeng();
  RegisterLeiZhanglao();
}

}  // namespace piying
