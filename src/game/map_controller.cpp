/*
 * Makes an object tree work as a map: finds its parts by fixed child names, shows, hides and
 * resets it, moves its scenery and switches its music. Init must run before the map is shown,
 * hidden or asked for a position, as those use the references that it stores. Showing a map
 * subscribes its scenery to the camera's late update, and disabling the scenery ends that.
 */
#include "game/map_controller.h"

#include "enemy/map_object.h"
#include "framework/events.h"
#include "game/audio_manager.h"
#include "game/camera_controller.h"
#include "game/layers.h"
#include "level/arena.h"
#include "level/shrine.h"
#include "level/teleport_zone.h"

namespace piying {
namespace {

constexpr const char* kScenery = "GameSceneController";
constexpr const char* kShrine = "上香点";
constexpr const char* kZones = "传送点";
constexpr const char* kEnemies = "EnemyList";

// Looks at direct children only and skips those without the component, so an index counts
// components, not children. If the second of three children has no T, the third is found at index
// 1.
template <class T>
std::vector<Ref<T>> OnChildrenOf(const Object& node) {
  std::vector<Ref<T>> found;
  for (const auto& child : node.Children()) {
    if (auto component = child->Get<T>()) found.push_back(std::move(component));
  }
  return found;
}

void PlayMusic(Enum_BGM music) {
  using enum Enum_BGM;
  // clang-format off
  switch (music) {
    case Vesperin_悟空: return AudioManager::Instance()->F_Play_BGM_Vesperin_悟空();
    case 云宫迅音: return AudioManager::Instance()->F_Play_BGM_云宫迅音();
    case 主题曲: return AudioManager::Instance()->F_Play_BGM_主题曲();
    case 陕北说书: return AudioManager::Instance()->F_Play_BGM_陕北说书();
    case 好运来: return AudioManager::Instance()->F_Play_BGM_好运来();
    // None leaves the current music as it is; it does not stop it.
    case None: return;
  }
  // clang-format on
}

}  // namespace

// The scenery.

void GameSceneController::Describe(Fields& f) {
  f("_Tsf_背景层远1", _Tsf_背景层远1, kRequired);
  f("_Tsf_背景层远", _Tsf_背景层远, kRequired);
  f("_Tsf_背景层近", _Tsf_背景层近, kRequired);
  f("_Tsf_场景层", _Tsf_场景层);
  f("_Tsf_前景层", _Tsf_前景层, kRequired);
  f("_Tsf_左边界", _Tsf_左边界, kRequired);
  f("_Tsf_右边界", _Tsf_右边界, kRequired);
  f("_Tsf_上边界", _Tsf_上边界, kRequired);
  f("_Tsf_下边界", _Tsf_下边界, kRequired);
}

void GameSceneController::F_初始化() {
  // Added at each showing and taken off in OnDisable. The two must stay paired, or a hidden map
  // would go on moving its layers.
  CameraController::Instance()->_On_LateUpdate.Add(this, &GameSceneController::OnLateUpdate);
  F_更新边界();
}

void GameSceneController::OnDisable() {
  CameraController::Instance()->_On_LateUpdate.Remove(this, &GameSceneController::OnLateUpdate);
}

void GameSceneController::F_更新边界() const {
  CameraController::Instance()->F_刷新边界(_Tsf_左边界->Position(), _Tsf_右边界->Position(),
                                           _Tsf_上边界->Position(), _Tsf_下边界->Position());
}

void GameSceneController::OnLateUpdate(float playerX) {
  F_前景层(playerX);
  F_背景层近(playerX);
  F_背景层远(playerX);
  F_背景层远1(playerX);
}

void GameSceneController::F_前景层(float playerX) {
  // Set from the player's x each time, not added up, so the layers cannot drift. At x 10 this
  // layer stands at -2, and the background ones at 3, 2 and 1, from near to far.
  _Tsf_前景层->SetPosition({-playerX * 0.2f, 0});
}

void GameSceneController::F_背景层近(float playerX) {
  _Tsf_背景层近->SetPosition({playerX * 0.3f, 0});
}

void GameSceneController::F_背景层远(float playerX) {
  _Tsf_背景层远->SetPosition({playerX * 0.2f, 0});
}

void GameSceneController::F_背景层远1(float playerX) {
  _Tsf_背景层远1->SetPosition({playerX * 0.1f, 0});
}

// The root.

void MapController::Validate() const {
  // Init follows these children without testing them, so a map that lacks one has to be refused
  // here.
  for (const char* node : {kScenery, kShrine, kZones, kEnemies}) {
    if (!object().Find(node)) throw std::runtime_error(Format("a map needs a child \"{}\"", node));
  }
  if (!object().Find(kScenery)->Get<GameSceneController>()) {
    throw std::runtime_error(Format("a map's child \"{}\" needs that component", kScenery));
  }
}

Ref<MapController> MapController::Init(int mapID) {
  if (std::exchange(_已经进入初始化, true)) {
    Log::Info("MapController>>已经初始化！");
    return nullptr;
  }
  _mMapID = mapID;
  _GSC = object().Find(kScenery)->Get<GameSceneController>();
  _List_Tsf_上香点 = object().Find(kShrine);
  _List_Tsf_传送点 = object().Find(kZones);
  _List_Tsf_Enemys = object().Find(kEnemies);
  // The shrine and the spawner may be empty; F_Get_上香点 and F_显示 test for that.
  _C_土地庙 = _List_Tsf_上香点->GetInChildren<C_土地庙>();
  _C_Boss生成器 = _List_Tsf_上香点->GetInChildren<IBoss生成器>();
  _List_传送区域 = OnChildrenOf<C_传送区域>(*_List_Tsf_传送点);
  _List_Enemy = OnChildrenOf<IEnemy>(*_List_Tsf_Enemys);
  return this;
}

Ref<MapController> MapController::F_显示(bool /*_Is重置*/) {
  object().SetActive(true);
  _GSC->F_初始化();
  // Chapter 0 counts too. The prompt is triggered at each showing, not just the first.
  if (_章节ID >= 0) EventArgs_章节提示::Trigger(_章节ID);
  TellEnemies(&IEnemy::F_显示);
  // The last map may have been left in the middle of a roll or a dash.
  Physics::SetLayersCollide(kEnemyLayer, kHeroLayer, true);
  Physics::SetLayersCollide(kEnemyLayer, kHittableLayer, true);
  if (_C_Boss生成器) _C_Boss生成器->Init();
  return this;
}

Ref<MapController> MapController::F_隐藏() {
  // The enemies are told while the tree is still active, mirroring F_显示, which activates it before
  // it tells them.
  TellEnemies(&IEnemy::F_隐藏);
  object().SetActive(false);
  return this;
}

Ref<MapController> MapController::F_重置() {
  TellEnemies(&IEnemy::F_重置);
  return this;
}

void MapController::TellEnemies(void (IEnemy::*operation)()) {
  for (const auto& enemy : _List_Enemy) {
    if (enemy) (*enemy.*operation)();  // some destroy themselves for good
  }
}

Vec2 MapController::F_Get_上香点() const {
  // Without a shrine the map needs a zone 0, or this throws.
  return _C_土地庙 ? _C_土地庙->F_得到范围内随机点() : F_Get_传送点(0);
}

bool MapController::F_是否存在传送点(int 传送点ID) const {
  return 传送点ID >= 0 && 传送点ID < std::ssize(_List_传送区域);
}

Vec2 MapController::F_Get_传送点(int 传送点ID) const { return Zone(传送点ID).F_GetPlayerPos(); }

std::pair<int, int> MapController::F_Get传送点ID连接的_Map_传送点ID(int 传送点ID) const {
  const C_传送区域& zone = Zone(传送点ID);
  return {zone._Next_MapID, zone._Next_传送点ID};
}

C_传送区域& MapController::Zone(int id) const {
  if (!F_是否存在传送点(id)) throw std::out_of_range(Format("没有传送点<<{0}>>的传送区域", id));
  return *_List_传送区域[id];
}

// The music.

void MapBGM::Describe(Fields& f) {
  f("_Enum_BGM_开始", _Enum_BGM_开始);
  f("_Enum_BGM_退出", _Enum_BGM_退出);
}

void MapBGM::OnEnable() { PlayMusic(_Enum_BGM_开始); }

// On a change of maps the manager hides the old one first, so a map's leaving music is asked for
// before the next map's own, which then replaces it unless that is None.
void MapBGM::OnDisable() { PlayMusic(_Enum_BGM_退出); }

}  // namespace piying
