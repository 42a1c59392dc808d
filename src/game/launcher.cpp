/*
 * Publishes the scene's switches as globals, then loads the data tables and the game scene while a
 * bar and a tip show the progress. OnCreate copies the switches, so code that reads them has to
 * run after it. LoadGame is a coroutine that awaits LoadTable for one table after another, so they
 * load in turn and not at once. The new scene is held back until the bar is full.
 */
#include "game/launcher.h"

#include "engine/animation/tween.h"
#include "engine/canvas/controls.h"
#include "engine/drawing/picture.h"
#include "engine/physics/physics.h"
#include "engine/scene/loading.h"
#include "engine/services/application.h"
#include "game/audio_manager.h"
#include "game/data_manager.h"
#include "game/input_manager.h"

namespace piying {
namespace {

constexpr std::string_view kTables = "_05_Data/Resources_moved/SOData/";
// After each step, so that its tip can be seen.
constexpr float kBreath = 0.1f;

}  // namespace

void Lunch::Describe(Fields& f) {
  f("_Slider_进度", _Slider_进度, kRequired);
  f("_Text_进度", _Text_进度, kRequired);
  f("_开启Debug", _开启Debug);
  f("开启垂直同步", 开启垂直同步);
  f("_m修改_L", _m修改_L);
  f("_mZentiq", _mZentiq);
  f("_m直接到第六章", _m直接到第六章);
  f("_m开启测试入口", _m开启测试入口);
  f("_m开启面板", _m开启面板);
  f("_mPCUI", _mPCUI);
  f("_m开启旧升级_等级数值", _m开启旧升级_等级数值);
  f("_m开启新升级系统", _m开启新升级系统);
  f("_m在没有修行点的时候隐藏按钮", _m在没有修行点的时候隐藏按钮);
  f("_m关闭多余UI", _m关闭多余UI);
  f("_mEnemy_再入轮回Boss", _mEnemy_再入轮回Boss);
  f("_m镜头默认大小", _m镜头默认大小);
  f("_m镜头偏移", _m镜头偏移);
}

void Lunch::OnCreate() {
  // Comes first because it changes the fields that are copied into the globals below; applied
  // later, those options would have no effect there.
  ApplyCommandLine();
  Physics::SetQueriesHitTriggers(false);
  // Written while the log can still be on, since the next call turns it off.
  if (!_开启Debug) Log::Error("输出已关闭");
  Log::SetEnabled(_开启Debug);
  if (开启垂直同步) Application::SetVerticalSync(true);

  _修改_L = _m修改_L;
  _Zentiq = _mZentiq;
  _直接到第六章 = _m直接到第六章;
  _开启测试入口 = _m开启测试入口;
  _开启面板 = _m开启面板;
  _PCUI = _mPCUI;
  _开启旧升级_等级数值 = _m开启旧升级_等级数值;
  _开启新升级系统 = _m开启新升级系统;
  _在没有修行点的时候隐藏按钮 = _m在没有修行点的时候隐藏按钮;
  _关闭多余UI = _m关闭多余UI;
  _Enemy_再入轮回Boss = _mEnemy_再入轮回Boss;
  _镜头默认大小 = _m镜头默认大小;
  _镜头偏移 = _m镜头偏移;
}

void Lunch::ApplyCommandLine() {
  // Any layout but "pc" turns the PC layout off, and without the option the scene's value stays.
  // The options below can only turn switches on.
  if (const auto layout = Application::Option("layout")) _mPCUI = layout == "pc";
  if (Application::Option("test-panel")) _m开启面板 = _m开启测试入口 = true;
  if (Application::Option("log")) _开启Debug = true;
}

template <class Table>
Routine Lunch::LoadTable(Asset<Table>& table, const char* name, const char* tip,
                         std::optional<float> progress) {
  const Loading<Asset<Table>> loading(Format("{}{}", kTables, name));
  while (!loading.Done()) {
    _Text_进度->text = tip;
    co_await EndOfFrame();
  }
  if (progress) {
    // The opening slide takes two seconds to reach 0.3 and may still be moving; left alive, it
    // would pull the same bar against the new slide.
    opening_.Kill();
    SlideTo(_Slider_进度, *progress, 0.2f);
  }
  co_await Seconds(kBreath);
  table = loading.Result();
}

Routine Lunch::LoadGame() {
  _Slider_进度->SetAmount(0);
  co_await EndOfFrame();
  opening_ = SlideTo(_Slider_进度, 0.3f, 2);
  const Ref<MyDataManager> data = MyDataManager::Instance();
  co_await EndOfFrame();

  co_await LoadTable(data->_SOData_Player, "SOData_Player", "Quillo正在操练...");
  co_await LoadTable(data->_SOData_PlayerLevel, "SOData_PlayerLevel", "Quillo正在升级...");
  co_await LoadTable(data->_SOData_PlayerOther, "SOData_PlayerOther", "广智在操练猴子猴孙...");
  co_await LoadTable(data->_SOData_Enemy, "SOData_Enemy", "二郎神真正在练兵...", 0.4f);
  co_await LoadTable(data->_SOData_对话, "SOData_对话", "剧本编撰中...", 0.5f);
  co_await LoadTable(data->_SOData_Map, "SOData_Map", "开天辟地...", 0.6f);
  co_await LoadTable(data->_SOData_Prop, "SOData_Porp", "收集六根...", 0.75f);
  co_await LoadTable(data->_SOData_Audio, "SOData_Audio", "接着奏乐接着舞...", 0.9f);

  AudioManager::Instance()->F_OnAwake();
  co_await EndOfFrame();
  MyInputManager::Instance()->Init();
  co_await EndOfFrame();

  Scenes::Load("Game", Scenes::Activation::Held);
  // The loop ends at 0.89 and does not wait for 1, and the scene may activate only once the bar
  // and the text are final.
  while (Scenes::Progress() < 0.89f) {
    _Text_进度->text = "搭建场景中...";
    co_await EndOfFrame();
  }
  co_await Seconds(kBreath);
  co_await EndOfFrame();
  _Slider_进度->SetAmount(1);
  _Text_进度->text = "场景加载成功!";
  Scenes::AllowActivation();
}

}  // namespace piying
