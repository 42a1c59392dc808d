// The first scene's component: it publishes the build's switches, then loads the game behind a bar.
#pragma once

#include "engine/animation/tween.h"
#include "engine/core/global.h"
#include "engine/data/resources.h"
#include "engine/scene/object.h"
#include "game/ids.h"

namespace piying {

class Text;

class Lunch final : public Component {
 public:
  void Describe(Fields& f) override;

  // The switches, as content/scenes/Launcher.json and the command line set them.
  static inline Global<bool> _修改_L, _Zentiq;
  // A new game starts from the prepared save.
  static inline Global<bool> _直接到第六章;
  static inline Global<bool> _开启测试入口, _开启面板;
  static inline Global<bool> _PCUI;
  static inline Global<bool> _开启旧升级_等级数值, _开启新升级系统;
  static inline Global<bool> _在没有修行点的时候隐藏按钮, _关闭多余UI;
  // Beating this boss offers a new cycle.
  static inline Global<Enum_Enemy> _Enemy_再入轮回Boss;
  static inline Global<float> _镜头默认大小;
  // Only y is used. It ships as 3, and every map is laid out for that.
  static inline Global<Vec2> _镜头偏移;

 private:
  void OnCreate() override;
  void OnStart() override { Start(LoadGame()); }
  void ApplyCommandLine();
  Routine LoadGame();
  template <class Table>
  Routine LoadTable(Asset<Table>& table, const char* name, const char* tip,
                    std::optional<float> progress = {});

  Ref<Slider> _Slider_进度;
  Ref<Text> _Text_进度;
  Tween opening_;  // the bar's slow start, until there is real progress to show
  bool _开启Debug = false, 开启垂直同步 = true;

  bool _m修改_L = false, _mZentiq = false;
  bool _m直接到第六章 = false;
  bool _m开启测试入口 = false, _m开启面板 = false;
  bool _mPCUI = false;
  bool _m开启旧升级_等级数值 = false, _m开启新升级系统 = true;
  bool _m在没有修行点的时候隐藏按钮 = true, _m关闭多余UI = true;
  Enum_Enemy _mEnemy_再入轮回Boss = Enum_Enemy::None;
  float _m镜头默认大小 = 9;
  Vec2 _m镜头偏移;
};

}  // namespace piying
