// The screen state in which the hero is carried, behind the mask, into a map.
#include <algorithm>
#include <optional>

#include "engine/animation/tween.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "game/map_manager.h"
#include "game/notices.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "ui/displays.h"
#include "ui/hud.h"
#include "ui/in_game.h"
#include "ui/main_menu.h"
#include "ui/screen_states.h"

namespace piying {
namespace {

constexpr int kLastMapOfChapterOne = 199;
constexpr int kChapterTwoCard = 1;  // the save counts chapters from 0
// The dialogues in which 猪八戒 and 四姐 join the hero.
constexpr int kPigJoins = 3005, kSisterJoins = 4003;

struct Destination {
  int mapID;
  std::optional<int> point;  // none: the shrine
  bool reset = true;
};

Destination Requested(const UIStateData& data) {
  if (!data._Next_Is_上香点) return {data._Next_MapID, data._Next_传送点ID, false};
  const int shrineMap = MyDataManager::Instance()->_Data_SL()._上香地图ID;
  return shrineMap == -1 ? Destination{kFirstMap, 0} : Destination{shrineMap, std::nullopt};
}

// Shows a cached map and gives the hero's place in it. What goes wrong is reported.
std::optional<Vec2> Show(const Destination& to) {
  const auto maps = MapManager::Instance();
  Vec2 pos;
  bool shown = false;
  Guarded([&] {
    shown = to.point ? maps->F_加载地图_To_传送点(to.mapID, *to.point, to.reset, pos)
                     : maps->F_加载地图_To_上香点(to.mapID, pos);
  });
  return shown ? std::optional(pos) : std::nullopt;
}

// The shrines prayed at but `lost`, nearest first.
std::vector<int> OtherShrines(int lost) {
  std::vector<int> shrines = MyDataManager::Instance()->_Data_SL()._List_所有上香的地图ID;
  std::erase(shrines, lost);
  std::ranges::stable_sort(shrines, {}, [lost](int id) { return std::abs(id - lost); });
  return shrines;
}

std::string PlaceName(int mapID) {
  std::string chapter, place = Format("{}", mapID);
  Guarded([&] { MapManager::Instance()->F_传入地图ID获得大小地图名字(mapID, chapter, place); });
  return place;
}

// The save says where the hero woke instead (-1: at the start of the game), and he is told.
void MoveTheSave(int lost, int wokeAt) {
  const auto data = MyDataManager::Instance();
  data->_Data_SL()._上香地图ID = wokeAt;
  data->F_保存数据();
  ReportFault(
      Format("the map of the shrine at {} cannot be loaded; the hero wakes at {}", lost, wokeAt));
  Notices::Post(wokeAt == -1 ? Format("{}的地图载不进来，只好回到起点醒来。", PlaceName(lost))
                             : Format("{}的地图载不进来，改在{}的香炉前醒来。", PlaceName(lost),
                                      PlaceName(wokeAt)));
}

// What the story has earned by now, in case the save lacks it.
void GrantEarnedUnlocks() {
  const auto data = MyDataManager::Instance();
  PlayerItemDataInfo& save = data->_Data_SL();
  const bool pastChapterOne = save._上香地图ID > kLastMapOfChapterOne ||
                              std::ranges::count(save._List_章节提示_ID_已经触发, kChapterTwoCard);
  if (pastChapterOne && !save._解锁_出租云) GameManager::Instance()->F_解锁_出租云();
  const bool pigWasMissing = !save._解锁_猪八戒, sisterWasMissing = !save._解锁_四姐;
  if (data->F_判断对话(kPigJoins)) save._解锁_猪八戒 = true;
  if (data->F_判断对话(kSisterJoins)) save._解锁_四姐 = true;
  // The allies came with the game's start, before this repair: bring the one just granted.
  if ((pigWasMissing && save._解锁_猪八戒) || (sisterWasMissing && save._解锁_四姐))
    GameManager::Instance()->F_开始游戏Args();
}

}  // namespace

void UIState_切换地图::OnEnter() {
  FreezeWorld();
  Log::Error("UIState_切换地图<<OnEnter");

  const Ref<PlayerController> hero = GameManager::Instance()->ExistingHero();
  _Data->_UI_遮罩()->ShowFallen(hero && hero->_Data()->_Is死亡);
  const Ref<CanvasGroup> mask = _Data->_UI_遮罩()->_CG();
  const auto onCovered = [this] {
    Log::Error("ChangeState(Enum_UIState.游戏主界面, true)");
    _Data->_Mono()->ChangeState(Enum_UIState::游戏主界面, true);
  };
  mask->blocksPointer = true;
  mask->alpha = 0;
  FadeTo(mask, 1, kMaskFade).Eased(Ease::OutCubic).Unscaled().Then({this, onCovered});
}

void UIState_切换地图::OnExit() { _Data->_Mono()->Start(Cor_OnExit()); }

Routine UIState_切换地图::Cor_OnExit() {
  Log::Error("UIState_切换地图<<OnExit");
  EventArgs_切换地图_开始::Trigger();

  const Ref<CanvasGroup> mask = _Data->_UI_遮罩()->_CG();
  KillTweens(&mask->object());
  KillTweens(mask);
  mask->blocksPointer = false;
  mask->alpha = 1;
  if (_Data->_Next_Is_上香点 && _Data->_上一个状态 == Enum_UIState::默认主页) LeaveMainPage();

  // A broken road leads to the map's first point, or else to the start of the game. A shrine
  // whose map will not load gives way to the nearest shrine whose map does.
  const auto maps = MapManager::Instance();
  const Destination requested = Requested(*_Data);
  if (!maps->F_Get地图(requested.mapID)) co_await maps->F_实例化地图(requested.mapID);
  std::optional<Vec2> pos = Show(requested);
  const bool lostShrine = !pos && !requested.point && !maps->F_Get地图(requested.mapID);
  if (!pos) pos = Show({requested.mapID, 0, requested.reset});
  std::optional<int> wokeAt;
  for (const int shrine : lostShrine ? OtherShrines(requested.mapID) : std::vector<int>{}) {
    if (!maps->F_Get地图(shrine)) co_await maps->F_实例化地图(shrine);
    if ((pos = Show({shrine, std::nullopt}))) {
      wokeAt = shrine;
      break;
    }
  }
  if (!pos) {
    if (!maps->F_Get地图(kFirstMap)) co_await maps->F_实例化地图(kFirstMap);
    pos = Show({kFirstMap, 0});
    if (lostShrine) wokeAt = -1;
  }
  if (wokeAt) MoveTheSave(requested.mapID, *wokeAt);
  co_await EndOfFrame();

  FadeTo(mask, 0, kMaskFade).Eased(Ease::InCubic).Unscaled();
  const Ref<PlayerController> hero = GameManager::Instance()->F_显示玩家();
  hero->F_SetPos(pos.value_or(Vec2{}));
  if (std::exchange(_Data->_Is重生, false)) hero->F_重置状态();
  hero->F_注册交互事件();
  co_await EndOfFrame();

  EventArgs_切换地图_结束::Trigger();
  _Data->_Exit结束 = true;
}

void UIState_切换地图::LeaveMainPage() {
  GrantEarnedUnlocks();
  const Ref<UI_InGame> inGame = _Data->_UI_InGame();
  _Data->_UI_MainMenu()->_可见性(false);
  inGame->_可见性(true);
  inGame->F_隐藏所有子面板();
  inGame->_InGame_Main->_可见性(true);
  inGame->F_设置技能的显示();
}

}  // namespace piying
