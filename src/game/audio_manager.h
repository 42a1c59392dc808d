// Every sound in the game, by the name that the game knows it by.
#pragma once

#include <map>

#include "engine/scene/operations.h"
#include "engine/services/audio.h"
#include "framework/singleton.h"

namespace piying {

class AudioManager final : public Vix_MonoSingleton<AudioManager> {
 public:
  void Describe(Fields& f) override;
  // Takes the clips from the audio table; once.
  void F_OnAwake();

  // A name without a clip is reported, and nothing changes. Music starts from its beginning.
  void F_Play_BGM(const std::string& audioName);
  void F_Play_SFX(const std::string& audioName, float 音量 = 1);
  void F_Play_UISFX(const std::string& audioName);
  // On a source of its own, whose object the caller stops and destroys.
  Ref<AudioSource> F_GO_Play_SFX_金池长老入场();

  // Music.
  void F_Play_BGM_云宫迅音() { F_Play_BGM("云宫迅音_8bit版片段_2"); }
  void F_Play_BGM_云宫迅音_战斗() { F_Play_BGM("云宫迅音 战斗"); }
  void F_Play_BGM_Vesperin_悟空() { F_Play_BGM("Vesperin_悟空"); }
  void F_Play_BGM_广智BGM() { F_Play_BGM("广智小曲"); }
  void F_Play_BGM_陕北说书() { F_Play_BGM("陕北说书"); }
  void F_Play_BGM_好运来() { F_Play_BGM("好运来"); }
  void F_Play_BGM_主题曲() { F_Play_BGM("主题曲"); }

  // The hero and his side.
  void F_Play_SFX_玩家_轻攻击() { F_Play_SFX("轻击"); }
  void F_Play_SFX_玩家_重攻击() { F_Play_SFX("重击"); }
  void F_Play_SFX_玩家_识破() { F_Play_SFX("识破"); }
  void F_Play_SFX_玩家_喝酒() { F_Play_SFX("喝药时"); }
  void F_Play_SFX_玩家_完美闪避() { F_Play_SFX("完美闪避"); }
  void F_Play_SFX_玩家_定身术() { F_Play_SFX("定身"); }
  void F_Play_SFX_玩家_死亡() { F_Play_SFX("死亡"); }
  void F_Play_SFX_玩家_跳跃_翻滚() { F_Play_SFX("跳跃"); }
  void F_Play_SFX_玩家_蓄力加豆子时() { F_Play_SFX("蓄力加豆子"); }
  void F_Play_SFX_玩家_力竭() { F_Play_SFX("错误"); }
  void F_Play_SFX_玩家_蓄力时() { F_Play_SFX("蓄力时"); }
  void F_Play_SFX_玩家_等级() { F_Play_SFX("升级"); }
  void F_Play_SFX_玩家_敲钟() { F_Play_SFX("敲钟"); }
  void F_Play_SFX_玩家_精魄() {}  // a spirit comes in silence
  void F_Play_SFX_玩家_变身广智() { F_Play_SFX("变身广智"); }
  void F_Play_SFX_玩家_AK() { F_Play_SFX("AK"); }
  void F_Play_SFX_玩家_跳跃加速() { F_Play_SFX("跳跃加速"); }
  void F_Play_SFX_我来助你() { F_Play_SFX("我来助你"); }
  void F_Play_SFX_广智闪避() { F_Play_SFX("广智闪避"); }
  void F_Play_SFX_破隐一击() { F_Play_SFX("破隐一击"); }
  void F_Play_SFX_分身() { F_Play_SFX("分身"); }
  void F_Play_SFX_收集灵韵() { F_Play_SFX("收集灵韵"); }

  // Enemies and the world.
  void F_Ani_Play_呱呱跳() { F_Play_SFX("跳跃"); }
  void F_Play_SFX_大风车() { F_Play_SFX("广智大风车"); }
  void F_Play_SFX_Boss攻击() { F_Play_SFX("刀狼砍击"); }
  void F_Play_SFX_小妖攻击() { F_Play_SFX("刀狼砍击"); }
  void F_Play_SFX_撞击_音量(float 音量) { F_Play_SFX("撞击", 音量); }
  void F_Play_SFX_挥砍();  // one of three
  void F_Play_SFX_打碎罐子() { F_Play_SFX("罐子"); }
  void F_Play_SFX_反弹箭() { F_Play_SFX("反 弹箭"); }
  void F_Play_SFX_虎先锋近战1() { F_Play_SFX("虎先锋近战1"); }
  void F_Play_SFX_虎先锋近战2() { F_Play_SFX("虎先锋近战2"); }
  void F_Play_SFX_虎先锋近战3() { F_Play_SFX("虎先锋近战3"); }
  void F_Play_SFX_虎先锋直拳() { F_Play_SFX("虎先锋直拳"); }
  void F_Play_SFX_呱呱跳砸() { F_Play_SFX("呱呱跳砸"); }
  void F_Play_SFX_呱呱电流() { F_Play_SFX("呱呱电流"); }
  void F_Play_SFX_呱呱释放电球() { F_Play_SFX("呱呱释放电球"); }
  void F_Play_SFX_砸地() { F_Play_SFX("砸地"); }
  void F_Play_SFX_爆炸() { F_Play_SFX("爆炸"); }
  void F_Play_SFX_炸弹桶() { F_Play_SFX("炸弹桶"); }
  void F_Play_SFX_小妖死亡() { F_Play_SFX("小妖死亡"); }
  void F_Play_SFX_小呱呱攻击() { F_Play_SFX("小呱呱攻击"); }
  void F_Play_SFX_小呱呱死亡() { F_Play_SFX("小呱呱死亡"); }
  void F_Play_SFX_撞击() { F_Play_SFX("撞击"); }
  void F_Play_SFX_弓狼射箭() { F_Play_SFX("弓狼射箭"); }
  void F_Play_SFX_虎先锋咆哮() { F_Play_SFX("虎先锋咆哮"); }
  void F_Play_SFX_黄风呼啸() { F_Play_SFX("黄风呼啸"); }
  void F_Play_SFX_弹反() { F_Play_SFX("弹反"); }
  void F_Play_SFX_拔刀() { F_Play_SFX("拔刀"); }
  void F_Play_SFX_波浪咆哮() { F_Play_SFX("波浪咆哮"); }
  void F_Play_SFX_地震() { F_Play_SFX("地震"); }
  void F_Play_SFX_爆炸电流() { F_Play_SFX("爆炸电流"); }
  void F_Play_SFX_大落雷() { F_Play_SFX("大落雷"); }
  void F_Play_SFX_小电流() { F_Play_SFX("小电流"); }
  void F_Play_SFX_发射() { F_Play_SFX("发射"); }
  void F_Play_SFX_落雷() { F_Play_SFX("落雷"); }
  void F_Play_SFX_敲地() { F_Play_SFX("敲地"); }
  void F_Play_SFX_投掷() { F_Play_SFX("投掷"); }
  void F_Play_SFX_重砸() { F_Play_SFX("重砸"); }
  void F_Play_SFX_打铁_1() { F_Play_SFX("打铁_1"); }
  void F_Play_SFX_打铁_2() { F_Play_SFX("打铁_2"); }
  void F_Play_SFX_解冻音效0() { F_Play_SFX("解冻音效0"); }
  void F_Play_SFX_解冻音效1() { F_Play_SFX("解冻音效1"); }
  void F_Play_SFX_解冻音效2() { F_Play_SFX("解冻音效2"); }
  void F_Play_SFX_解冻音效3() { F_Play_SFX("解冻音效3"); }
  // Fireworks far off: one going up and bursting, the small ones quieter; stars twinkling.
  void F_Play_SFX_烟花(float 音量 = 1) { F_Play_SFX("烟花", 音量); }
  void F_Play_SFX_亮闪闪() { F_Play_SFX("亮闪闪"); }

  // The interface.
  void F_Play_SFX_玩家_上香() { F_Play_UISFX("上香"); }
  void F_Play_UISFX_点击() { F_Play_UISFX("点击"); }
  void F_Play_UISFX_三连() { F_Play_UISFX("三连"); }
  void F_Play_UISFX_使用筋斗云() { F_Play_UISFX("筋斗云"); }
  void F_Play_UISFX_修行_升级() { F_Play_UISFX("修行_升级"); }
  void F_Play_UISFX_修行_满级() { F_Play_UISFX("修行_满级"); }

  // While a screen pauses the listener, only the effects freeze.
  Ref<AudioSource> _AudioS_BGM, _AudioS_UISFX, _AudioS_SFX;

 private:
  Asset<Sound> Clip(const std::string& name, std::string_view complaint = "没有音效>>") const;

  std::map<std::string, Asset<Sound>> _Dict_Name_AudioC;
};

// For a component's Expose: an operation that plays the effect, as a clip's sound cue. The name is
// one written in the code, and is kept as it is.
Operations::Call PlaysSound(const Owner& owner, const char* audioName);

}  // namespace piying
