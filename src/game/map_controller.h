// The components that make an object tree a map: its root, its scenery's layers, and its music.
#pragma once

#include "engine/scene/object.h"
#include "game/ids.h"

namespace piying {

class C_传送区域;
class C_土地庙;
class IBoss生成器;
class IEnemy;

// Slides the parallax layers, and marks the area that the camera may show.
class GameSceneController final : public Component {
 public:
  void Describe(Fields& f) override;

  void F_初始化();
  void F_更新边界() const;
  void OnLateUpdate(float playerX);
  void F_前景层(float playerX);
  void F_背景层近(float playerX);
  void F_背景层远(float playerX);
  void F_背景层远1(float playerX);

  Ref<Object> _Tsf_背景层远1, _Tsf_背景层远, _Tsf_背景层近, _Tsf_场景层, _Tsf_前景层;
  Ref<Object> _Tsf_左边界, _Tsf_右边界, _Tsf_上边界, _Tsf_下边界;

 private:
  void OnDisable() override;
};

// A map's root. It has four children:
//
//   GameSceneController   carries that component
//   上香点                anywhere below it, the shrine and the boss spawner, if there are any
//   传送点                its children are the teleport zones, numbered from 0
//   EnemyList             its children are shown, hidden and reset with the map
class MapController final : public Component {
 public:
  void Describe(Fields& f) override { f("_章节ID", _章节ID); }
  void Validate() const override;

  // Empty the second time.
  Ref<MapController> Init(int mapID);
  int _MapID() const { return _mMapID; }

  Ref<MapController> F_显示(bool _Is重置);
  Ref<MapController> F_隐藏();
  Ref<MapController> F_重置();
  void F_更新边界() const { _GSC->F_更新边界(); }

  // Somewhere before the shrine; without one, where zone 0 lets the hero out.
  Vec2 F_Get_上香点() const;
  bool F_是否存在传送点(int 传送点ID) const;
  // These two throw for a zone that the map lacks.
  Vec2 F_Get_传送点(int 传送点ID) const;
  std::pair<int, int> F_Get传送点ID连接的_Map_传送点ID(int 传送点ID) const;

  // The chapter that this map opens, if not -1.
  int _章节ID = -1;

  // Found by Init.
  Ref<GameSceneController> _GSC;
  Ref<Object> _List_Tsf_上香点, _List_Tsf_传送点, _List_Tsf_Enemys;
  Ref<C_土地庙> _C_土地庙;
  Ref<IBoss生成器> _C_Boss生成器;
  std::vector<Ref<C_传送区域>> _List_传送区域;
  std::vector<Ref<IEnemy>> _List_Enemy;

 private:
  C_传送区域& Zone(int id) const;
  void TellEnemies(void (IEnemy::*operation)());

  int _mMapID = -1;
  bool _已经进入初始化 = false;
};

// Changes the music as its object comes and goes.
class MapBGM final : public Component {
 public:
  void Describe(Fields& f) override;

  Enum_BGM _Enum_BGM_开始 = Enum_BGM::None, _Enum_BGM_退出 = Enum_BGM::None;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace piying
