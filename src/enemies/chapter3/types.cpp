/*
 * Gathers the chapter's registrations into one call; the functions are declared here by hand, so a
 * new enemy needs both a declaration and a call.
 */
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
void RegisterQingfu();
void RegisterShuangdaoSeng();
void RegisterXunshanGui();
void RegisterZhiyingSeng();
void RegisterJianyuanSeng();
void RegisterLeiZhanglao();

// A function declared above but not called here still compiles, and its types are simply not
// registered by this call.
void RegisterChapter3() {
  RegisterBuneng();
  RegisterHuangmei();
  RegisterKangjinLong();
  RegisterKangjinXingjun();
  RegisterChikaoMahou();
  RegisterYinhu();
  RegisterSnowZombie();
  RegisterNianshou();
  RegisterQingfu();
  RegisterShuangdaoSeng();
  RegisterXunshanGui();
  RegisterZhiyingSeng();
  RegisterJianyuanSeng();
  RegisterLeiZhanglao();
}

}  // namespace piying
